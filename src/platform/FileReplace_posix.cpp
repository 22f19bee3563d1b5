#include "platform/FileReplace.h"

#include "platform/FileError.h"
#include "platform/PosixFiles.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvor {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40; // the kernel's own limit for one path
constexpr int kNameAttempts = 100;

FileResult failure(int systemError)
{
    return fileFailure(systemError, FileAction::Writing);
}

struct Target
{
    fs::path path; // the file itself, symbolic links followed
    bool exists = false;
    struct stat info = {};
};

FileResult readLink(const fs::path& link, fs::path& target)
{
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return failure(errno);
        if (static_cast<size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<size_t>(length));
            target = buffer;
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows symbolic links to the file the path finally names. A missing file is a target too (it will be
// created); anything but a regular file is refused.
FileResult resolve(const fs::path& file, Target& target)
{
    fs::path current = file;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info = {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return failure(errno);
            target = {current, false, {}};
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode))
                return notRegularFile(fileKindOf(info.st_mode));
            target = {current, true, info};
            return {};
        }
        fs::path next;
        if (FileResult read = readLink(current, next); !read.ok())
            return read;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return failure(ELOOP);
}

std::string randomSuffix()
{
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string suffix(6, ' ');
    for (char& letter : suffix)
        letter = kLetters[pick(engine)];
    return suffix;
}

// A new file of a short name, so that any target name the file system accepts leaves room for it. O_EXCL
// never opens what is already there, a link planted under the name included. `mode` is that of a new file
// (less the umask): 0600 wherever the file will hold what others may not read, since anyone who opens it
// while it is more open keeps reading it.
FileResult createTemporary(const fs::path& folder, mode_t mode, Descriptor& fd, fs::path& name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = folder / (".zelvor-" + randomSuffix());
        const int created = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (created >= 0) {
            fd = Descriptor(created);
            return {};
        }
        if (errno != EEXIST)
            return failure(errno);
    }
    return failure(EEXIST);
}

bool writeAt(int fd, std::string_view bytes)
{
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

// Copies the whole of `from` over the start of `to`; `copied` is the number of bytes.
bool copyContents(int from, int to, off_t& copied)
{
    std::array<char, 65536> buffer{};
    copied = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), copied);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, buffer.data() + done, static_cast<size_t>(got - done), copied + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                if (put == 0)
                    errno = EIO;
                return false;
            }
            done += put;
        }
        copied += got;
    }
}

FileResult syncAndClose(Descriptor& fd)
{
    if (::fsync(fd.get()) != 0)
        return failure(errno);
    if (!fd.close())
        return failure(errno);
    return {};
}

// Makes the rename (or the removal of the temporary file) last. Some file systems cannot sync a folder; the
// change is then as lasting as they make it.
FileResult syncFolder(const fs::path& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return failure(errno);
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failure(errno);
    if (!fd.close())
        return failure(errno);
    return {};
}

FileResult writeTemporary(Descriptor& fd, const Target& target, std::string_view bytes)
{
    if (target.exists && ::fchmod(fd.get(), target.info.st_mode & 07777) != 0)
        return failure(errno);
    if (!writeAt(fd.get(), bytes))
        return failure(errno);
    return syncAndClose(fd);
}

FileResult overwrite(int fd, std::string_view bytes)
{
    if (!writeAt(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        return failure(errno);
    return {};
}

// Puts the old contents back from the copy; false when that fails too.
bool restore(const fs::path& file, const fs::path& copy)
{
    const Descriptor target(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    const Descriptor saved(::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    off_t size = 0;
    return target.valid() && saved.valid() && copyContents(saved.get(), target.get(), size) &&
           ::ftruncate(target.get(), size) == 0 && ::fsync(target.get()) == 0;
}

// Writes through the existing file, so that its other names, owner, group and mode stay. Its old contents go
// to a temporary copy first, which puts them back if writing fails and is then removed; after a crash it is
// what is left of them.
FileResult writeInPlace(const Target& target, const fs::path& folder, std::string_view bytes)
{
    Descriptor file(::open(target.path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid())
        return failure(errno);
    Descriptor copy;
    fs::path copyName;
    if (FileResult created = createTemporary(folder, 0600, copy, copyName); !created.ok())
        return created;
    off_t oldSize = 0;
    FileResult result = copyContents(file.get(), copy.get(), oldSize) ? syncAndClose(copy) : failure(errno);
    if (!result.ok()) {
        ::unlink(copyName.c_str());
        return result;
    }
    result = overwrite(file.get(), bytes);
    if (result.ok() && !file.close())
        result = failure(errno);
    if (!result.ok() && !restore(target.path, copyName)) {
        result.message += "; el contenido anterior queda en \u00ab" + copyName.string() + "\u00bb";
        return result;
    }
    ::unlink(copyName.c_str());
    if (!result.ok())
        return result;
    return syncFolder(folder);
}

FileResult replaceByRename(const Target& target, const fs::path& folder, std::string_view bytes)
{
    Descriptor fd;
    fs::path temporary;
    // A new target takes the umask's mode; an existing one's mode is given before anything is written.
    if (FileResult created = createTemporary(folder, target.exists ? 0600 : 0666, fd, temporary); !created.ok())
        return created;
    // A new file whose owner and group cannot be those of the old one would hand the file to someone else:
    // the old file is then written in place instead.
    if (target.exists && ::fchown(fd.get(), target.info.st_uid, target.info.st_gid) != 0) {
        ::unlink(temporary.c_str());
        return writeInPlace(target, folder, bytes);
    }
    FileResult result = writeTemporary(fd, target, bytes);
    if (result.ok() && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        result = failure(errno);
    if (!result.ok()) {
        ::unlink(temporary.c_str());
        return result;
    }
    return syncFolder(folder);
}

} // namespace

FileResult writeFileSafely(const fs::path& file, std::string_view bytes)
{
    if (file.empty())
        return noFileName();
    Target target;
    if (FileResult resolved = resolve(file, target); !resolved.ok())
        return resolved;
    if (target.exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return failure(errno);
    const fs::path folder = target.path.has_parent_path() ? target.path.parent_path() : fs::path(".");
    if (target.exists && target.info.st_nlink > 1)
        return writeInPlace(target, folder, bytes);
    return replaceByRename(target, folder, bytes);
}

} // namespace zelvor
