#pragma once

#include <random>
#include <string>

namespace zelvor::fixtures {

// A small strand laid out like the corpus: a marker before each verse, five books each starting at "0101".
inline std::string fiveBookStrand()
{
    return "0101enelprincipio0102criodios" // book 1: positions 1..29
           "0101estossonlos"               // book 2: 30..44
           "0101llamojehova"               // book 3: 45..59
           "0101hablojehova0102amoises"    // book 4: 60..85
           "0101estassonlaspalabras";      // book 5: 86..108
}

// A corpus-like strand of random letters: `verses` verses of 20 to 60 letters, each after its marker, with the
// chapter changing every 30 verses. The same seed gives the same strand.
inline std::string randomStrand(int verses, unsigned seed, std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz")
{
    std::mt19937 random(seed);
    std::string text;
    for (int verse = 0; verse < verses; ++verse) {
        const int chapter = verse / 30 + 1;
        const int number = verse % 30 + 1;
        text += static_cast<char>('0' + chapter / 10 % 10);
        text += static_cast<char>('0' + chapter % 10);
        text += static_cast<char>('0' + number / 10);
        text += static_cast<char>('0' + number % 10);
        const int letters = 20 + static_cast<int>(random() % 41);
        for (int i = 0; i < letters; ++i)
            text += alphabet[random() % alphabet.size()];
    }
    return text;
}

} // namespace zelvor::fixtures
