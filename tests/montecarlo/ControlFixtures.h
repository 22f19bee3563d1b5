#pragma once

// Small corpora for the control tests: a strand and the word file that cuts it into markers and words.

#include "tests/montecarlo/ReferenceControls.h"

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace zelvor::fixtures {

struct SmallCorpus
{
    std::string strand;
    std::string words; // word file text: one verse per line, marker and words separated by blanks
};

inline std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first `verses` verses of the shipped word file, and their strand.
inline SmallCorpus shippedOpening(int verses)
{
    const std::string file = readFile(ZELVOR_WORD_FILE);
    size_t end = 0;
    for (int i = 0; i < verses; ++i)
        end = file.find('\n', end) + 1;
    SmallCorpus corpus;
    corpus.words = file.substr(0, end);
    corpus.strand = reference::join(reference::wordItems(corpus.words));
    return corpus;
}

// `verses` verses of 3 to 9 random words of 1 to 7 letters, each verse after its marker.
inline SmallCorpus syntheticCorpus(int verses, unsigned seed)
{
    std::mt19937 random(seed);
    const std::string letters = "aeiouslnrdct";
    SmallCorpus corpus;
    for (int verse = 1; verse <= verses; ++verse) {
        std::string line = "01" + std::string(1, static_cast<char>('0' + verse / 10)) +
                           std::string(1, static_cast<char>('0' + verse % 10));
        const int words = 3 + static_cast<int>(random() % 7);
        for (int word = 0; word < words; ++word) {
            line += ' ';
            const int length = 1 + static_cast<int>(random() % 7);
            for (int i = 0; i < length; ++i)
                line += letters[random() % letters.size()];
        }
        corpus.words += line + "\r\n";
    }
    corpus.strand = reference::join(reference::wordItems(corpus.words));
    return corpus;
}

} // namespace zelvor::fixtures
