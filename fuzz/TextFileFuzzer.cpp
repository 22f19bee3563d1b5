// Feeds arbitrary bytes to the text file reader. It must never crash nor read out of bounds; a file it accepts must
// pass the check every text passes and come back the same through the writer and the reader; and every line the fast
// verse-line path accepts must be JSON that the general parser reads to the same fields.

#include "texts/TextCheck.h"
#include "texts/TextReader.h"
#include "texts/TextWriter.h"
#include "texts/VerseLine.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkFastPath(std::string_view line)
{
    zelvor::VerseLineView fields;
    if (!zelvor::readCanonicalVerseLine(line, fields))
        return;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception&) {
        std::abort();
    }
    if (parsed["libro"] != std::string(fields.book) || parsed["capitulo"] != fields.chapter ||
        parsed["versiculo"] != fields.verse || parsed["letras"] != std::string(fields.letters) ||
        parsed["texto"] != std::string(fields.text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        checkFastPath(bytes.substr(start, end - start));
        start = end + 1;
    }
    const zelvor::TextOutcome outcome = zelvor::readTextFile(bytes);
    if (!outcome.ok()) {
        if (outcome.message.empty() || !outcome.text.letters.empty() || !outcome.text.verses.empty())
            std::abort();
        return 0;
    }
    if (zelvor::checkText(outcome.text))
        std::abort();
    const zelvor::TextOutcome again = zelvor::readTextFile(zelvor::textFileBytes(outcome.text));
    if (!again.ok() || !(again.text == outcome.text))
        std::abort();
    return 0;
}
