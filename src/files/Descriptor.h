#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace zelvor {

// Owns a POSIX file descriptor and closes it on every way out. close() closes it early, where its result
// matters (a file just written).
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

    // False, with errno set, when the system reports an error. On Linux an interrupted close has closed the
    // descriptor all the same, so EINTR is no failure.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd = -1;
};

} // namespace zelvor
