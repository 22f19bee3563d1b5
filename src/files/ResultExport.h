#pragma once

#include "files/ExportTable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

class SearchModel;

// The results of a run as data for spreadsheets and scripts, taken from the model's values (never from the
// display texts). Texts are converted from Windows-1252 to UTF-8; field names are Spanish. On a text other than the
// corpus file, terms, legends, forms and letters are written as the glyphs of its alphabet (GlyphTexts.h: "תורה",
// not the transliteration "TWRH" the entry and the matrices file keep), and books, chapters and verses come from the
// text's own index (libro is the book's Spanish name, as for the corpus file).
//
// coincidencias: the hits whose matrices make up the current matrix list, in its order (every hit of the primary
//     search until a secondary search narrows the list): numero (the hit number), pasada ("directa" or
//     "inversa"), inicio (start position), salto (skip), and libro (the book's name), capitulo, versiculo of the
//     letter at the start position, empty when it has no location; with a score, also puntuacion.
// registros: the records of the term lists, slot after slot: casilla (the slot, 1 the primary term, 2..10 the
//     secondary terms), leyenda and forma (the slot's legend and letters searched), matriz (the number of the hit
//     whose matrix it is), pasada, inicio and salto (strand position and skip in slot 1; cell 1..1400 and step in
//     cells in slots 2..10).
// ubicaciones: for every hit of the primary search, every letter of the term as searched in its pass: numero (the
//     hit number), indice (1 for the first letter), letra, libro, capitulo, versiculo (empty without location).
// historico: the history lines: numero (1 for the first), clase ("primaria", "secundaria", "fecha" or
//     "borrado"), termino (as typed; the year of a date search; for a take-back, the legend of the first slot it
//     freed), ajustes (the search's tag or code as the line shows it, "c-nr", "mc -c-nr"; "B-2" for a
//     take-back), cantidad (the hits or matrices found; empty for a take-back) and linea (the line as shown).

enum class ExportList
{
    Hits,        // coincidencias
    TermRecords, // registros
    Locations,   // ubicaciones
    History      // historico
};

// One list to export; for the term records, `slot` 1..10 names one term list and 0 takes all ten.
struct ExportItem
{
    ExportList list = ExportList::Hits;
    int slot = 0;
    bool operator==(const ExportItem&) const = default;
};

// A score per matrix, which the caller computes (e.g. the proximity of the terms' letters in it). The matrix is
// named as a MatrixList names it: the 0-based index of its primary hit. Nothing leaves the cell empty.
using MatrixScore = std::function<std::optional<double>(int matrix)>;

struct ExportOptions
{
    MatrixScore score; // when set, the hits table ends with a "puntuacion" column
};

enum class ExportFormat
{
    Csv,        // RFC 4180: commas, decimal point
    CsvSpanish, // for a spreadsheet set to Spanish: semicolons, decimal comma (CsvConvention::Spanish)
    Json
};

// The table of one list. `item.slot` must be 0..10.
ExportTable exportTable(const SearchModel& model, const ExportItem& item, const ExportOptions& options = {});

// The four lists, all term lists included.
std::vector<ExportItem> allExportItems();

// The bytes of an export. CSV (either convention) holds exactly one list: precondition, `items` has exactly one
// element. JSON holds one object with one array per kind of list named, in the order coincidencias, registros,
// ubicaciones, historico; the term records of several items share the "registros" array, slot by slot in the order
// named, each slot once. Precondition: `items` is not empty.
std::string exportText(const SearchModel& model, ExportFormat format, const std::vector<ExportItem>& items,
                       const ExportOptions& options = {});

// The format a file's extension asks for: ".csv" (Csv) or ".json", in any case. Nothing for any other extension.
std::optional<ExportFormat> exportFormatOf(const std::filesystem::path& file);

} // namespace zelvor
