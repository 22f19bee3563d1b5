/*
 * Builds a MatrixPicture for matrix `index` from the search model and the window's view settings.
 * fillCells writes the matrix letters, overlays every term's markers and derives the red frame's
 * rows. fillLegend and fillDescription fill the legend column and the description rows, and
 * buildMatrixPicture adds the counters, score, footer and fonts. Byte text from the engine becomes
 * QString through TermGlyphs with the results strand's alphabet, or through Cp1252Text.
 */
#include "MatrixPictureBuilder.h"

#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "controls/TermGlyphs.h"
#include "engine/Formats.h"
#include "engine/SearchModel.h"
#include "matrixview/MatrixMarks.h"
#include "matrixview/MatrixScoreBox.h"
#include "stats/RunStatistics.h"

#include <algorithm>

namespace {

QString oneCharacter(char character, const zelvor::Alphabet* alphabet)
{
    return TermGlyphs::ofBytes(std::string_view(&character, 1), alphabet);
}

// The letters of the matrix text, then the marks of every term over them; markers stack by term number, so a later
// term's mark is the one seen in a shared cell.
void fillCells(MatrixPicture& picture, const zelvor::SearchModel& model, int index, const std::string& matrix)
{
    const zelvor::Alphabet* alphabet = model.resultsStrand().alphabet();
    // Cells past the end of a short text keep an empty letter, which MatrixPage leaves blank.
    for (int cell = 1; cell <= MatrixPicture::kCells && cell <= static_cast<int>(matrix.size()); ++cell)
        picture.cells[static_cast<size_t>(cell - 1)].letter =
            oneCharacter(matrix[static_cast<size_t>(cell - 1)], alphabet);
    const std::vector<zelvor::Marker> primary = zelvor::primaryMarkers(model, matrix);
    std::vector<zelvor::Marker> markers = zelvor::secondaryMarkers(model, index, matrix);
    // Primary markers go first so that, after the stable sort by term, lower terms are applied
    // before higher ones. Each later marker overwrites the whole cell, letter included, so a cell
    // marked by terms 1 and 3 ends with term 3's colour.
    markers.insert(markers.begin(), primary.begin(), primary.end());
    std::stable_sort(markers.begin(), markers.end(),
                     [](const zelvor::Marker& a, const zelvor::Marker& b) { return a.term < b.term; });
    for (const zelvor::Marker& marker : markers)
        picture.cells[static_cast<size_t>(marker.cell - 1)] = {oneCharacter(marker.character, alphabet),
                                                               Colours::termColour(marker.term)};
    if (!primary.empty()) {
        // Rows count from 0. front and back are the first and last letters, since primaryMarkers
        // lists them top to bottom. For example, cell 561 is row 560 / 56 = 10.
        picture.frameFirstRow = (primary.front().cell - 1) / MatrixPicture::kColumns;
        picture.frameLastRow = (primary.back().cell - 1) / MatrixPicture::kColumns;
    }
}

void fillLegend(MatrixPicture& picture, const zelvor::SearchModel& model)
{
    const zelvor::Alphabet* alphabet = model.resultsStrand().alphabet();
    for (int k = 1; k <= MatrixPicture::kTerms; ++k) {
        const zelvor::TermSlot& slot = model.slot(k);
        // Term 1 always has a legend line and letters; other terms only when their slot is
        // occupied. Colour and count are set for every row.
        const bool shown = k == 1 || slot.occupied();
        picture.legend[static_cast<size_t>(k - 1)] = {
            Colours::termColour(k),
            shown ? TermGlyphs::lineWithTerm(zelvor::slotLegend(slot, k), slot.term, alphabet) : QString(),
            shown ? TermGlyphs::ofBytes(slot.form, alphabet) : QString(),
            Cp1252Text::toQt(zelvor::countText(slot.count))};
    }
}

void fillDescription(MatrixPicture& picture, const zelvor::SearchModel& model, int index)
{
    const zelvor::MatrixDescription description = zelvor::describeMatrix(model, index);
    picture.shown = {Cp1252Text::toQt(description.direction), Cp1252Text::toQt(description.number),
                     Cp1252Text::toQt(description.position)};
    // Uses the same test as describeMatrix's secondary flag, so primary is set exactly when the
    // second row has fields.
    if (model.slot(2).occupied())
        picture.primary = MatrixPicture::Description{Cp1252Text::toQt(description.primaryDirection),
                                                     Cp1252Text::toQt(description.primaryNumber),
                                                     Cp1252Text::toQt(description.primaryPosition)};
    // Always set, though MatrixPage draws it only when primary is empty.
    picture.primaryLabel = QStringLiteral("--------- Matriz B\u00fasqueda Primaria ---------");
}

QString scoreText(const zelvor::SearchModel& model, const std::string& matrix)
{
    // With no secondary terms no scorer runs, and the box text comes from nullopt.
    if (zelvor::secondaryTerms(model).empty())
        return MatrixScoreBox::text(std::nullopt);
    const zelvor::ProximityResult scored = zelvor::runProximityScorer(model).score(matrix);
    // Any status other than Scored gives the same text as having no score.
    return MatrixScoreBox::text(scored.status == zelvor::ProximityStatus::Scored ? std::optional(scored.proximity)
                                                                                 : std::nullopt);
}

} // namespace

MatrixPicture buildMatrixPicture(const zelvor::SearchModel& model, int index, const MatrixPictureView& view)
{
    MatrixPicture picture;
    const std::string matrix = model.matrixText(index);
    fillCells(picture, model, index, matrix);
    picture.whiteBackground = view.whiteBackground;
    const zelvor::Text* text = model.resultsStrand().source();
    // A strand without a source text is drawn left to right.
    picture.rightToLeft = text && text->about.direction == zelvor::WritingDirection::RightToLeft;
    fillLegend(picture, model);
    fillDescription(picture, model, index);

    const zelvor::SearchCounts& panels = model.counts();
    picture.matrixNumber = QString::number(index + 1);
    // The total is the count of matrices in the list, and the number beside it is 1-based.
    picture.matrixTotal = QString::number(model.matrices().size());
    picture.cursorCell = QString::number(view.cursorCell);
    picture.directHits = QString::number(panels.direct);
    picture.inverseHits = QString::number(panels.reverse);
    picture.strandJoined =
        QStringLiteral("Primaria Hebra Unida .. ") + Cp1252Text::toQt(zelvor::strandModeText(panels.strandMode));
    picture.score = scoreText(model, matrix);

    picture.footer = view.footer;
    picture.logo = view.logo;
    // Only the grid font follows the alphabet; the label and footer fonts are fixed bold sizes.
    picture.font = TermGlyphs::fontFor(ProgramFonts::msSansSerif(), model.resultsStrand().alphabet());
    picture.labelFont = ProgramFonts::msSansSerif(11, true);
    picture.footerFont = ProgramFonts::msSansSerif(13, true);
    return picture;
}
