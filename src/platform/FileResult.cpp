/*
 * Builds the Spanish refusals shared by every system's file code: each function fills a FileResult
 * with a status and a message that reads after a colon.
 */
#include "FileResult.h"

namespace zelvor {

FileResult notRegularFile(FileKind kind)
{
    // Kept for FileKind::Other, which the switch leaves as it is, and for any value outside the
    // listed kinds.
    const char* named = "un objeto especial";
    switch (kind) {
    case FileKind::Folder:
        named = "una carpeta";
        break;
    case FileKind::Device:
        named = "un dispositivo";
        break;
    case FileKind::Fifo:
        named = "una tuber\u00eda (fifo)";
        break;
    case FileKind::Socket:
        named = "un socket";
        break;
    case FileKind::Other:
        break;
    }
    return {FileStatus::NotRegularFile, std::string("no es un fichero corriente, sino ") + named};
}

FileResult noFileName()
{
    return {FileStatus::Other, "no se ha dado nombre de fichero"};
}

FileResult tooLarge(std::uintmax_t maxBytes)
{
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    // Whole mebibytes read as MiB, anything else as bytes: 2097152 gives "2 MiB", 1000000 gives
    // "1000000 bytes", and 0 gives "0 MiB".
    const std::string bound =
        maxBytes % kMiB == 0 ? std::to_string(maxBytes / kMiB) + " MiB" : std::to_string(maxBytes) + " bytes";
    return {FileStatus::TooLarge, "el fichero es demasiado grande (m\u00e1s de " + bound + ")"};
}

} // namespace zelvor
