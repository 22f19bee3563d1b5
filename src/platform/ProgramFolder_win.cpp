#include "platform/ProgramFolder.h"

#include <windows.h>

#include <string>

namespace zelvor {

std::filesystem::path programFolder(const char* argv0)
{
    // The buffer grows until the whole name fits (names may pass MAX_PATH).
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            break;
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
    if (!argv0)
        return {};
    std::error_code error;
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace zelvor
