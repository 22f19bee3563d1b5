#include "TextFile.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace zelvor {

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& file)
{
    std::random_device device;
    return file.parent_path() / (file.filename().string() + ".tmp" + std::to_string(device() % 1000000));
}

bool writeAll(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

bool writeBytes(const std::filesystem::path& file, std::string_view bytes, std::string* error)
{
    const std::filesystem::path temporary = temporaryBeside(file);
    std::error_code code;
    if (!writeAll(temporary, bytes)) {
        std::filesystem::remove(temporary, code);
        if (error)
            *error = "no se puede escribir en " + file.parent_path().string();
        return false;
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        if (error)
            *error = code.message();
        return false;
    }
    return true;
}

bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error)
{
    size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return writeBytes(file, bytes, error);
}

std::optional<std::string> readBytes(const std::filesystem::path& file)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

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
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace zelvor
