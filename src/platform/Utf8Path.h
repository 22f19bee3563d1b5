#pragma once

// Paths to and from the program's UTF-8 strings (arguments, messages, JSON). std::filesystem::path's own conversions
// from and to std::string use the system's narrow encoding, which on Windows is the ANSI code page: a name in Hebrew,
// or any letter outside that page, would be lost or throw. Every path made from a string, and every path shown,
// goes through these.

#include <filesystem>
#include <string>
#include <string_view>

namespace zelvor {

// The path a UTF-8 string names. POSIX: its bytes as they are (a name need not be valid UTF-8 there). Windows:
// decoded to UTF-16, with U+FFFD for bytes that are not UTF-8.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The path as UTF-8, for messages and files. POSIX: its bytes as they are. Windows: encoded from UTF-16, with U+FFFD
// for halves of surrogate pairs standing alone.
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace zelvor
