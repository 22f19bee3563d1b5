#pragma once

#include <string_view>

namespace zelvor {

// The fields of a verse line of a text file, pointing into the line.
struct VerseLineView
{
    std::string_view book;
    int chapter = 0;
    int verse = 0;
    std::string_view letters;
    std::string_view text;
};

// Reads a verse line laid out exactly as the writer lays it out:
//   {"libro":"…","capitulo":N,"versiculo":N,"letras":"…","texto":"…"}
// with no white space, numbers of 1 to 4 digits without leading zeros, and strings of valid UTF-8 without escapes,
// quotes or control characters, so that each string's JSON value is its bytes. A general JSON parser would read such a
// line to the same values; this one is several times faster on the thousands of verse lines of a text. False for any
// other line (which the general parser then reads, or refuses), with `fields` unspecified.
bool readCanonicalVerseLine(std::string_view line, VerseLineView& fields);

} // namespace zelvor
