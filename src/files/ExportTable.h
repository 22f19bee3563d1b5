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

// How a CSV file separates its fields and writes its reals.
enum class CsvConvention
{
    // RFC 4180: commas between fields, a decimal point; what scripts and English spreadsheets read.
    Standard,
    // What a spreadsheet set to Spanish reads: semicolons between fields, a decimal comma, and a UTF-8 byte-order
    // mark first so that it takes the accents as UTF-8.
    Spanish
};

// The table as CSV: a header row with the column names, then one record per row, CR LF after each. A field
// holding the separator, a double quote, CR or LF is quoted, its quotes doubled. Empty cells are empty fields;
// numbers are plain decimals whatever the locale, with no thousands separators (reals in their shortest exact
// form, with the convention's decimal mark; a real that is not finite is written empty). The text is UTF-8, as the
// cells are.
std::string csvText(const ExportTable& table, CsvConvention convention = CsvConvention::Standard);

// The tables as one JSON object with one array per table, under the table's name; each row is an object with
// the columns as keys, in column order, one row per line. Empty cells are null, numbers plain JSON numbers (a
// real that is not finite is null). Precondition: the tables' names differ.
std::string jsonText(const std::vector<ExportTable>& tables);

} // namespace zelvor
