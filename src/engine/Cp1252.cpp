/*
 * Converts between Windows-1252 and UTF-8 by way of code points. Bytes below 0x80 and from 0xA0 up
 * equal their code points; only 0x80..0x9F go through kHighControls, in both directions. UTF-8 is
 * decoded one sequence at a time. The strict converter gives up at the first bad sequence or
 * unmappable character, while the lossy one writes "?" for each and carries on.
 */
#include "Cp1252.h"

#include <array>
#include <cstdint>

namespace zelvor {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePointOf(unsigned char byte)
{
    // Bytes with a 0 entry in the table become U+FFFD.
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t mapped = kHighControls[byte - 0x80];
        return mapped != 0 ? mapped : 0xFFFD;
    }
    return byte;
}

void appendUtf8(std::string& out, char32_t code)
{
    // Three bytes are enough here, because codePointOf never returns anything above U+FFFF.
    // Example: 0xF1 gives 0xC3 0xB1, and U+FFFD gives 0xEF 0xBF 0xBD.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<char> byteOf(char32_t code)
{
    // These code points equal their bytes. Code points 0x80..0x9F fail this test and are looked up
    // in the table below.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        // Table index i stands for byte 0x80 + i.
        if (kHighControls[i] == code && code != 0)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; nothing for a malformed sequence.
std::optional<char32_t> decodeUtf8(std::string_view text, size_t& pos)
{
    // The caller's loop guarantees pos < size. pos always moves past every byte read, so each call
    // advances at least one byte and the callers' loops end.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t code = 0;
    // The lead byte's high bits give the number of continuation bytes (1, 2 or 3) and its low bits
    // start the code point.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        // Each continuation byte must have the form 10xxxxxx and adds six bits.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

} // namespace

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // The extra eighth leaves room for the bytes that grow to two or three.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> code = decodeUtf8(text, pos);
        if (!code)
            return std::nullopt;
        const std::optional<char> byte = byteOf(*code);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string utf8ToCp1252Lossy(std::string_view text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> code = decodeUtf8(text, pos);
        const std::optional<char> byte = code ? byteOf(*code) : std::nullopt;
        // An undecodable sequence and an unmappable code point both become "?".
        out += byte.value_or('?');
    }
    return out;
}

} // namespace zelvor
