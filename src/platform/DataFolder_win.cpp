#include "platform/DataFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

namespace zelvor {

std::filesystem::path userDataFolder()
{
    // %LOCALAPPDATA% first, as the shell sets it for the user (and as a test or a portable set-up may set it);
    // the shell's own answer when it is missing or not a full path.
    if (const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA"); local && *local) {
        const std::filesystem::path folder(local);
        if (folder.is_absolute())
            return folder / L"zelvor";
    }
    wchar_t* known = nullptr;
    std::filesystem::path folder;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK && known)
        folder = std::filesystem::path(known) / L"zelvor";
    ::CoTaskMemFree(known);
    return folder;
}

std::filesystem::path userTextsFolder()
{
    const std::filesystem::path data = userDataFolder();
    return data.empty() ? data : data / L"Textos";
}

} // namespace zelvor
