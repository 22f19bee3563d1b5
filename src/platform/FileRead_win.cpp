#include "platform/FileRead.h"

#include "platform/FileError.h"
#include "platform/WindowsHandle.h"

namespace zelvor {

namespace {

ReadResult failure()
{
    return {fileFailure(static_cast<int>(::GetLastError()), FileAction::Reading), {}};
}

} // namespace

ReadResult readFile(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    // Opened with every sharing right, so that the program never keeps another (or itself) from writing or
    // replacing the file while it reads. A folder opens only with backup semantics: without them it fails, and
    // is told apart by its attributes.
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {notRegularFile(FileKind::Folder), {}};
    const windows::Handle handle(::CreateFileW(file.c_str(), GENERIC_READ, windows::kShareAll, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        return failure();
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK)
        return {notRegularFile(FileKind::Device), {}};
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size))
        return failure();
    if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes)
        return {tooLarge(maxBytes), {}};
    // The file may grow while it is read: reading stops one piece past the bound.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size.QuadPart));
    std::string buffer(65536, '\0');
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(handle.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return failure();
        if (got == 0)
            return {{}, std::move(bytes)};
        bytes.append(buffer.data(), got);
        if (bytes.size() > maxBytes)
            return {tooLarge(maxBytes), {}};
    }
}

} // namespace zelvor
