#pragma once

#include <string>
#include <variant>
#include <vector>

namespace zelvor {

// One cell of an exported table: empty, a whole number, a real number or a UTF-8 text.
using ExportValue = std::variant<std::monostate, long long, double, std::string>;

// A list of results as a table of values, ready to be written as CSV or JSON.
struct ExportTable
{
    std::string name;                 // the table's key in a JSON export, e.g. "coincidencias"
    std::vector<std::string> columns; // the field names, in order
    std::vector<std::vector<ExportValue>> rows;
};

// The table as CSV (RFC 4180): a header row with the column names, then one record per row, CR LF after each.
// A field holding a comma, a double quote, CR or LF is quoted, its quotes doubled. Empty cells are empty fields;
// numbers are plain decimals with a point, whatever the locale (reals in their shortest exact form; a real that
// is not finite is written empty). The text is UTF-8, as the cells are.
std::string csvText(const ExportTable& table);

// The tables as one JSON object with one array per table, under the table's name; each row is an object with
// the columns as keys, in column order, one row per line. Empty cells are null, numbers plain JSON numbers (a
// real that is not finite is null). Precondition: the tables' names differ.
std::string jsonText(const std::vector<ExportTable>& tables);

} // namespace zelvor
