#pragma once

// A small text for the word-pair experiment's window: a random strand of eight Hebrew letters in which each person's
// first name and first date are written out at skip 5 side by side (so that their c is defined and small), and the
// list of those people as a pairs file, with words the list leaves out.

#include "engine/Text.h"
#include "texts/Alphabets.h"

#include <random>
#include <string>

namespace zelvor::fixtures {

inline constexpr const char* kExperimentLetters = ")BGDHWZX";

// Writes `word` into `strand` from `start` at `skip`.
inline void plantWord(std::string& strand, size_t start, size_t skip, const std::string& word)
{
    for (size_t i = 0; i < word.size(); ++i)
        strand[start + i * skip] = word[i];
}

// The people's planted pairs: (name, date), one person every 600 letters.
inline const std::pair<const char*, const char*> kPlantedPairs[] = {
    {"BGDHW", "DHWZX"}, {"GBDZW", "HXWBD"}, {"XWDBG", "BHGZD"}, {"DDGBX", "WHBXG"}};

inline Text experimentText(int length = 3000)
{
    std::mt19937 random(11);
    const std::string letters = kExperimentLetters;
    std::string strand;
    for (int i = 0; i < length; ++i)
        strand += letters[random() % letters.size()];
    for (size_t p = 0; p < std::size(kPlantedPairs); ++p) {
        plantWord(strand, 100 + 600 * p, 5, kPlantedPairs[p].first);
        plantWord(strand, 101 + 600 * p, 5, kPlantedPairs[p].second);
    }
    Text text;
    text.about.name = "Texto de prueba";
    text.about.language = "he";
    text.about.direction = WritingDirection::RightToLeft;
    text.alphabet = hebrewAlphabet();
    text.letters = strand;
    return text;
}

// Four people (the second written in Hebrew letters, one date of the third marked for the subset, a name of the first
// too), six pairs; a word of 3 letters and one of 9 left out, and a fifth person left without a name.
inline const char* const kExperimentList = "# Lista de prueba\n"
                                           "persona\tpapel\tpalabra\tsubconjunto\n"
                                           "Primero\tnombre\tBGDHW\t*\n"
                                           "Primero\tnombre\tWZXBGD\n"
                                           "Primero\tfecha\tDHWZX\n"
                                           "Segundo\tnombre\tגבדזו\n"
                                           "Segundo\tfecha\tHXWBD\n"
                                           "Segundo\tfecha\tZ)BGD\n"
                                           "Tercero\tnombre\tXWDBG\n"
                                           "Tercero\tfecha\tBHGZD\t*\n"
                                           "Cuarto\tnombre\tDDGBX\n"
                                           "Cuarto\tnombre\tBGD\n"
                                           "Cuarto\tfecha\tWHBXG\n"
                                           "Quinto\tnombre\tBGDHWZXBG\n"
                                           "Quinto\tfecha\tGGBDH\n";

} // namespace zelvor::fixtures
