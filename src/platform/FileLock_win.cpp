#include "platform/FileLock.h"

#include "platform/WindowsHandle.h"
#include "platform/WindowsText.h"

#include <algorithm>
#include <thread>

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
    // Polled rather than blocking, so that the wait has an end; the pause grows to keep a long wait cheap.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const DWORD error = tryLock(m_handle->file.get());
        if (error == 0) {
            m_status = FileLockStatus::Held;
            return;
        }
        if (error != ERROR_LOCK_VIOLATION) {
            m_message = windows::systemMessage(error);
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            m_status = FileLockStatus::Busy;
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

FileLock::~FileLock() = default; // closing the file releases the lock

} // namespace zelvor
