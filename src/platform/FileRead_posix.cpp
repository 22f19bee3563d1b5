#include "platform/FileRead.h"

#include "platform/FileError.h"
#include "platform/PosixFiles.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvor {

ReadResult readFile(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    // The type is checked before opening (a socket cannot be opened, a fifo would wait for a writer) and again
    // on what was opened, in case the path changed in between; O_NONBLOCK keeps that second open from waiting.
    struct stat named = {};
    if (::stat(file.c_str(), &named) != 0)
        return {fileFailure(errno, FileAction::Reading), {}};
    if (!S_ISREG(named.st_mode))
        return {notRegularFile(fileKindOf(named.st_mode)), {}};
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return {fileFailure(errno, FileAction::Reading), {}};
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return {fileFailure(errno, FileAction::Reading), {}};
    if (!S_ISREG(info.st_mode))
        return {notRegularFile(fileKindOf(info.st_mode)), {}};
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return {tooLarge(maxBytes), {}};
    // The file may grow while it is read: reading stops one byte past the bound.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {fileFailure(errno, FileAction::Reading), {}};
        if (got == 0)
            return {{}, std::move(bytes)};
        bytes.append(buffer.data(), static_cast<size_t>(got));
        if (bytes.size() > maxBytes)
            return {tooLarge(maxBytes), {}};
    }
}

} // namespace zelvor
