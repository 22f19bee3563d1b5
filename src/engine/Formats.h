#pragma once

#include "engine/Results.h"
#include "engine/SearchRecord.h"
#include "engine/TermSlot.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

// Every text the program makes from its results: the fixed-layout lines of the lists, the report and the matrices
// file, and the texts of the counters and panels. Numbers are decimal, left-aligned and filled with spaces. Texts
// are Windows-1252; the windows and the command line only convert them.

// `value` in decimal, filled with spaces to `width`; a longer number is cut to its first `width` digits.
std::string leftAligned(int value, int width);
// `text` cut to `width` characters, then filled with `fill` up to `width`.
std::string fitted(std::string_view text, size_t width, char fill = ' ');
// `text` filled with `fill` up to `width`; a longer text is kept whole.
std::string paddedTo(std::string_view text, size_t width, char fill);
std::string trimmed(std::string_view text);

// "Dir" or "Inv".
const char* passTag(bool reverse);

// The hit list line of a primary hit: "Dir.  Mtz..12    Ini..3456     Dst..7  ".
std::string hitLine(bool reverse, int hitNumber, int start, int skip);
// The key part of a term record, characters 7-16: "Mtz.." and the matrix number in 4, then a space.
std::string matrixKey(int matrixNumber);
// A term record: tag, ".  ", the 10-character key part, " Ini..", start in 7, " Dst..", step, " ".
std::string termRecord(bool reverse, std::string_view keyPart, int start, int step);

// One location line of `Busca_Libro`: "Matriz .. ", number in 4, " Letra .. ", letter, "   ", location text.
std::string locationLine(int hitNumber, char letter, std::string_view location);
// The same with the letter written out (a glyph of a text's alphabet, in UTF-8 as the location is then).
std::string locationLine(int hitNumber, std::string_view letter, std::string_view location);
// The separator after the location lines of one hit: 48 "-".
std::string locationSeparator();
// A term record's line (termRecord with its matrix key).
std::string termRecordLine(const TermRecord& record);
// The start and step part of a term record's line, from "Ini.." on, as the matrix window describes a matrix.
std::string recordPositionText(const TermRecord& record);

// "....c-nr MOISES.............. Coincidencias.. 12"
std::string primaryHistoryLine(std::string_view tag, std::string_view typedTerm, int hits);
// "mc -c-nr TIERRA................ Coincidencias.. 3"
std::string secondaryHistoryLine(std::string_view code, std::string_view typedTerm, int matrices);
// "pc -d-nr FECHA .0305 .......... Coincidencias.. 7"
std::string dateHistoryLine(std::string_view code, std::string_view date, int matrices);
// ".....B-2 " and the legend of the first slot taken back.
std::string takeBackHistoryLine(int command, std::string_view legend);
// The history line of an entry, in the layout of its kind.
std::string historyLine(const HistoryEntry& entry);

// `Salvar_Datos`'s line: "01", "SI"/"NO", term in 20, form in 20, date in 4, the rule index, the distance index
// in two digits, the direction and type indexes, "N". 54 characters.
std::string searchRecordLine(const SearchRecord& record);

// The legend of slot `k` (PBuscarEsp): the term and, once the search has ended, its tag ("MOISES (c-nr)") or, for a
// secondary slot, its code after two spaces ("TIERRA  (mc -c-nr)"), even when the term is empty (a refused year).
// Empty for a free slot.
std::string slotLegend(const TermSlot& slot, int k);
// A count as the counters show it: decimal, or empty when there is none.
std::string countText(std::optional<int> count);
// A count as a slot saved it: its first four characters.
std::string savedCountText(std::optional<int> count);
// PHebraSN: "Si", "No", or "----" before any search.
const char* strandModeText(StrandMode mode);
// PFIn: "--------------------", "Procesando" or "Fin Proceso".
const char* statusText(RunStatus status);
// PRBuscar: "CASA / Primera Coincidencia / 10000 / Completa / Normal", or empty.
std::string summaryText(const std::optional<SearchSummary>& summary);

} // namespace zelvor
