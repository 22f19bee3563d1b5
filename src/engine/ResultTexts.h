#pragma once

#include "engine/SearchModel.h"

#include <string>
#include <vector>

namespace zelvor {

// The model's lists as the windows, the report, the matrices file and the command line show them, made from the
// model's values by the layouts of Formats.h (Windows-1252).

// ListBuscar: hit lines after a primary search, term records otherwise; from row `firstRow` on.
std::vector<std::string> hitListLines(const SearchModel& model, size_t firstRow = 0);
// MMatriz01..MMatriz10: the records of term `slot` (1..10).
std::vector<std::string> termListLines(const SearchModel& model, int slot);
// MBusca_Libro: for every primary hit, one location line per letter of the term as searched in its pass, then the
// 48-dash separator.
std::vector<std::string> locationLines(const SearchModel& model);
// MBusquedas.
std::vector<std::string> historyLines(const SearchModel& model);
// RSalvaCarga: the lines of the matrices file.
std::vector<std::string> searchRecordLines(const SearchModel& model);

} // namespace zelvor
