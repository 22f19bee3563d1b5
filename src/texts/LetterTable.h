#pragma once

#include "engine/Alphabet.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelvor {

// Reads Unicode text as the letters of one alphabet: each character is a letter (its glyph or one of its folds),
// a letter of some script that this alphabet lacks (refused by the importers), or anything else (points, accents,
// punctuation, digits, spaces), which is dropped.
class LetterTable
{
public:
    explicit LetterTable(const Alphabet& alphabet);

    // The strand byte of the letter `codePoint` is read as, or 0 when it is no letter of the alphabet.
    char byteOf(char32_t codePoint) const
    {
        if (codePoint < m_low.size())
            return m_low[codePoint];
        const auto found = m_high.find(codePoint);
        return found == m_high.end() ? 0 : found->second;
    }

    // Whether `codePoint` is a letter of Latin, Greek, Cyrillic or Hebrew script, capitals, accented and final or
    // presentation forms included.
    static bool isScriptLetter(char32_t codePoint);

private:
    std::array<char, 0x800> m_low{};
    std::unordered_map<char32_t, char> m_high;
};

// A verse's text read as words.
struct WordsRead
{
    // The strand bytes of each word that holds a letter, in order.
    std::vector<std::string> words;
    // Empty, or why the text was refused (Spanish, UTF-8): invalid UTF-8, or a letter the alphabet lacks.
    std::string problem;
};

// Splits `text` (UTF-8) at white space and maqaf and reads each piece's letters through `table`; pieces without letters
// are left out.
WordsRead readWords(std::string_view text, const LetterTable& table);

// Whether `text` is valid UTF-8 whose letters, read through `table` with everything else dropped, are exactly
// `letters` (strand bytes).
bool spellsLetters(std::string_view text, const LetterTable& table, std::string_view letters);

} // namespace zelvor
