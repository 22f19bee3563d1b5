// Feeds arbitrary bytes to the matrices file reader: splitting and checking every input, whatever its size,
// and, for files that pass the check and are short enough to replay quickly, replaying on a small strand. It
// must never crash nor read out of bounds.

#include "MatricesFile.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = zelvor::splitLines(bytes);
    const zelvor::MatricesFileCheck check = zelvor::checkMatricesFile(lines);
    // Replaying runs searches; long files would only repeat them.
    if (!check.valid || lines.size() > 12)
        return 0;
    static const std::string strand = "0101abcabcdefabc0102aabbccddeeffabcabc0101cbacbafedcba0102abcdef";
    zelvor::SearchModel model;
    model.setStrandText(strand);
    zelvor::replayMatricesFile(model, lines, nullptr);
    return 0;
}
