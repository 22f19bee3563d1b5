#pragma once

#include "engine/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvor {

// The text file (FORMAT.md beside this header): JSON Lines in UTF-8, a header line, then one line per verse.
inline constexpr std::string_view kTextFileFormatName = "zelvor-texto";
inline constexpr int kTextFileVersion = 1;
// The name ending of text files.
inline constexpr std::string_view kTextFileExtension = ".ztx";
// The largest text file read: a whole Bible with its readable text takes about 10 MiB.
inline constexpr std::uintmax_t kTextFileMaxBytes = std::uintmax_t{64} << 20;

// The SHA-256 of a text's strand (its letters, one byte each), as 64 lower-case hexadecimal digits: what the file
// records and the reader checks, and what names the text elsewhere.
std::string textDigest(const Text& text);

// A strand byte as its character in the file: the Unicode character of the same number (ISO 8859-1), in UTF-8.
std::string byteAsCharacter(char byte);

} // namespace zelvor
