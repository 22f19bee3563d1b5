#include "platform/FileReplace.h"

#include "platform/FileError.h"
#include "platform/Utf8Path.h"
#include "platform/WindowsHandle.h"

#include <random>
#include <string>

namespace zelvor {

namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;

FileResult failure(DWORD systemError)
{
    return fileFailure(static_cast<int>(systemError), FileAction::Writing);
}

FileResult lastFailure()
{
    return failure(::GetLastError());
}

struct Target
{
    fs::path path; // the file itself, symbolic links followed
    bool exists = false;
    DWORD links = 1;
    DWORD attributes = 0; // of an existing file
};

// Follows symbolic links (and junctions) to the file the path finally names; a missing file is a target too. A
// folder or a device is refused, as is a read-only file.
FileResult resolve(const fs::path& file, Target& target)
{
    std::error_code error;
    fs::path path = file;
    if (fs::is_symlink(file, error)) {
        path = fs::weakly_canonical(file, error);
        if (error)
            return {FileStatus::Other, "no se pudo seguir el enlace (" + error.message() + ")"};
    }
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD reason = ::GetLastError();
        if (reason != ERROR_FILE_NOT_FOUND)
            return failure(reason);
        target = {path, false, 1};
        return {};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return notRegularFile(FileKind::Folder);
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return failure(ERROR_ACCESS_DENIED);
    // Opened with the right to delete it, which a replacement needs: a file another program holds open without
    // letting others replace it is refused here, before anything is written. This also refuses a device, and
    // counts the file's names.
    const windows::Handle handle(::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, windows::kShareAll, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        return lastFailure();
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK)
        return notRegularFile(FileKind::Device);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle.get(), &information))
        return lastFailure();
    target = {path, true, information.nNumberOfLinks, attributes};
    return {};
}

std::wstring randomSuffix()
{
    static constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::wstring suffix(6, L' ');
    for (wchar_t& letter : suffix)
        letter = kLetters[pick(engine)];
    return suffix;
}

// A new file of a short name in `folder`, never one already there. Nobody else may open it while it is written.
FileResult createTemporary(const fs::path& folder, windows::Handle& handle, fs::path& name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = folder / (L".zelvor-" + randomSuffix());
        handle = windows::Handle(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.valid())
            return {};
        const DWORD reason = ::GetLastError();
        if (reason != ERROR_FILE_EXISTS && reason != ERROR_ALREADY_EXISTS)
            return failure(reason);
    }
    return failure(ERROR_FILE_EXISTS);
}

FileResult writeAndClose(windows::Handle& handle, std::string_view bytes)
{
    if (!windows::writeAll(handle.get(), bytes.data(), bytes.size()) || !::FlushFileBuffers(handle.get()) ||
        !handle.close())
        return lastFailure();
    return {};
}

// Copies the whole of `from` (from its start) to `to` at its position.
bool copyContents(HANDLE from, HANDLE to)
{
    std::string buffer(65536, '\0');
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return false;
        if (got == 0)
            return true;
        if (!windows::writeAll(to, buffer.data(), got))
            return false;
    }
}

bool rewind(HANDLE file)
{
    return ::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

// Replaces the contents of the open file with `copy`'s (both from their start), cut to that length.
bool putBack(HANDLE file, HANDLE copy)
{
    return rewind(file) && rewind(copy) && copyContents(copy, file) && ::SetEndOfFile(file) && ::FlushFileBuffers(file);
}

// Writes through the existing file, so that its other names see the new contents. Its old contents go to a
// temporary copy first, which puts them back if writing fails and is then removed.
FileResult writeInPlace(const Target& target, const fs::path& folder, std::string_view bytes)
{
    windows::Handle file(::CreateFileW(target.path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return lastFailure();
    windows::Handle copy;
    fs::path copyName;
    if (FileResult created = createTemporary(folder, copy, copyName); !created.ok())
        return created;
    if (!copyContents(file.get(), copy.get()) || !::FlushFileBuffers(copy.get())) {
        const FileResult result = lastFailure();
        copy.close();
        ::DeleteFileW(copyName.c_str());
        return result;
    }
    FileResult result;
    if (!rewind(file.get()) || !windows::writeAll(file.get(), bytes.data(), bytes.size()) ||
        !::SetEndOfFile(file.get()) || !::FlushFileBuffers(file.get()))
        result = lastFailure();
    if (!result.ok() && !putBack(file.get(), copy.get())) {
        result.message += "; el contenido anterior queda en \u00ab" + utf8FromPath(copyName) + "\u00bb";
        return result;
    }
    copy.close();
    ::DeleteFileW(copyName.c_str());
    return result;
}

FileResult replaceWhole(const Target& target, const fs::path& folder, std::string_view bytes)
{
    windows::Handle handle;
    fs::path temporary;
    if (FileResult created = createTemporary(folder, handle, temporary); !created.ok())
        return created;
    FileResult result = writeAndClose(handle, bytes);
    // ReplaceFileW keeps the old file's attributes, access lists and creation time; a new name is moved into
    // place written through to the disk.
    if (result.ok() && target.exists &&
        !::ReplaceFileW(target.path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr))
        result = lastFailure();
    // The old file's attributes: ReplaceFileW keeps them on Windows itself, Wine's does not.
    constexpr DWORD kKept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (result.ok() && target.exists && (target.attributes & kKept))
        ::SetFileAttributesW(target.path.c_str(), target.attributes & kKept);
    if (result.ok() && !target.exists && !::MoveFileExW(temporary.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH))
        result = lastFailure();
    if (!result.ok())
        ::DeleteFileW(temporary.c_str());
    return result;
}

} // namespace

FileResult writeFileSafely(const fs::path& file, std::string_view bytes)
{
    if (file.empty())
        return noFileName();
    Target target;
    if (FileResult resolved = resolve(file, target); !resolved.ok())
        return resolved;
    const fs::path folder = target.path.has_parent_path() ? target.path.parent_path() : fs::path(L".");
    if (target.exists && target.links > 1)
        return writeInPlace(target, folder, bytes);
    return replaceWhole(target, folder, bytes);
}

} // namespace zelvor
