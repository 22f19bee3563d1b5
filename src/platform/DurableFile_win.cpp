#include "platform/DurableFile.h"

#include "platform/WindowsHandle.h"
#include "platform/WindowsText.h"

namespace zelvor {

namespace {

DurableResult failed()
{
    return {DurableStatus::Failed, windows::systemMessage(::GetLastError())};
}

windows::Handle openFile(const std::filesystem::path& file, DWORD access, DWORD disposition)
{
    return windows::Handle(
        ::CreateFileW(file.c_str(), access, windows::kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Writes and flushes. Windows keeps a folder's entries with the file's own metadata: flushing the file is enough.
DurableResult writeDurably(HANDLE file, std::string_view bytes)
{
    if (!windows::writeAll(file, bytes.data(), bytes.size()) || !::FlushFileBuffers(file))
        return failed();
    return {};
}

} // namespace

DurableResult appendDurably(const std::filesystem::path& file, std::string_view bytes)
{
    // FILE_APPEND_DATA alone: every write goes to the end of the file as it is then, another writer's bytes
    // included, as O_APPEND does.
    const windows::Handle handle = openFile(file, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_ALWAYS);
    if (!handle.valid())
        return failed();
    return writeDurably(handle.get(), bytes);
}

DurableResult createDurably(const std::filesystem::path& file, std::string_view bytes)
{
    const windows::Handle handle = openFile(file, GENERIC_WRITE, CREATE_NEW);
    if (!handle.valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return {DurableStatus::Exists, windows::systemMessage(error)};
        return failed();
    }
    return writeDurably(handle.get(), bytes);
}

DurableResult truncateDurably(const std::filesystem::path& file, std::uintmax_t size)
{
    const windows::Handle handle = openFile(file, GENERIC_WRITE, OPEN_EXISTING);
    if (!handle.valid())
        return failed();
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFilePointerEx(handle.get(), position, nullptr, FILE_BEGIN) || !::SetEndOfFile(handle.get()) ||
        !::FlushFileBuffers(handle.get()))
        return failed();
    return {};
}

} // namespace zelvor
