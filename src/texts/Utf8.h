#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvor::utf8 {

// The code point of the valid UTF-8 character at `text[at]` and its length in bytes. Overlong forms, surrogates
// and code points past U+10FFFF are not valid; `length` is 0 for an invalid or cut-off character (and for `at` at
// the end). Precondition: at <= text.size().
struct Decoded
{
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Decoded decode(std::string_view text, std::size_t at);

// Appends `codePoint` in UTF-8. Precondition: a Unicode scalar value.
void append(std::string& out, char32_t codePoint);

// The offset of the first byte that does not begin a valid character, or npos when all of `text` is valid UTF-8.
std::size_t firstInvalid(std::string_view text);

// Whether `text` is exactly one valid UTF-8 character.
bool isOneCharacter(std::string_view text);

// `codePoint` as a person can read it in a message: the character itself ("«x»"), or U+XXXX for a control or
// invisible one.
std::string shown(char32_t codePoint);

} // namespace zelvor::utf8
