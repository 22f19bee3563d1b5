/*
 * Writes ExportTables as CSV or JSON text. CSV gives one record for the header and one per row;
 * the separator and decimal mark follow the convention, and every record ends in CRLF. JSON gives
 * one object keyed by table name, each holding an array of row objects whose keys follow column
 * order, one row per line. Numbers are written without locale, and non-finite reals become empty
 * cells or null.
 */
#include "ExportTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <set>

namespace zelvor {

namespace {

// 32 characters hold the longest long long and the shortest round-trip text of any double.
template <typename Number> std::string decimal(Number value)
{
    // to_chars ignores the locale: the point is always a point, and there are no thousands separators.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

char separatorOf(CsvConvention convention)
{
    return convention == CsvConvention::Spanish ? ';' : ',';
}

std::string realText(double value, CsvConvention convention)
{
    if (!std::isfinite(value))
        return {};
    // The Spanish convention turns 2.5 into "2,5"; its ';' separator keeps the comma from
    // splitting the cell.
    std::string text = decimal(value);
    if (convention == CsvConvention::Spanish)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string csvField(const ExportValue& value, CsvConvention convention)
{
    // Numbers are never quoted: their text never holds the separator of their convention.
    if (const auto* whole = std::get_if<long long>(&value))
        return decimal(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return realText(*real, convention);
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return {};
    // The trailing '\0' ends the set as a C string for find_first_of, so it is not itself searched
    // for.
    const char special[] = {separatorOf(convention), '"', '\r', '\n', '\0'};
    if (text->find_first_of(special) == std::string::npos)
        return *text;
    // Quotes are doubled inside the field: He said "hi" becomes "He said ""hi""".
    std::string quoted = "\"";
    for (char c : *text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void appendRecord(std::string& out, const std::vector<ExportValue>& fields, CsvConvention convention)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += separatorOf(convention);
        out += csvField(fields[i], convention);
    }
    // CRLF follows every record, the last one included.
    out += "\r\n";
}

nlohmann::ordered_json jsonValue(const ExportValue& value)
{
    if (const auto* whole = std::get_if<long long>(&value))
        return *whole;
    if (const auto* real = std::get_if<double>(&value))
        return std::isfinite(*real) ? nlohmann::ordered_json(*real) : nlohmann::ordered_json();
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // A value holding none of the three types becomes null.
    return nullptr;
}

std::string jsonRow(const ExportTable& table, const std::vector<ExportValue>& row)
{
    assert(row.size() == table.columns.size());
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order, so the keys come out in column order.
    for (size_t i = 0; i < row.size(); ++i)
        object[table.columns[i]] = jsonValue(row[i]);
    // The cells are UTF-8 already; a stray byte becomes U+FFFD instead of an exception.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string jsonString(const std::string& text)
{
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string csvText(const ExportTable& table, CsvConvention convention)
{
    // The Spanish convention starts the file with the UTF-8 byte order mark.
    std::string out = convention == CsvConvention::Spanish ? "\xEF\xBB\xBF" : "";
    // Column names go through the same quoting as string cells.
    appendRecord(out, std::vector<ExportValue>(table.columns.begin(), table.columns.end()), convention);
    for (const std::vector<ExportValue>& row : table.rows) {
        assert(row.size() == table.columns.size());
        appendRecord(out, row, convention);
    }
    return out;
}

std::string jsonText(const std::vector<ExportTable>& tables)
{
    std::string out = "{";
    std::set<std::string> names;
    for (size_t t = 0; t < tables.size(); ++t) {
        const ExportTable& table = tables[t];
        // maybe_unused because the assert that reads it vanishes when NDEBUG is defined.
        [[maybe_unused]] const bool unique = names.insert(table.name).second;
        assert(unique);
        out += t == 0 ? "\n  " : ",\n  ";
        out += jsonString(table.name) + ": [";
        for (size_t r = 0; r < table.rows.size(); ++r)
            out += (r == 0 ? "\n    " : ",\n    ") + jsonRow(table, table.rows[r]);
        // A table without rows prints as "name": [] on one line.
        out += table.rows.empty() ? "]" : "\n  ]";
    }
    // No tables gives "{}" and a newline.
    out += tables.empty() ? "}\n" : "\n}\n";
    return out;
}

} // namespace zelvor
