/*
 * Turns an errno value from a failed read or write into a FileResult: codes a user can act on get
 * their FileStatus and a Spanish reason, and any other becomes Other with the system's own text
 * appended.
 */
#include "platform/FileError.h"

#include <cerrno>
#include <system_error>

namespace zelvor {

FileResult fileFailure(int systemError, FileAction action)
{
    const bool writing = action == FileAction::Writing;
    switch (systemError) {
    case ENOSPC:
        return {FileStatus::DiskFull, "el disco est\u00e1 lleno"};
    case EDQUOT:
        return {FileStatus::DiskFull, "se ha agotado la cuota de disco del usuario"};
    case EROFS:
        return {FileStatus::ReadOnly, "el disco es de solo lectura"};
    // When writing, ENOENT is reported as a missing folder; when reading, as a missing file.
    case ENOENT:
        return writing ? FileResult{FileStatus::FolderMissing, "la carpeta no existe"}
                       : FileResult{FileStatus::FileMissing, "el fichero no existe"};
    case ENOTDIR:
        return {FileStatus::FolderMissing, "una parte de la ruta no es una carpeta"};
    case EACCES:
    case EPERM:
        return {FileStatus::NoPermission, writing ? "no hay permiso de escritura" : "no hay permiso de lectura"};
    case ENAMETOOLONG:
        return {FileStatus::NameTooLong, "el nombre del fichero es demasiado largo"};
    case EISDIR:
        return notRegularFile(FileKind::Folder);
    default:
        // Unknown codes: the action's phrase, then the system's text in brackets.
        return {FileStatus::Other, std::string(writing ? "no se pudo escribir" : "no se pudo leer") + " (" +
                                       std::generic_category().message(systemError) + ")"};
    }
}

} // namespace zelvor
