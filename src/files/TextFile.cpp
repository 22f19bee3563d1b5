/*
 * Saves report lines with CRLF endings through `writeFileSafely` and reads files up to a byte
 * limit. The bool wrappers copy a failure message into an optional error string. `splitLines`
 * breaks text on CRLF, a lone LF or a lone CR.
 */
#include "TextFile.h"

#include "platform/FileReplace.h"

namespace zelvor {

FileResult saveLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    // Every line ends in CRLF, the last one included. An empty vector writes an empty file.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return writeFileSafely(file, bytes);
}

bool writeBytes(const std::filesystem::path& file, std::string_view bytes, std::string* error)
{
    const FileResult result = writeFileSafely(file, bytes);
    // `error` may be null, and it is left untouched on success.
    if (error && !result.ok())
        *error = result.message;
    return result.ok();
}

bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error)
{
    const FileResult result = saveLines(file, lines);
    if (error && !result.ok())
        *error = result.message;
    return result.ok();
}

// `maxBytes` is handed to `readFile` unchanged. On failure, nothing is returned and the message
// goes to `error` when it is given.
std::optional<std::string> readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string* error)
{
    ReadResult read = readFile(file, maxBytes);
    if (read.result.ok())
        return std::move(read.bytes);
    if (error)
        *error = read.result.message;
    return std::nullopt;
}

// "a\r\nb\nc" gives "a", "b", "c". A trailing line break adds no empty line, so "a\r\n" gives only
// "a", while "\n\n" gives two empty lines.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // A CR followed by LF counts as one break. A lone CR or LF moves on by one character.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace zelvor
