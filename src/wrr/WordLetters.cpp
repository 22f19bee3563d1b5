/*
 * Turns a word as typed into the strand's letter bytes, and letter bytes back into display
 * strings. wordLetters walks the text one UTF-8 character at a time with characterLength and drops
 * spaces. It maps each character to an alphabet index with letterOf and appends that entry's byte.
 * It stops at the first failure with a status and a message that quotes the character through
 * shown. wordKeys and wordGlyphs go the other way, from letter bytes to each entry's key or glyph,
 * passing through bytes the alphabet lacks. isUtf8 uses the same character walk.
 */
#include "WordLetters.h"

#include "engine/Cp1252.h"

namespace zelvor::wrr {

namespace {

// The length of the UTF-8 character that starts at `at`, or 0 when none does.
size_t characterLength(std::string_view text, size_t at)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    // Lead bytes 0xC0, 0xC1, 0xF5 and above, and lone continuation bytes get no length and so
    // fail.
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A character cut off by the end of the text is rejected rather than read past.
    if (length == 0 || at + length > text.size())
        return 0;
    for (size_t i = at + 1; i < at + length; ++i) {
        // Each following byte must have the form 10xxxxxx.
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

int letterOf(std::string_view character, const Alphabet& alphabet)
{
    const int index = alphabet.indexOfCharacter(character);
    // An exact match wins. Only a single lowercase ASCII letter that is not found as typed is
    // retried as its capital, so 'b' finds 'B' when only 'B' is listed.
    if (index >= 0 || character.size() != 1 || character[0] < 'a' || character[0] > 'z')
        return index;
    const char capital = static_cast<char>(character[0] - 'a' + 'A');
    return alphabet.indexOfCharacter(std::string_view(&capital, 1));
}

// The character as the message shows it: control characters by their code.
std::string shown(std::string_view character)
{
    const auto byte = static_cast<unsigned char>(character[0]);
    // A tab (0x09) shows as U+0009; any other character is quoted in guillemets.
    if (character.size() == 1 && (byte < 0x20 || byte == 0x7F)) {
        static const char digits[] = "0123456789ABCDEF";
        return std::string("U+00") + digits[byte >> 4] + digits[byte & 0xF];
    }
    return "«" + std::string(character) + "»";
}

WordLetters failure(WordStatus status, std::string message)
{
    return {status, {}, std::move(message)};
}

} // namespace

bool isUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

WordLetters wordLetters(std::string_view written, const Alphabet& alphabet)
{
    WordLetters result;
    for (size_t at = 0; at < written.size();) {
        const size_t length = characterLength(written, at);
        if (length == 0)
            return failure(WordStatus::NotUtf8, "La palabra no está escrita en UTF-8.");
        const std::string_view character = written.substr(at, length);
        at += length;
        // Spaces between letters are allowed and ignored.
        if (character == " ")
            continue;
        const int index = letterOf(character, alphabet);
        if (index < 0)
            return failure(WordStatus::UnknownCharacter,
                           shown(character) + " no es una letra del texto ni su transliteración.");
        result.letters += alphabet.at(index).byte;
    }
    // A word that is empty or holds only spaces fails here.
    if (result.letters.empty())
        return failure(WordStatus::Empty, "La palabra no tiene letras.");
    result.status = WordStatus::Ok;
    return result;
}

std::string wordKeys(std::string_view letters, const Alphabet& alphabet)
{
    std::string keys;
    for (char letter : letters) {
        const int index = alphabet.indexOfByte(letter);
        // Bytes outside the alphabet are kept as they are. The keys are assembled byte by byte and
        // converted with cp1252ToUtf8 at the end.
        keys += index >= 0 ? alphabet.at(index).key : letter;
    }
    return cp1252ToUtf8(keys);
}

std::string wordGlyphs(std::string_view letters, const Alphabet& alphabet)
{
    std::string glyphs;
    for (char letter : letters) {
        const int index = alphabet.indexOfByte(letter);
        // Unlike wordKeys, the glyphs are appended with no conversion.
        if (index >= 0)
            glyphs += alphabet.at(index).glyph;
        else
            glyphs += letter;
    }
    return glyphs;
}

} // namespace zelvor::wrr
