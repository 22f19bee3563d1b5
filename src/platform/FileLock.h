#pragma once

// An exclusive lock on a file between processes, taken with a bounded wait: while one holder keeps it, every other
// FileLock on the same file (in another process, or another in this one) waits, then gives up. The lock is advisory:
// it keeps out only those who take it too, and it never stops anyone reading or appending to the file. (On Windows
// it is to lock a byte range past any real end of the file, so that readers and writers of its bytes go on.)

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace zelvor {

enum class FileLockStatus
{
    Held,   // this FileLock holds the lock until it is destroyed
    Busy,   // another holder kept it for the whole wait
    Failed, // the file could not be opened or created: message() says why
};

class FileLock
{
public:
    // Opens `file` (creating it empty when missing, as the process's permissions allow) and takes the lock, trying
    // again until `wait` has passed while another holder keeps it. The outcome is in status().
    FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait);
    // Releases the lock.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    FileLockStatus status() const { return m_status; }
    bool held() const { return m_status == FileLockStatus::Held; }
    // Why it Failed, in the system's words; empty otherwise.
    const std::string& message() const { return m_message; }

private:
    enum class Attempt
    {
        Taken,
        Busy,
        Failed, // m_message says why
    };
    // One try without waiting, by this system's side.
    Attempt tryOnce();
    // Tries again until the lock is taken, a try fails or `wait` has passed; sets m_status.
    void takeWithin(std::chrono::milliseconds wait);

    struct Handle; // the open file, as the system knows it
    std::unique_ptr<Handle> m_handle;
    FileLockStatus m_status = FileLockStatus::Failed;
    std::string m_message;
};

} // namespace zelvor
