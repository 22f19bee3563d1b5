/*
 * Turns the model's lists into display lines, one entry at a time, using the functions of
 * Formats.h and Locations.h; each function only reads the model and returns a new vector.
 */
#include "ResultTexts.h"

#include "engine/Formats.h"
#include "engine/Locations.h"

namespace zelvor {

std::vector<std::string> hitListLines(const SearchModel& model, size_t firstRow)
{
    const std::vector<TermRecord>& rows = model.hitList();
    std::vector<std::string> lines;
    for (size_t i = firstRow; i < rows.size(); ++i) {
        const TermRecord& row = rows[i];
        // The model answers once per call which layout applies, so all rows share one layout; a
        // firstRow at or past the end gives no lines.
        lines.push_back(model.hitListShowsHits() ? hitLine(row.reverse, row.matrixKey, row.start, row.step)
                                                 : termRecordLine(row));
    }
    return lines;
}

std::vector<std::string> termListLines(const SearchModel& model, int slot)
{
    std::vector<std::string> lines;
    lines.reserve(model.termList(slot).size());
    for (const TermRecord& record : model.termList(slot))
        lines.push_back(termRecordLine(record));
    return lines;
}

std::vector<std::string> locationLines(const SearchModel& model)
{
    const std::string& term = model.primaryForm();
    const std::string reversed(term.rbegin(), term.rend());
    std::vector<std::string> lines;
    lines.reserve(model.primaryHits().size() * (term.size() + 1));
    int number = 0;
    for (const Hit& hit : model.primaryHits())
        Busca_Libro(lines, model.resultsStrand(), ++number, hit.start, hit.skip, hit.reverse ? reversed : term);
    return lines;
}

std::vector<std::string> historyLines(const SearchModel& model)
{
    std::vector<std::string> lines;
    lines.reserve(model.history().size());
    for (const HistoryEntry& entry : model.history())
        lines.push_back(historyLine(entry));
    return lines;
}

std::vector<std::string> searchRecordLines(const SearchModel& model)
{
    std::vector<std::string> lines;
    lines.reserve(model.searchRecords().size());
    for (const SearchRecord& record : model.searchRecords())
        lines.push_back(searchRecordLine(record));
    return lines;
}

} // namespace zelvor
