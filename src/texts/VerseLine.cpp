/*
 * Parses one verse line by consuming it from the front. Each helper takes the string_view by
 * reference, checks the bytes it expects and removes them only on success. readCanonicalVerseLine
 * chains the helpers with && in the line's exact order, so the first mismatch stops the whole
 * read.
 */
#include "VerseLine.h"

#include "texts/Utf8.h"

namespace zelvor {

namespace {

// Reads `expected` at the front of `line`.
bool take(std::string_view& line, std::string_view expected)
{
    if (line.substr(0, expected.size()) != expected)
        return false;
    line.remove_prefix(expected.size());
    return true;
}

// A string's contents up to its closing quote, which is taken too.
bool takeString(std::string_view& line, std::string_view& value)
{
    size_t end = 0;
    while (end < line.size() && line[end] != '"') {
        const auto byte = static_cast<unsigned char>(line[end]);
        // A backslash would begin an escape and a raw control byte is not allowed in a JSON
        // string, so either one sends the line to the general parser.
        if (byte < 0x20 || byte == '\\')
            return false;
        ++end;
    }
    if (end == line.size())
        return false;
    value = line.substr(0, end);
    line.remove_prefix(end + 1);
    return utf8::firstInvalid(value) == std::string_view::npos;
}

bool takeNumber(std::string_view& line, int& value)
{
    size_t end = 0;
    value = 0;
    // Reading up to five digits lets a fifth digit be seen and refused: "12345" gives end 5 and
    // fails, "0123" fails on its leading zero, and "0" alone passes.
    while (end < line.size() && end < 5 && line[end] >= '0' && line[end] <= '9') {
        value = value * 10 + (line[end] - '0');
        ++end;
    }
    if (end == 0 || end > 4 || (line[0] == '0' && end > 1))
        return false;
    line.remove_prefix(end);
    return true;
}

} // namespace

bool readCanonicalVerseLine(std::string_view line, VerseLineView& fields)
{
    // The final check that only "}" remains refuses any trailing bytes after the last field.
    return take(line, "{\"libro\":\"") && takeString(line, fields.book) && take(line, ",\"capitulo\":") &&
           takeNumber(line, fields.chapter) && take(line, ",\"versiculo\":") && takeNumber(line, fields.verse) &&
           take(line, ",\"letras\":\"") && takeString(line, fields.letters) && take(line, ",\"texto\":\"") &&
           takeString(line, fields.text) && line == "}";
}

} // namespace zelvor
