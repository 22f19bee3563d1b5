#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// One letter of a text's alphabet.
struct Letter
{
    // The byte that stands for the letter in the strand and in search forms. For the Spanish text the
    // Windows-1252 byte ("a", "\xF1" for ñ); for other texts any byte of 0x21..0x7E or 0xA0..0xFF the alphabet
    // chooses (the Hebrew text uses the Michigan-Claremont letters: ")" for alef, "B" for bet, ...).
    char byte = 0;
    // The letter as shown, one Unicode character in UTF-8 ("a", "ñ", "א").
    std::string glyph;
    // The character the term entry holds for it, a byte of Windows-1252 (the upper-case letter "A", "\xD1" for Ñ,
    // or the transliteration: ")" for alef). Matrices files and reports keep terms in these characters.
    char key = 0;
    // Other Unicode characters (UTF-8) read as this letter: final forms ("ם" for מ), accented or capital forms.
    std::vector<std::string> folds;
    // Dropped by the "Sin Voc." transformation.
    bool vowel = false;

    bool operator==(const Letter&) const = default;
};

// The letters of a text in their order. The order gives the "A - Z" mirror (first with last: Atbash in Hebrew) and
// the "A - B" / "B - A" shifts (next and previous letter, wrapping round).
class Alphabet
{
public:
    Alphabet() : Alphabet(std::vector<Letter>{}) {}
    // Precondition: bytes and keys are distinct, and no character is the glyph or a fold of two letters.
    explicit Alphabet(std::vector<Letter> letters);

    const std::vector<Letter>& letters() const { return m_letters; }
    int size() const { return static_cast<int>(m_letters.size()); }
    const Letter& at(int index) const { return m_letters[static_cast<size_t>(index)]; }

    // The index of the letter whose strand byte is `byte`, or -1.
    int indexOfByte(char byte) const { return m_byIndex[static_cast<unsigned char>(byte)]; }
    // The index of the letter whose entry key is `key`, or -1.
    int indexOfKey(char key) const { return m_byKey[static_cast<unsigned char>(key)]; }
    // The index of the letter that the Unicode character `utf8` (one character, UTF-8) is read as: its glyph, a
    // fold, or its key when that is ASCII; -1 for anything else.
    int indexOfCharacter(std::string_view utf8) const;
    // Whether any letter is a vowel ("Sin Voc." has a meaning).
    bool hasVowels() const;

    // The glyphs (UTF-8) of strand bytes, as a person reads them; a byte that is no letter's is read as
    // Windows-1252.
    std::string glyphsOfBytes(std::string_view bytes) const;
    // The glyphs of entry keys (a term as typed); a key that is no letter's is read as Windows-1252.
    std::string glyphsOfKeys(std::string_view keys) const;

    bool operator==(const Alphabet& other) const { return m_letters == other.m_letters; }

private:
    std::vector<Letter> m_letters;
    std::array<int, 256> m_byIndex{};
    std::array<int, 256> m_byKey{};
};

} // namespace zelvor
