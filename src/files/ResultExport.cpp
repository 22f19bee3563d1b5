/*
 * Turns the model's results into ExportTables for hits, term records, letter locations and
 * history, then serializes them as CSV or JSON. `ShownTerms` decides how terms and letters are
 * written: as the glyphs of the strand's alphabet when there is one, otherwise as the Windows-1252
 * bytes converted to UTF-8. `exportText` writes one table for CSV. For JSON it writes each named
 * kind once, in a fixed order, and merges the term records of several items through `namedSlots`.
 * `exportFormatOf` maps a file extension to a format.
 */
#include "ResultExport.h"

#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/GlyphTexts.h"
#include "engine/Locations.h"
#include "engine/SearchModel.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace zelvor {

namespace {

ExportValue text(std::string_view cp1252)
{
    // Every text cell leaves here as UTF-8, whatever the source encoding.
    return cp1252ToUtf8(cp1252);
}

ExportValue number(int value)
{
    // Integers are widened to long long for ExportValue.
    return static_cast<long long>(value);
}

ExportValue scoreCell(std::optional<double> score)
{
    // A default ExportValue is an empty cell, which is what a missing score writes.
    ExportValue cell;
    if (score)
        cell = *score;
    return cell;
}

ExportValue passName(bool reverse)
{
    return std::string(reverse ? "inversa" : "directa");
}

// libro, capitulo, versiculo of a letter, or three empty cells. A text's book names come from the text (UTF-8).
void appendLocation(std::vector<ExportValue>& row, const Strand& strand, const std::optional<VerseLocation>& location)
{
    if (!location) {
        // Three empty cells keep the row as wide as the header's libro, capitulo and versiculo
        // columns.
        row.insert(row.end(), 3, ExportValue{});
        return;
    }
    const Text* source = strand.source();
    const auto book = static_cast<size_t>(location->book);
    // A text's own book name is used only when the index is inside its book list. The corpus file
    // (no source) and out-of-range indexes fall back to the strand's Windows-1252 name, converted.
    row.push_back(source && book < source->books.size() ? ExportValue(source->books[book].name)
                                                        : text(strand.bookName(location->book)));
    row.push_back(number(location->chapter));
    row.push_back(number(location->verse));
}

// The texts of the search's terms, forms and letters: on a text, as its alphabet's glyphs (GlyphTexts.h); on the
// corpus file, its own characters.
class ShownTerms
{
public:
    // `m_alphabet` is null on the corpus file, and each method then falls back to `text()`.
    explicit ShownTerms(const SearchModel& model) : m_alphabet(model.resultsStrand().alphabet()) {}

    // A term as typed, a year, or a slot's legend.
    ExportValue term(std::string_view typed) const
    {
        return m_alphabet ? ExportValue(termGlyphs(typed, *m_alphabet)) : text(typed);
    }
    // A search form, or letters of the strand.
    ExportValue letters(std::string_view bytes) const
    {
        return m_alphabet ? ExportValue(m_alphabet->glyphsOfBytes(bytes)) : text(bytes);
    }
    ExportValue historyLine(const HistoryEntry& entry) const
    {
        return m_alphabet ? ExportValue(historyLineGlyphs(entry, *m_alphabet)) : text(zelvor::historyLine(entry));
    }

private:
    const Alphabet* m_alphabet;
};

ExportTable hitsTable(const SearchModel& model, const ExportOptions& options)
{
    // The score column is added to the header here and to each row below, so the header and the
    // rows keep the same width.
    ExportTable table{"coincidencias", {"numero", "pasada", "inicio", "salto", "libro", "capitulo", "versiculo"}, {}};
    if (options.score)
        table.columns.push_back("puntuacion");
    // `matrices()` holds 0-based indexes into `primaryHits`, so numero is index + 1: matrix 0 is
    // hit 1.
    for (int matrix : model.matrices()) {
        const Hit& hit = model.primaryHits()[static_cast<size_t>(matrix)];
        std::vector<ExportValue> row{number(matrix + 1), passName(hit.reverse), number(hit.start), number(hit.skip)};
        appendLocation(row, model.resultsStrand(), locateLetter(model.resultsStrand(), hit.start, true));
        if (options.score)
            row.push_back(scoreCell(options.score(matrix)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

void appendRecords(ExportTable& table, const SearchModel& model, int slot)
{
    // The legend and form are computed once per slot and repeated on every record row. A slot with
    // an empty term list adds no rows.
    const ShownTerms shown(model);
    const ExportValue legend = shown.term(slotLegend(model.slot(slot), slot));
    const ExportValue form = shown.letters(model.slot(slot).form);
    for (const TermRecord& record : model.termList(slot))
        table.rows.push_back({number(slot), legend, form, number(record.matrixKey), passName(record.reverse),
                              number(record.start), number(record.step)});
}

ExportTable recordsTable(const SearchModel& model, const std::vector<int>& slots)
{
    ExportTable table{"registros", {"casilla", "leyenda", "forma", "matriz", "pasada", "inicio", "salto"}, {}};
    // Slots are appended in the order given, so the rows are grouped slot by slot.
    for (int slot : slots)
        appendRecords(table, model, slot);
    return table;
}

ExportTable locationsTable(const SearchModel& model)
{
    ExportTable table{"ubicaciones", {"numero", "indice", "letra", "libro", "capitulo", "versiculo"}, {}};
    const ShownTerms shown(model);
    const std::string& term = model.primaryForm();
    // A reverse pass lists the term's letters in reverse order.
    const std::string reversed(term.rbegin(), term.rend());
    // Hits are counted over every primary hit, starting at 1, so numero matches the hit number in
    // coincidencias.
    int hitNumber = 0;
    for (const Hit& hit : model.primaryHits()) {
        ++hitNumber;
        const std::string& searched = hit.reverse ? reversed : term;
        for (size_t k = 0; k < searched.size(); ++k) {
            // Each letter lies k skips from the start. With start 100, skip 5 and k = 2, the
            // position is 110.
            const int position = hit.start + static_cast<int>(k) * hit.skip;
            std::vector<ExportValue> row{number(hitNumber), number(static_cast<int>(k) + 1),
                                         shown.letters(std::string_view(&searched[k], 1))};
            appendLocation(row, model.resultsStrand(), locateLetter(model.resultsStrand(), position, k == 0));
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

const char* kindName(HistoryEntry::Kind kind)
{
    // TakeBack leaves the switch, and it and any value not listed get "borrado".
    switch (kind) {
    case HistoryEntry::Kind::Primary:
        return "primaria";
    case HistoryEntry::Kind::Secondary:
        return "secundaria";
    case HistoryEntry::Kind::Date:
        return "fecha";
    case HistoryEntry::Kind::TakeBack:
        break;
    }
    return "borrado";
}

std::string settingsCode(const HistoryEntry& entry)
{
    switch (entry.kind) {
    case HistoryEntry::Kind::Primary:
        return searchTag(entry.direction, entry.type);
    case HistoryEntry::Kind::Secondary:
    case HistoryEntry::Kind::Date:
        return secondaryCode(entry.rule, entry.direction, entry.type);
    case HistoryEntry::Kind::TakeBack:
        break;
    }
    // A take-back's code carries its count, so a count of 2 gives "B-2".
    return "B-" + std::to_string(entry.count);
}

ExportTable historyTable(const SearchModel& model)
{
    ExportTable table{"historico", {"numero", "clase", "termino", "ajustes", "cantidad", "linea"}, {}};
    const ShownTerms shown(model);
    int lineNumber = 0;
    for (const HistoryEntry& entry : model.history()) {
        const bool takeBack = entry.kind == HistoryEntry::Kind::TakeBack;
        // A take-back leaves cantidad empty, because its count is already in ajustes.
        table.rows.push_back({number(++lineNumber), std::string(kindName(entry.kind)), shown.term(entry.term),
                              text(settingsCode(entry)), takeBack ? ExportValue{} : number(entry.count),
                              shown.historyLine(entry)});
    }
    return table;
}

std::vector<int> slotsOf(const ExportItem& item)
{
    // Slot 0 expands to every slot from 1 to kSlotCount; any other slot stays a single slot.
    assert(item.slot >= 0 && item.slot <= kSlotCount);
    if (item.slot != 0)
        return {item.slot};
    std::vector<int> all;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        all.push_back(slot);
    return all;
}

// The term lists the items name, in the order named, each once.
std::vector<int> namedSlots(const std::vector<ExportItem>& items)
{
    // Items of other lists are skipped. For example, items for slot 3 and then slot 0 give 3, 1,
    // 2, 4 … 10.
    std::vector<int> slots;
    for (const ExportItem& item : items) {
        if (item.list != ExportList::TermRecords)
            continue;
        for (int slot : slotsOf(item)) {
            if (std::find(slots.begin(), slots.end(), slot) == slots.end())
                slots.push_back(slot);
        }
    }
    return slots;
}

bool names(const std::vector<ExportItem>& items, ExportList list)
{
    // True when any item names `list`.
    return std::any_of(items.begin(), items.end(), [list](const ExportItem& item) { return item.list == list; });
}

} // namespace

ExportTable exportTable(const SearchModel& model, const ExportItem& item, const ExportOptions& options)
{
    // History, and any value not listed, fall through to `historyTable` after the switch.
    switch (item.list) {
    case ExportList::Hits:
        return hitsTable(model, options);
    case ExportList::TermRecords:
        return recordsTable(model, slotsOf(item));
    case ExportList::Locations:
        return locationsTable(model);
    case ExportList::History:
        break;
    }
    return historyTable(model);
}

std::vector<ExportItem> allExportItems()
{
    return {{ExportList::Hits}, {ExportList::TermRecords}, {ExportList::Locations}, {ExportList::History}};
}

std::string exportText(const SearchModel& model, ExportFormat format, const std::vector<ExportItem>& items,
                       const ExportOptions& options)
{
    assert(!items.empty());
    // CSV uses only the first item. The Spanish convention is chosen only for CsvSpanish.
    if (format != ExportFormat::Json) {
        assert(items.size() == 1);
        return csvText(exportTable(model, items.front(), options),
                       format == ExportFormat::CsvSpanish ? CsvConvention::Spanish : CsvConvention::Standard);
    }
    // The tables always come in the order hits, records, locations, history, whatever the order of
    // `items`, and each kind appears once even if it is named several times.
    std::vector<ExportTable> tables;
    if (names(items, ExportList::Hits))
        tables.push_back(hitsTable(model, options));
    if (names(items, ExportList::TermRecords))
        tables.push_back(recordsTable(model, namedSlots(items)));
    if (names(items, ExportList::Locations))
        tables.push_back(locationsTable(model));
    if (names(items, ExportList::History))
        tables.push_back(historyTable(model));
    return jsonText(tables);
}

std::optional<ExportFormat> exportFormatOf(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // The extension is lowercased byte by byte, with `tolower` given an unsigned char. So ".CSV"
    // gives Csv, no extension gives an empty string and no format, and CsvSpanish is never
    // returned.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".csv")
        return ExportFormat::Csv;
    if (extension == ".json")
        return ExportFormat::Json;
    return std::nullopt;
}

} // namespace zelvor
