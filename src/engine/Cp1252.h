#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

// The program keeps every text as Windows-1252 bytes, the encoding of its files. These two functions are the
// boundary to UTF-8 (command line arguments and output).

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined become U+FFFD.
std::string cp1252ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. Returns nothing when the text is not valid UTF-8 or holds a character the
// code page cannot represent.
std::optional<std::string> utf8ToCp1252(std::string_view text);

// Converts UTF-8 to Windows-1252 for a file that names something in passing (a text's name): every character the
// code page cannot represent, and every malformed sequence, becomes "?".
std::string utf8ToCp1252Lossy(std::string_view text);

} // namespace zelvor
