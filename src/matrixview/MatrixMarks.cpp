#include "MatrixMarks.h"

#include "Formats.h"
#include "Matrix.h"

#include <charconv>
#include <optional>

namespace zelvor {

namespace {

std::string part(const std::string& line, size_t first, size_t last)
{
    return first <= line.size() ? line.substr(first - 1, last - first + 1) : std::string();
}

std::optional<int> number(const std::string& text)
{
    const std::string digits = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

char characterAt(const std::string& matrix, int cell)
{
    return cell >= 1 && cell <= static_cast<int>(matrix.size()) ? matrix[static_cast<size_t>(cell - 1)] : ' ';
}

// The deepest secondary term with results, or 1.
int deepestFoundTerm(const SearchModel& model)
{
    for (int k = kSlotCount; k >= 2; --k) {
        if (model.slot(k).occupied())
            return k;
    }
    return 1;
}

// The deepest term list holding a line, or 0.
int deepestFilledList(const SearchModel& model)
{
    for (int k = kSlotCount; k >= 2; --k) {
        if (!model.termList(k).empty())
            return k;
    }
    return 0;
}

void addTermMarkers(std::vector<Marker>& markers, int term, const std::string& record, const SearchModel& model,
                    const std::string& matrix)
{
    const std::optional<int> start = number(part(record, 23, 29));
    const std::optional<int> step = number(part(record, 36, 42));
    if (!start || !step)
        return;
    // The legend shows a term's letters only when it found something; without them only its first letter is placed.
    const TermSlot& slot = model.slot(term);
    const int letters = std::max<int>(1, slot.occupied() ? static_cast<int>(trimmed(slot.form).size()) : 0);
    for (int i = 1; i <= std::min(letters, 20); ++i) {
        const int cell = *start + (i - 1) * *step;
        if (cell >= 1 && cell <= kMatrixCells)
            markers.push_back({term, i, cell, characterAt(matrix, cell)});
    }
}

} // namespace

MatrixDescription describeMatrix(const SearchModel& model, int index)
{
    const std::string described = model.termList(deepestFoundTerm(model)).line(index).substr(0, 45);
    MatrixDescription description;
    description.direction = part(described, 1, 4);
    description.number = "Mtz.." + std::to_string(index + 1);
    description.position = part(described, 18, 45);
    description.secondary = model.slot(2).occupied();
    if (description.secondary) {
        const std::string hit = trimmed(part(described, 12, 15));
        const std::string primary = model.termList(1).line(number(hit).value_or(0) - 1).substr(0, 45);
        description.primaryDirection = part(primary, 1, 4);
        description.primaryNumber = "Mtz.." + hit;
        description.primaryPosition = part(primary, 18, 45);
    }
    return description;
}

std::vector<Marker> primaryMarkers(const SearchModel& model, const std::string& matrix)
{
    std::vector<Marker> markers;
    const int length = static_cast<int>(model.slot(1).form.size());
    if (length < 3 || length > 20)
        return markers;
    const int firstRow = primaryFirstRow(length);
    for (int i = 1; i <= length; ++i) {
        const int cell = (firstRow + i - 1) * kMatrixColumns + kCentreColumn + 1;
        markers.push_back({1, i, cell, characterAt(matrix, cell)});
    }
    return markers;
}

std::vector<Marker> secondaryMarkers(const SearchModel& model, int index, const std::string& matrix)
{
    std::vector<Marker> markers;
    const int deepest = deepestFilledList(model);
    if (deepest == 0)
        return markers;
    const std::string key = part(model.termList(deepest).line(index), 7, 17);
    for (int k = kSlotCount; k >= 2; --k) {
        for (const std::string& record : model.termList(k).lines()) {
            if (part(trimmed(record), 7, 17) == key) {
                addTermMarkers(markers, k, record, model, matrix);
                break;
            }
        }
    }
    return markers;
}

} // namespace zelvor
