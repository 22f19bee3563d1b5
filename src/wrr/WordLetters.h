#pragma once

// Words as a user writes them (UTF-8: the text's own letters, their other forms such as Hebrew final forms, or the
// transliteration the term entry uses) turned into strand letters through the text's alphabet.

#include "engine/Alphabet.h"

#include <string>
#include <string_view>

namespace zelvor::wrr {

enum class WordStatus
{
    Ok,
    Empty,            // no letter at all
    NotUtf8,          // the bytes are not UTF-8
    UnknownCharacter, // a character that no letter of the alphabet is read from
};

struct WordLetters
{
    WordStatus status = WordStatus::Empty;
    std::string letters; // the strand bytes, when Ok
    std::string message; // in Spanish, when not Ok
};

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// The strand letters of `written`: each character read as the letter whose glyph, fold or key it is (an ASCII
// lower-case letter also as its capital, the form transliteration keys take); spaces are ignored (the strand has
// none). Fails on invalid UTF-8, on a character no letter is read from (named in the message) and when no letter is
// left.
WordLetters wordLetters(std::string_view written, const Alphabet& alphabet);

// The strand letters `letters` as the term entry writes them (each letter's key: "MTNYH" for the Hebrew text), UTF-8.
// A byte that is no letter of the alphabet is kept as it is.
std::string wordKeys(std::string_view letters, const Alphabet& alphabet);

// The strand letters `letters` as the text shows them (each letter's glyph: "מתניה"), UTF-8; no final forms. A byte
// that is no letter of the alphabet is kept as it is.
std::string wordGlyphs(std::string_view letters, const Alphabet& alphabet);

} // namespace zelvor::wrr
