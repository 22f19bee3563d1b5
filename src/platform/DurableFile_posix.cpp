#include "platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelvor {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

DurableResult failed(int error)
{
    return {DurableStatus::Failed, std::strerror(error)};
}

int openRetrying(const std::filesystem::path& file, int flags)
{
    int fd;
    do
        fd = ::open(file.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes every byte, going on after short writes and interruptions. 0, or the error that stopped it.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int syncAll(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The folder's entries of the files in it, flushed.
int syncFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const Descriptor fd(openRetrying(folder, O_RDONLY | O_DIRECTORY));
    return fd.valid() ? syncAll(fd.get()) : errno;
}

// Writes, flushes and, for a file new to its folder, flushes the folder too.
DurableResult writeDurably(int fd, const std::filesystem::path& file, std::string_view bytes, bool newInFolder)
{
    if (const int error = writeAll(fd, bytes))
        return failed(error);
    if (const int error = syncAll(fd))
        return failed(error);
    if (newInFolder) {
        if (const int error = syncFolder(file))
            return failed(error);
    }
    return {};
}

} // namespace

DurableResult appendDurably(const std::filesystem::path& file, std::string_view bytes)
{
    const Descriptor fd(openRetrying(file, O_WRONLY | O_APPEND | O_CREAT));
    if (!fd.valid())
        return failed(errno);
    struct stat before
    {};
    if (::fstat(fd.get(), &before) != 0)
        return failed(errno);
    // An empty file may have just been made (here, or by whoever opened it first): its name is flushed too.
    return writeDurably(fd.get(), file, bytes, before.st_size == 0);
}

DurableResult createDurably(const std::filesystem::path& file, std::string_view bytes)
{
    const Descriptor fd(openRetrying(file, O_WRONLY | O_CREAT | O_EXCL));
    if (!fd.valid())
        return errno == EEXIST ? DurableResult{DurableStatus::Exists, std::strerror(EEXIST)} : failed(errno);
    return writeDurably(fd.get(), file, bytes, true);
}

DurableResult truncateDurably(const std::filesystem::path& file, std::uintmax_t size)
{
    const Descriptor fd(openRetrying(file, O_WRONLY));
    if (!fd.valid())
        return failed(errno);
    int result;
    do
        result = ::ftruncate(fd.get(), static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return failed(errno);
    if (const int error = syncAll(fd.get()))
        return failed(error);
    return {};
}

} // namespace zelvor
