/*
 * Builds two 256-entry tables from the letter list, so that finding a letter by strand byte or by
 * entry key takes a single array read, with -1 for bytes no letter uses. Looking up a character
 * and showing glyphs both rely on these tables.
 */
#include "Alphabet.h"

#include "engine/Cp1252.h"

#include <algorithm>
#include <cassert>

namespace zelvor {

Alphabet::Alphabet(std::vector<Letter> letters) : m_letters(std::move(letters))
{
    // Filled with -1 before any letter is entered, so unused bytes read as "no letter".
    m_byIndex.fill(-1);
    m_byKey.fill(-1);
    for (int i = 0; i < size(); ++i) {
        const Letter& letter = at(i);
        // The check uses the tables while they are being filled, so a byte or key that an earlier
        // letter already took fails the assertion in debug builds.
        assert(indexOfByte(letter.byte) < 0 && indexOfKey(letter.key) < 0);
        m_byIndex[static_cast<unsigned char>(letter.byte)] = i;
        m_byKey[static_cast<unsigned char>(letter.key)] = i;
    }
}

int Alphabet::indexOfCharacter(std::string_view utf8) const
{
    // Linear scan; the first letter whose glyph or fold matches wins.
    for (int i = 0; i < size(); ++i) {
        const Letter& letter = at(i);
        if (utf8 == letter.glyph || std::find(letter.folds.begin(), letter.folds.end(), utf8) != letter.folds.end())
            return i;
    }
    // ASCII fallback: with the Hebrew alphabet, typing ")" gives alef's index through its key.
    if (utf8.size() == 1 && static_cast<unsigned char>(utf8[0]) < 0x80)
        return indexOfKey(utf8[0]);
    return -1;
}

bool Alphabet::hasVowels() const
{
    return std::any_of(m_letters.begin(), m_letters.end(), [](const Letter& letter) { return letter.vowel; });
}

std::string Alphabet::glyphsOfBytes(std::string_view bytes) const
{
    std::string shown;
    for (char byte : bytes) {
        const int letter = indexOfByte(byte);
        // A byte that belongs to no letter is shown as its Windows-1252 character.
        shown += letter >= 0 ? at(letter).glyph : cp1252ToUtf8(std::string_view(&byte, 1));
    }
    return shown;
}

std::string Alphabet::glyphsOfKeys(std::string_view keys) const
{
    std::string shown;
    for (char key : keys) {
        const int letter = indexOfKey(key);
        shown += letter >= 0 ? at(letter).glyph : cp1252ToUtf8(std::string_view(&key, 1));
    }
    return shown;
}

} // namespace zelvor
