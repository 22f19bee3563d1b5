// Feeds arbitrary bytes to the importers of files: as OSIS XML (Hebrew, written and read forms), as a
// Michigan-Claremont book and as simple text (Spanish). None may crash or read out of bounds; whatever one accepts
// must pass the check every text passes and come back the same through the text file.

#include "texts/MichiganClaremontImport.h"
#include "texts/OsisImport.h"
#include "texts/SimpleImport.h"
#include "texts/TextCheck.h"
#include "texts/TextReader.h"
#include "texts/TextWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkImported(const zelvor::TextOutcome& outcome)
{
    if (!outcome.ok()) {
        if (outcome.message.empty() || !outcome.text.letters.empty())
            std::abort();
        return;
    }
    if (zelvor::checkText(outcome.text))
        std::abort();
    const zelvor::TextOutcome read = zelvor::readTextFile(zelvor::textFileBytes(outcome.text));
    if (!read.ok() || !(read.text == outcome.text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<zelvor::SourceFile> files = {{"fuzz", std::string(reinterpret_cast<const char*>(data), size)}};
    zelvor::ImportOptions options;
    options.about.name = "fuzz";
    options.language = "he";
    checkImported(zelvor::importOsis(files, options));
    options.qere = true;
    checkImported(zelvor::importOsis(files, options));
    options.qere = false;
    options.books = {"Gen"};
    checkImported(zelvor::importMichiganClaremont(files, options));
    options.books.clear();
    options.language = "es";
    checkImported(zelvor::importSimple(files, options));
    return 0;
}
