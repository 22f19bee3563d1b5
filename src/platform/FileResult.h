#pragma once

// Why reading or writing a file failed, in terms a user can act on and the same on every system: each system's side
// (FileError.h) maps its own error codes to these.

#include <cstdint>
#include <string>

namespace zelvor {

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
    InUse,          // another program holds the file open and keeps others from replacing it (Windows)
    Other,          // anything else; the message carries the system's own text
};

enum class FileAction
{
    Reading,
    Writing,
};

// What stands at a path that is not a regular file.
enum class FileKind
{
    Folder,
    Device,
    Fifo,
    Socket,
    Other,
};

struct FileResult
{
    FileStatus status = FileStatus::Ok;
    // A Spanish reason in UTF-8, lower case and without a final stop, so that it reads after "…: ".
    std::string message;

    bool ok() const { return status == FileStatus::Ok; }
};

// The refusal of a path where `kind` stands instead of a regular file.
FileResult notRegularFile(FileKind kind);

// The refusal of an empty path, which names no file.
FileResult noFileName();

// The refusal of a file larger than `maxBytes` bytes.
FileResult tooLarge(std::uintmax_t maxBytes);

} // namespace zelvor
