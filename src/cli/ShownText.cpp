#include "ShownText.h"

#include <cstdint>

namespace zelvor::cli {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at the start of `text`, or 0. Overlong forms, surrogates and code
// points beyond U+10FFFF are not valid.
std::size_t characterLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
    }
    return length;
}

std::string escaped(unsigned char byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

} // namespace

std::string shownArgument(std::string_view argument)
{
    std::string shown;
    while (!argument.empty()) {
        const auto lead = static_cast<unsigned char>(argument.front());
        const std::size_t length = characterLength(argument);
        // C0 and C1 controls (U+0000..U+001F, U+007F..U+009F) are shown byte by byte too.
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (length == 2 && lead == 0xC2 && static_cast<unsigned char>(argument[1]) < 0xA0);
        if (length == 0 || control) {
            shown += escaped(lead);
            argument.remove_prefix(1);
            continue;
        }
        shown += argument.substr(0, length);
        argument.remove_prefix(length);
    }
    return shown;
}

} // namespace zelvor::cli
