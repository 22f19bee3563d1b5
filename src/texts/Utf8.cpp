/*
 * Encodes and decodes UTF-8 one code point at a time. decode accepts only well-formed sequences:
 * the shortest form, no surrogates and nothing above U+10FFFF. It reports any fault as length 0,
 * and firstInvalid and isOneCharacter are built on it. shown renders a code point for messages, as
 * itself in guillemets or as U+XXXX when it would not be seen.
 */
#include "Utf8.h"

#include <cstdio>

namespace zelvor::utf8 {

Decoded decode(std::string_view text, std::size_t at)
{
    // at must be at most text.size(). At the end of the text, decode returns length 0, just as for
    // an invalid sequence.
    const std::size_t left = text.size() - at;
    if (left == 0)
        return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall to the final
    // else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // Narrowing the second byte's range rules out the remaining bad forms: after 0xE0 it must
        // be at least 0xA0 (no overlong forms), after 0xED at most 0x9F (no surrogates), after
        // 0xF0 at least 0x90, and after 0xF4 at most 0x8F (nothing past U+10FFFF).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (left < length || byte(1) < low || byte(1) > high)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        // For example, C3 B1 gives (0x03 << 6) | 0x31 = 0xF1.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return {codePoint, length};
}

void append(std::string& out, char32_t codePoint)
{
    // For example, 0xF1 is below 0x800, so it is written as the two bytes 0xC3 0xB1.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t firstInvalid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decode(text, at);
        if (decoded.length == 0)
            return at;
        at += decoded.length;
    }
    return std::string_view::npos;
}

bool isOneCharacter(std::string_view text)
{
    const Decoded decoded = decode(text, 0);
    return decoded.length != 0 && decoded.length == text.size();
}

std::string shown(char32_t codePoint)
{
    // Controls, the soft hyphen, zero-width and direction marks, the byte order mark and combining
    // diacritics are shown by number rather than as themselves.
    const bool invisible = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0xAD ||
                           (codePoint >= 0x200B && codePoint <= 0x200F) || codePoint == 0xFEFF ||
                           (codePoint >= 0x0300 && codePoint <= 0x036F);
    if (!invisible) {
        std::string text = "\u00ab";
        append(text, codePoint);
        return text + "\u00bb";
    }
    char buffer[16];
    // %04X pads to at least four digits: 0x7F gives «U+007F» and 0x1F600 gives «U+1F600».
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

} // namespace zelvor::utf8
