/*
 * Turns failures of reading and writing files into a FileStatus and a short Spanish reason for an
 * error box. fileFailure classifies an errno value, with the action choosing the wording where
 * reading and writing differ. The other two functions build refusals that a caller detects itself,
 * from a stat mode or from a size bound.
 */
#include "FileResult.h"

#include <cerrno>
#include <sys/stat.h>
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
    case ENOENT:
        // When writing, a missing entry means a folder of the path is missing; when reading, it is
        // the file itself.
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
        // This gives the same text as a folder found by stat: "no es un fichero corriente, sino
        // una carpeta".
        return notRegularFile(S_IFDIR);
    default:
        // Unlisted codes keep the standard library's description of the error, in parentheses.
        return {FileStatus::Other, std::string(writing ? "no se pudo escribir" : "no se pudo leer") + " (" +
                                       std::generic_category().message(systemError) + ")"};
    }
}

FileResult notRegularFile(mode_t mode)
{
    // This is also the wording for any mode none of the tests below match.
    const char* kind = "un objeto especial";
    if (S_ISDIR(mode))
        kind = "una carpeta";
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = "un dispositivo";
    else if (S_ISFIFO(mode))
        kind = "una tuber\u00eda (fifo)";
    else if (S_ISSOCK(mode))
        kind = "un socket";
    return {FileStatus::NotRegularFile, std::string("no es un fichero corriente, sino ") + kind};
}

FileResult tooLarge(std::uintmax_t maxBytes)
{
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    // Example: 16777216 gives "16 MiB", whereas 1000 gives "1000 bytes".
    const std::string bound =
        maxBytes % kMiB == 0 ? std::to_string(maxBytes / kMiB) + " MiB" : std::to_string(maxBytes) + " bytes";
    return {FileStatus::TooLarge, "el fichero es demasiado grande (m\u00e1s de " + bound + ")"};
}

} // namespace zelvor
