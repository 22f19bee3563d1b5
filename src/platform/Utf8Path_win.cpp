/*
 * Converts through WindowsText's UTF-16 helpers, since a Windows path's native form is a wide
 * string.
 */
#include "platform/Utf8Path.h"

#include "platform/WindowsText.h"

namespace zelvor {

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(windows::wideFromUtf8(utf8));
}

std::string utf8FromPath(const std::filesystem::path& path)
{
    return windows::utf8FromWide(path.native());
}

} // namespace zelvor
