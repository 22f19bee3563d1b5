// Feeds arbitrary bytes to the matrices file reader: splitting and checking every input, whatever its size,
// and, for files that pass the check and are short enough to replay quickly, replaying them step by step on a
// small strand as the window and zelvor-cli do. It must never crash nor read out of bounds, and a file the check
// lets through must replay as the program itself would: no search refused for a short form, and no record
// written back with a byte the term entry or a transformation could not have made.

#include "engine/Transform.h"
#include "files/MatricesFile.h"
#include "files/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool recordsAreSound(const zelvor::SearchModel& model)
{
    for (const zelvor::SearchRecord& record : model.searchRecords()) {
        if (!zelvor::isEntryText(record.typedTerm) || !zelvor::isFormText(record.searchForm))
            return false;
        if (record.dateSearch() && !zelvor::acceptedYear(record.date))
            return false;
    }
    return true;
}

} // namespace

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
    model.clearForReplay();
    for (const zelvor::ReplayStep& step : zelvor::replaySteps(lines)) {
        if (!zelvor::checkReplayStep(model, step).valid)
            break;
        if (zelvor::replayStep(model, step, nullptr).rejected || !recordsAreSound(model))
            std::abort();
    }
    // The whole replay stops where the steps did.
    zelvor::SearchModel whole;
    whole.setStrandText(strand);
    const zelvor::ReplayReport report = zelvor::replayMatricesFile(whole, zelvor::replaySteps(lines), nullptr);
    if (whole.searchRecords() != model.searchRecords() || (!report.stop.valid && report.stop.lineNumber < 1))
        std::abort();
    return 0;
}
