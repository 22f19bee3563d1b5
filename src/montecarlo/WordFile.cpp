/*
 * Locates the word file beside the program and reads it whole, in binary mode, so its bytes arrive
 * unchanged.
 */
#include "WordFile.h"

#include <fstream>
#include <iterator>

namespace zelvor {

std::filesystem::path wordFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Datos" / "Palabras.Toh";
}

std::optional<std::string> readWordFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read error gives nothing, while reaching the end of the file does not, so an empty file
    // yields an empty string.
    if (in.bad())
        return std::nullopt;
    return text;
}

} // namespace zelvor
