/*
 * Prints the text forms of --mostrar, one line each. printShown dispatches each output kind to one
 * printer. Each printer picks its rendering by whether the results strand has an alphabet. With
 * one, terms, forms and letters become that alphabet's glyphs and the lines are already UTF-8.
 * Without one (the corpus file), the lines are CP-1252 and are converted. The statistics kinds
 * print nothing here.
 */
#include "ShownLists.h"

#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/GlyphTexts.h"
#include "engine/Matrix.h"
#include "engine/ResultTexts.h"
#include "files/MatricesFile.h"

#include <cassert>

namespace zelvor::cli {

namespace {

// Converts each CP-1252 line; printUtf8Lines writes lines as they are. Passing UTF-8 lines here
// would encode them twice.
void printLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << cp1252ToUtf8(line) << '\n';
}

void printUtf8Lines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

// The strand's letters as a person reads them: a text's glyphs, the corpus file's own characters.
std::string shownLetters(const Alphabet* alphabet, std::string_view bytes)
{
    return alphabet ? alphabet->glyphsOfBytes(bytes) : cp1252ToUtf8(bytes);
}

// A text's rows in strand order, as Unicode writes right-to-left scripts: a terminal that knows them shows each row's
// first letter at its right, as the matrix window does.
void printMatrix(std::ostream& out, const SearchModel& model, int number)
{
    // `number` counts from 1, matrixText from 0. Only the upper bound is asserted.
    assert(number <= static_cast<int>(model.matrices().size()));
    const Alphabet* alphabet = model.resultsStrand().alphabet();
    const std::string matrix = model.matrixText(number - 1);
    // Cuts the matrix text into rows of kMatrixColumns bytes each. A text two and a half rows long
    // gives two full rows and a half row, since substr stops at the end.
    for (size_t row = 0; row * kMatrixColumns < matrix.size(); ++row)
        out << shownLetters(alphabet, std::string_view(matrix).substr(row * kMatrixColumns, kMatrixColumns)) << '\n';
}

void printSummary(std::ostream& out, const SearchModel& model)
{
    const Alphabet* alphabet = model.resultsStrand().alphabet();
    // Slots are numbered 1 to kSlotCount. A slot whose legend is empty is skipped. Each line holds
    // the legend, the form and the count, separated by tabs.
    for (int k = 1; k <= kSlotCount; ++k) {
        const TermSlot& slot = model.slot(k);
        const std::string legend = slotLegend(slot, k);
        if (legend.empty())
            continue;
        out << (alphabet ? termGlyphs(legend, *alphabet) : cp1252ToUtf8(legend)) << '\t'
            << shownLetters(alphabet, slot.form) << '\t' << countText(slot.count) << '\n';
    }
}

void printHistory(std::ostream& out, const SearchModel& model)
{
    const Alphabet* alphabet = model.resultsStrand().alphabet();
    // The corpus file takes the CP-1252 history lines; a text renders each entry with its
    // alphabet's glyphs.
    if (!alphabet)
        return printLines(out, historyLines(model));
    for (const HistoryEntry& entry : model.history())
        out << historyLineGlyphs(entry, *alphabet) << '\n';
}

void printLocations(std::ostream& out, const SearchModel& model)
{
    // A text's location lines are already UTF-8; the corpus file's lines go through the CP-1252
    // conversion.
    if (model.resultsStrand().alphabet())
        return printUtf8Lines(out, locationLinesGlyphs(model));
    printLines(out, locationLines(model));
}

} // namespace

void printShown(std::ostream& out, const SearchModel& model, const Output& output)
{
    switch (output.kind) {
    case Output::Kind::Lista:
        return printLines(out, hitListLines(model));
    case Output::Kind::Registros:
        return printLines(out, termListLines(model, output.index));
    case Output::Kind::Matriz:
        return printMatrix(out, model, output.index);
    case Output::Kind::Ubicaciones:
        return printLocations(out, model);
    case Output::Kind::Historico:
        return printHistory(out, model);
    case Output::Kind::Amtz:
        return printLines(out, matricesFileLines(model));
    case Output::Kind::Resumen:
        return printSummary(out, model);
    case Output::Kind::Estadistica:
    case Output::Kind::Proximidad:
        break; // statistics: CliStatistics prints them
    }
}

} // namespace zelvor::cli
