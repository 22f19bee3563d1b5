#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace zelvor {

// Why reading or writing a file failed, in the terms a user can act on.
enum class FileStatus
{
    Ok,
    DiskFull,       // no space left, or the user's quota is used up
    ReadOnly,       // the file system is mounted read-only
    FolderMissing,  // a folder of the path does not exist (or is not a folder)
    FileMissing,    // reading: the file does not exist
    NoPermission,   // the file or its folder may not be written (read)
    NameTooLong,    // the name, or the whole path, is longer than the file system allows
    NotRegularFile, // a folder, device, fifo or socket stands at the path
    TooLarge,       // reading: larger than the caller's bound
    Other,          // anything else; the message carries the system's own text
};

enum class FileAction
{
    Reading,
    Writing,
};

struct FileResult
{
    FileStatus status = FileStatus::Ok;
    // A Spanish reason in UTF-8, lower case and without a final stop, so that it reads after "…: ".
    std::string message;

    bool ok() const { return status == FileStatus::Ok; }
};

// The result for a failed system call that set `systemError` (an errno value) while reading or writing.
FileResult fileFailure(int systemError, FileAction action);

// The refusal of a path whose file type (st_mode) is not a regular file.
FileResult notRegularFile(mode_t mode);

// The refusal of a file larger than `maxBytes` bytes.
FileResult tooLarge(std::uintmax_t maxBytes);

} // namespace zelvor
