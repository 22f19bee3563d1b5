#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    takeWithin(wait);
}

FileLock::Attempt FileLock::tryOnce()
{
    const int error = tryLock(m_handle->fd);
    if (error == 0)
        return Attempt::Taken;
    if (error == EWOULDBLOCK)
        return Attempt::Busy;
    m_message = std::strerror(error);
    return Attempt::Failed;
}

FileLock::~FileLock() = default; // closing the descriptor releases the lock

} // namespace zelvor
