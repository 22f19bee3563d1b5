// Feeds arbitrary bytes to the matrices file reader: splitting, checking and, for files that pass the check,
// replaying on a small strand. It must never crash nor read out of bounds.

#include "MatricesFile.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = zelvor::splitLines(bytes);
    if (lines.size() > 12 || !zelvor::checkMatricesFile(lines).valid)
        return 0;
    static const std::string strand = "0101abcabcdefabc0102aabbccddeeffabcabc0101cbacbafedcba0102abcdef";
    zelvor::SearchModel model;
    model.setStrandText(strand);
    zelvor::replayMatricesFile(model, lines, nullptr);
    return 0;
}
