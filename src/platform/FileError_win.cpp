/*
 * Maps a GetLastError() code, passed as int, to a FileResult with the same statuses and Spanish
 * reasons as the errno mapping, plus InUse for sharing and lock conflicts; unknown codes keep the
 * system's message as Other.
 */
#include "platform/FileError.h"

#include "platform/WindowsText.h"

#include <windows.h>

namespace zelvor {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

} // namespace

FileResult fileFailure(int systemError, FileAction action)
{
    const bool writing = action == FileAction::Writing;
    // The int is cast back to DWORD so that codes above INT_MAX, which arrive negative, still
    // match their cases.
    switch (static_cast<DWORD>(systemError)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileStatus::DiskFull, "el disco est\u00e1 lleno"};
    case kDiskQuotaExceeded:
        return {FileStatus::DiskFull, "se ha agotado la cuota de disco del usuario"};
    case ERROR_WRITE_PROTECT:
        return {FileStatus::ReadOnly, "el disco es de solo lectura"};
    // ERROR_FILE_NOT_FOUND splits by action as ENOENT does: a missing folder when writing, a
    // missing file when reading.
    case ERROR_FILE_NOT_FOUND:
        return writing ? FileResult{FileStatus::FolderMissing, "la carpeta no existe"}
                       : FileResult{FileStatus::FileMissing, "el fichero no existe"};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        // A missing folder: for a reader, as on other systems, the file is not there.
        return writing ? FileResult{FileStatus::FolderMissing, "la carpeta no existe"}
                       : FileResult{FileStatus::FileMissing, "el fichero no existe"};
    case ERROR_DIRECTORY:
        return {FileStatus::FolderMissing, "una parte de la ruta no es una carpeta"};
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return {FileStatus::NoPermission, writing ? "no hay permiso de escritura" : "no hay permiso de lectura"};
    case ERROR_FILENAME_EXCED_RANGE:
        return {FileStatus::NameTooLong, "el nombre del fichero es demasiado largo"};
    // A file another process holds open without sharing, a locked range, or a user-mapped section
    // all become InUse, which the user can clear by closing the other program.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return {FileStatus::InUse, "el fichero est\u00e1 abierto en otro programa"};
    default:
        return {FileStatus::Other, std::string(writing ? "no se pudo escribir" : "no se pudo leer") + " (" +
                                       windows::systemMessage(static_cast<DWORD>(systemError)) + ")"};
    }
}

} // namespace zelvor
