#include "TextFile.h"

#include "files/Descriptor.h"
#include "files/FileWriter.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvor {

FileResult saveLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return writeFileSafely(file, bytes);
}

bool writeBytes(const std::filesystem::path& file, std::string_view bytes, std::string* error)
{
    const FileResult result = writeFileSafely(file, bytes);
    if (error && !result.ok())
        *error = result.message;
    return result.ok();
}

bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error)
{
    const FileResult result = saveLines(file, lines);
    if (error && !result.ok())
        *error = result.message;
    return result.ok();
}

ReadResult readFile(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    // The type is checked before opening (a socket cannot be opened, a fifo would wait for a writer) and again
    // on what was opened, in case the path changed in between; O_NONBLOCK keeps that second open from waiting.
    struct stat named = {};
    if (::stat(file.c_str(), &named) != 0)
        return {fileFailure(errno, FileAction::Reading), {}};
    if (!S_ISREG(named.st_mode))
        return {notRegularFile(named.st_mode), {}};
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return {fileFailure(errno, FileAction::Reading), {}};
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return {fileFailure(errno, FileAction::Reading), {}};
    if (!S_ISREG(info.st_mode))
        return {notRegularFile(info.st_mode), {}};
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

std::optional<std::string> readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string* error)
{
    ReadResult read = readFile(file, maxBytes);
    if (read.result.ok())
        return std::move(read.bytes);
    if (error)
        *error = read.result.message;
    return std::nullopt;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace zelvor
