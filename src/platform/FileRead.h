#pragma once

#include "platform/FileResult.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zelvor {

struct ReadResult
{
    FileResult result;
    std::string bytes; // the whole file when result is Ok
};

// Reads a whole regular file of at most `maxBytes` bytes. A larger file is refused from its size before any of it
// is read; a folder, device, fifo or socket is refused without blocking on it. On Windows the file is opened so
// that other programs may go on reading, writing and replacing it meanwhile.
ReadResult readFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

} // namespace zelvor
