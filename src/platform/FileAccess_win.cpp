#include "platform/FileAccess.h"

#include "platform/WindowsHandle.h"

#include <string>

namespace zelvor {

bool mayWrite(const std::filesystem::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return false;
        // The access lists decide: opening for writing (and closing at once, nothing written) asks them.
        return windows::Handle(::CreateFileW(path.c_str(), GENERIC_WRITE, windows::kShareAll, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr))
            .valid();
    }
    // A folder's read-only attribute means nothing for the files in it; whether one may be made there is
    // asked by making one, which goes away when closed.
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path probe =
            path / (L".zelvor-probe-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        const windows::Handle handle(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (handle.valid())
            return true;
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

} // namespace zelvor
