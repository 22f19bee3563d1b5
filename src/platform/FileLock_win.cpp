#include "platform/FileLock.h"

#include "platform/WindowsHandle.h"
#include "platform/WindowsText.h"

namespace zelvor {

struct FileLock::Handle
{
    windows::Handle file; // closing it releases the lock
};

namespace {

// The locked byte lies far past any real end of the file: a lock on Windows stops reads and writes of the bytes
// it covers, and this one must stop nobody but other holders.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;

// Takes the lock without waiting: 0, ERROR_LOCK_VIOLATION, or the error that stops it.
DWORD tryLock(HANDLE file)
{
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
        return 0;
    const DWORD error = ::GetLastError();
    return error == ERROR_IO_PENDING ? ERROR_LOCK_VIOLATION : error;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait)
    : m_handle(std::make_unique<Handle>())
{
    m_handle->file = windows::Handle(::CreateFileW(file.c_str(), GENERIC_READ, windows::kShareAll, nullptr, OPEN_ALWAYS,
                                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!m_handle->file.valid()) {
        m_message = windows::systemMessage(::GetLastError());
        return;
    }
    takeWithin(wait);
}

FileLock::Attempt FileLock::tryOnce()
{
    const DWORD error = tryLock(m_handle->file.get());
    if (error == 0)
        return Attempt::Taken;
    if (error == ERROR_LOCK_VIOLATION)
        return Attempt::Busy;
    m_message = windows::systemMessage(error);
    return Attempt::Failed;
}

FileLock::~FileLock() = default; // closing the file releases the lock

} // namespace zelvor
