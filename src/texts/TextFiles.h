#pragma once

#include "platform/FileResult.h"
#include "texts/TextFileFormat.h"
#include "texts/TextOutcome.h"

#include <cstdint>
#include <filesystem>

namespace zelvor {

// Reads and checks the text file `file` (readTextFile), refusing from its size a file over `maxBytes`. Ok with the
// text; Refused with a Spanish message that names the file and what is wrong where; nothing half loaded.
TextOutcome loadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kTextFileMaxBytes);

// Writes `text`'s file (textFileBytes) to `file` whole or not at all (writeFileSafely). Precondition: checkText
// finds nothing in `text`.
FileResult saveTextFile(const std::filesystem::path& file, const Text& text);

} // namespace zelvor
