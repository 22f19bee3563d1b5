/*
 * Turns the search model's term records into what the matrix view marks and describes.
 * describeMatrix fills the description rows from the deepest secondary term with results, and from
 * the primary record its matrixKey points to. primaryMarkers places term 1's letters down the
 * centre column. secondaryMarkers takes the record at `index` in the deepest filled list and
 * collects, for its matrixKey, each secondary term's first matching record as per-letter markers.
 * Lookups out of range give a space character or a null record rather than failing.
 */
#include "MatrixMarks.h"

#include "engine/Formats.h"
#include "engine/Matrix.h"

namespace zelvor {

namespace {

char characterAt(const std::string& matrix, int cell)
{
    // Cells are 1-based. A cell past the end of a short matrix text reads as a space.
    return cell >= 1 && cell <= static_cast<int>(matrix.size()) ? matrix[static_cast<size_t>(cell - 1)] : ' ';
}

const TermRecord* recordAt(const SearchModel& model, int term, int index)
{
    const std::vector<TermRecord>& records = model.termList(term);
    return index >= 0 && index < static_cast<int>(records.size()) ? &records[static_cast<size_t>(index)] : nullptr;
}

// The deepest secondary term with results, or 1.
int deepestFoundTerm(const SearchModel& model)
{
    // Scans from the last slot down, so the highest-numbered occupied term wins. Term 1 is never
    // tested and is only the fallback.
    for (int k = kSlotCount; k >= 2; --k) {
        if (model.slot(k).occupied())
            return k;
    }
    return 1;
}

// The deepest term list holding a record, or 0.
int deepestFilledList(const SearchModel& model)
{
    for (int k = kSlotCount; k >= 2; --k) {
        if (!model.termList(k).empty())
            return k;
    }
    return 0;
}

void addTermMarkers(std::vector<Marker>& markers, int term, const TermRecord& record, const SearchModel& model,
                    const std::string& matrix)
{
    // The legend shows a term's letters only when it found something; without them only its first letter is placed.
    const TermSlot& slot = model.slot(term);
    // The marker count is the trimmed form's length, at least 1, and capped at 20 by the loop.
    const int letters = std::max<int>(1, slot.occupied() ? static_cast<int>(trimmed(slot.form).size()) : 0);
    for (int i = 1; i <= std::min(letters, 20); ++i) {
        const int cell = record.start + (i - 1) * record.step;
        // Off-grid letters are skipped without ending the loop. For example, start 100 with step
        // -57 and 4 letters gives cells 100 and 43, while -14 and -71 are dropped.
        if (cell >= 1 && cell <= kMatrixCells)
            markers.push_back({term, i, cell, characterAt(matrix, cell)});
    }
}

} // namespace

MatrixDescription describeMatrix(const SearchModel& model, int index)
{
    MatrixDescription description;
    description.number = "Mtz.." + std::to_string(index + 1);
    description.secondary = model.slot(2).occupied();
    // A null record, from an index past the list's end, leaves direction and position empty.
    const TermRecord* described = recordAt(model, deepestFoundTerm(model), index);
    if (described) {
        description.direction = std::string(passTag(described->reverse)) + ".";
        description.position = recordPositionText(*described);
    }
    if (description.secondary) {
        // Without a record the second row keeps only its label.
        description.primaryNumber = "Mtz.." + (described ? std::to_string(described->matrixKey) : std::string());
        if (const TermRecord* primary = described ? recordAt(model, 1, described->matrixKey - 1) : nullptr) {
            description.primaryDirection = std::string(passTag(primary->reverse)) + ".";
            description.primaryPosition = recordPositionText(*primary);
        }
    }
    return description;
}

std::vector<Marker> primaryMarkers(const SearchModel& model, const std::string& matrix)
{
    std::vector<Marker> markers;
    const int length = static_cast<int>(model.slot(1).form.size());
    // Outside 3..20 letters no marker is made, which also leaves the frame rows unset in the
    // picture builder.
    if (length < 3 || length > 20)
        return markers;
    const int firstRow = primaryFirstRow(length);
    for (int i = 1; i <= length; ++i) {
        // Letter i goes i - 1 rows below firstRow in the centre column. For example, length 5
        // gives firstRow 12 - 2 = 10, so the letters fill rows 10 to 14.
        const int cell = (firstRow + i - 1) * kMatrixColumns + kCentreColumn + 1;
        markers.push_back({1, i, cell, characterAt(matrix, cell)});
    }
    return markers;
}

std::vector<Marker> secondaryMarkers(const SearchModel& model, int index, const std::string& matrix)
{
    std::vector<Marker> markers;
    const int deepest = deepestFilledList(model);
    // The index selects a record from the deepest non-empty list. Its matrixKey then names the
    // primary hit that every term's records are matched against.
    const TermRecord* keyed = deepest == 0 ? nullptr : recordAt(model, deepest, index);
    if (!keyed)
        return markers;
    // Every term's first record for the same primary hit.
    for (int k = kSlotCount; k >= 2; --k) {
        for (const TermRecord& record : model.termList(k)) {
            if (record.matrixKey == keyed->matrixKey) {
                addTermMarkers(markers, k, record, model, matrix);
                // Only each term's first record with that key is marked.
                break;
            }
        }
    }
    return markers;
}

} // namespace zelvor
