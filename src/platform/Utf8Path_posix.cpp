/*
 * Passes bytes straight through both ways: a POSIX path's native form is a byte string.
 */
#include "platform/Utf8Path.h"

namespace zelvor {

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

std::string utf8FromPath(const std::filesystem::path& path)
{
    return path.native();
}

} // namespace zelvor
