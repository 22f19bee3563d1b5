/*
 * Maps the characters of an alphabet to strand bytes and uses that map to read UTF-8 verse text.
 * The constructor stores each glyph and fold under its code point: below 0x800 in a flat array,
 * above it in a hash map. readWords and spellsLetters decode each character, keep the bytes of
 * known letters and drop other characters. readWords also refuses any letter of a listed script
 * that the alphabet lacks.
 */
#include "LetterTable.h"

#include "texts/Utf8.h"

#include <cassert>

namespace zelvor {

namespace {

// White space, and the Hebrew maqaf, which joins two words as a hyphen would but leaves them two words.
bool separatesWords(char32_t codePoint)
{
    return codePoint == ' ' || codePoint == '\t' || codePoint == '\n' || codePoint == '\r' || codePoint == 0xA0 ||
           codePoint == 0x05BE;
}

} // namespace

LetterTable::LetterTable(const Alphabet& alphabet)
{
    // If two glyphs or folds share a code point, the later one overwrites the earlier byte. The
    // assert requires each entry to be exactly one whole UTF-8 character.
    const auto add = [this](std::string_view character, char byte) {
        const utf8::Decoded decoded = utf8::decode(character, 0);
        assert(decoded.length == character.size() && decoded.length > 0);
        if (decoded.codePoint < m_low.size())
            m_low[decoded.codePoint] = byte;
        else
            m_high[decoded.codePoint] = byte;
    };
    for (const Letter& letter : alphabet.letters()) {
        add(letter.glyph, letter.byte);
        for (const std::string& fold : letter.folds)
            add(fold, letter.byte);
    }
}

bool LetterTable::isScriptLetter(char32_t c)
{
    // Only these code point ranges count as letters, with 0xD7, 0xF7 and 0x387 cut out. Anything
    // outside them, such as digits and punctuation, is treated as a non-letter that callers drop.
    const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
    const bool greek = (c >= 0x386 && c <= 0x3FF && c != 0x387) || (c >= 0x1F00 && c <= 0x1FFF);
    const bool cyrillic = c >= 0x400 && c <= 0x4FF;
    const bool hebrew = (c >= 0x5D0 && c <= 0x5EA) || (c >= 0x5F0 && c <= 0x5F2) || (c >= 0xFB1D && c <= 0xFB4F);
    return latin || greek || cyrillic || hebrew;
}

WordsRead readWords(std::string_view text, const LetterTable& table)
{
    WordsRead read;
    std::string word;
    // The loop runs one step past the end (at == size), so the last word is flushed inside the
    // loop and needs no extra step after it.
    for (std::size_t at = 0; at <= text.size();) {
        const utf8::Decoded decoded = utf8::decode(text, at);
        // The UTF-8 check applies only to positions inside the text; at the end position the
        // decoded value is never used as a character.
        if (at < text.size() && decoded.length == 0) {
            read.problem = "texto que no es UTF-8 válido";
            return read;
        }
        if (at == text.size() || separatesWords(decoded.codePoint)) {
            if (!word.empty())
                read.words.push_back(std::move(word));
            word.clear();
            if (at == text.size())
                break;
        } else if (const char byte = table.byteOf(decoded.codePoint)) {
            word += byte;
        } else if (LetterTable::isScriptLetter(decoded.codePoint)) {
            read.problem = "la letra " + utf8::shown(decoded.codePoint) + " no es del alfabeto de este texto";
            return read;
        }
        at += decoded.length;
    }
    return read;
}

bool spellsLetters(std::string_view text, const LetterTable& table, std::string_view letters)
{
    size_t next = 0;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // ASCII needs no decoding.
        const utf8::Decoded decoded = lead < 0x80 ? utf8::Decoded{lead, 1} : utf8::decode(text, at);
        if (decoded.length == 0)
            return false;
        if (const char byte = table.byteOf(decoded.codePoint)) {
            // Fails as soon as a letter comes beyond the expected count or out of order. Example:
            // expected "ab" against text that spells "ba" fails at the first letter.
            if (next == letters.size() || letters[next] != byte)
                return false;
            ++next;
        }
        at += decoded.length;
    }
    // Also requires every expected letter to have been seen, so text that spells only a prefix of
    // `letters` fails.
    return next == letters.size();
}

} // namespace zelvor
