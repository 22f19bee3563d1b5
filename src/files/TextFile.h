#pragma once

#include "platform/FileRead.h"
#include "platform/FileResult.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The largest matrices file read. A file this program writes holds at most ten records of 54 characters (under
// 600 bytes); 1 MiB leaves room for files padded by other tools and editors, yet keeps a hostile file's line
// split (one string per line) to a few tens of megabytes.
inline constexpr std::uintmax_t kMatricesFileMaxBytes = std::uintmax_t{1} << 20;

// Writes `lines` (Windows-1252) with CR LF after each, as writeFileSafely does (platform/FileReplace.h): symbolic links
// followed, only regular files replaced, the old contents kept whole when anything fails. Returns Ok or the
// reason, in Spanish.
FileResult saveLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Writes `bytes` exactly as given (no line-end translation), as writeFileSafely does; the Spanish reason goes to
// `error` when it is given.
bool writeBytes(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// saveLines as a yes or no; the Spanish reason goes to `error` when it is given.
bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error);

// readFile (platform/FileRead.h) as an optional: nothing when the file cannot be read, with the Spanish reason in
// `error` when given.
std::optional<std::string> readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes = kMatricesFileMaxBytes,
                                     std::string* error = nullptr);

// Splits text into lines at CR LF, LF or CR; a final line break does not start another line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace zelvor
