/*
 * Picks the text a run uses: first a name from the catalogue of program and user texts, then a
 * path to a text file. The result holds a loaded text, or a name alone for the corpus file, or a
 * message when nothing matches or loading fails.
 */
#include "CliText.h"

#include "cli/ShownText.h"
#include "platform/DataFolder.h"
#include "texts/TextCatalogue.h"
#include "texts/TextFiles.h"

#include <optional>

namespace zelvor::cli {

namespace {

ChosenText loadFile(const std::filesystem::path& file)
{
    TextOutcome outcome = loadTextFile(file);
    if (!outcome.ok())
        return {nullptr, {}, shownArgument(outcome.message) + "."};
    std::string name = outcome.text.about.name;
    return {std::make_shared<const Text>(std::move(outcome.text)), std::move(name), {}};
}

std::string namesOf(const TextCatalogue& catalogue)
{
    std::string names;
    for (const TextChoice& text : catalogue.texts)
        names += (names.empty() ? "«" : ", «") + text.name + "»";
    return names;
}

} // namespace

ChosenText chooseText(const std::string& wanted, const std::filesystem::path& programFolder)
{
    const TextCatalogue catalogue = listTexts(programFolder, userTextsFolder());
    if (const std::optional<TextChoice> found = findText(catalogue, wanted)) {
        if (found->corpusFile())
            return {nullptr, found->name, {}};
        return loadFile(found->file);
    }
    // The error_code overload makes an unreadable path count as "not a file" instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(wanted, error))
        return loadFile(wanted);
    return {nullptr,
            {},
            "No hay ningún texto «" + shownArgument(wanted) + "»: ni es uno de los textos (" + namesOf(catalogue) +
                ") ni un fichero de texto."};
}

} // namespace zelvor::cli
