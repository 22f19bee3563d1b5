#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace zelvor {

// flock() rather than fcntl() locks: an fcntl lock belongs to the process and is dropped when any descriptor of the
// file in it is closed (a reader's, say), while a flock lock belongs to this open file and excludes other open files
// of the same process too.
struct FileLock::Handle
{
    int fd = -1;
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

// Takes the lock without waiting: 0, EWOULDBLOCK, or the error that stops it.
int tryLock(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno == EAGAIN ? EWOULDBLOCK : errno;
    }
    return 0;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait)
    : m_handle(std::make_unique<Handle>())
{
    do
        m_handle->fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    while (m_handle->fd < 0 && errno == EINTR);
    if (m_handle->fd < 0) {
        m_message = std::strerror(errno);
        return;
    }
    // Polled rather than blocking, so that the wait has an end; the pause grows to keep a long wait cheap.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const int error = tryLock(m_handle->fd);
        if (error == 0) {
            m_status = FileLockStatus::Held;
            return;
        }
        if (error != EWOULDBLOCK) {
            m_message = std::strerror(error);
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

FileLock::~FileLock() = default; // closing the descriptor releases the lock

} // namespace zelvor
