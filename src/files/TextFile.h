#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// Writes `bytes` exactly as given, with no line-end translation. They go to a temporary file beside `file`, which
// replaces `file` only once it is complete, so a failed save never leaves a half-written file nor loses the old
// one. Returns false, with a reason in `error`, when writing fails.
bool writeBytes(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// Writes `lines` (Windows-1252) with CR LF after each, through writeBytes.
bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error);

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path& file);

// Splits text into lines at CR LF, LF or CR; a final line break does not start another line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace zelvor
