/*
 * Checks the CSV and JSON exports of a searched model's four lists: hits, term records, locations
 * and history. For each run, every list is exported and read back, CSV through a strict local
 * reader and JSON through nlohmann::json. The result is compared with rows built from the model's
 * own values and shown texts, converted from CP1252 to UTF-8. Further tables pin down how single
 * values are written as CSV fields, under the default and the Spanish convention, and as JSON.
 * Other tests cover the optional score column, which lists a JSON export holds, and how a file
 * name chooses the format.
 */
#include "files/ResultExport.h"
#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/Locations.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "tests/support/SearchedModel.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace zelvor {

namespace {

using Json = nlohmann::json;
using Records = std::vector<std::vector<std::string>>;

// A reader of RFC 4180 text, strict where the exporter must be: every record ends with CR LF, a line break or a
// quote inside a field only in a quoted field, a quote in a quoted field doubled, a closing quote followed by a
// comma or the record's end.
Records readCsv(std::string_view text)
{
    // Reader state: `field` collects the current field, `record` the finished fields of the
    // current record, and `quoted` says whether position i is inside quotes.
    Records records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    size_t i = 0;
    const auto endField = [&] {
        record.push_back(field);
        field.clear();
    };
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote, so both characters are consumed.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                i += 2;
                continue;
            }
            // A lone quote closes the field. Only a comma, a CR or the end of the text may follow
            // it, and anything else is reported as a failure.
            if (c == '"') {
                quoted = false;
                if (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '\r')
                    ADD_FAILURE() << "text after a closing quote at " << i;
            } else {
                // Inside quotes, commas, CR and LF are all field content.
                field += c;
            }
            ++i;
            continue;
        }
        if (c == '"') {
            // A quote opens a quoted field only at the field's start, and the quote itself is not
            // kept.
            EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field at " << i;
            quoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r') {
            // A record ends only at CR LF. The ++i here and the one at the loop's end skip both
            // characters.
            EXPECT_EQ(text.substr(i, 2), "\r\n") << "a record ends with CR LF, at " << i;
            endField();
            records.push_back(std::move(record));
            record.clear();
            ++i;
        } else {
            // Outside quotes, a LF without a CR before it is refused.
            EXPECT_NE(c, '\n') << "a bare line feed at " << i;
            field += c;
        }
        ++i;
    }
    EXPECT_FALSE(quoted) << "an unclosed quote";
    // A last record without its CR LF would be left in `record` or `field`, so both must be empty.
    // An empty text gives no records.
    EXPECT_TRUE(record.empty() && field.empty()) << "the last record lacks its CR LF";
    return records;
}

// A JSON value as its CSV field: text as it is, numbers in decimal, null empty.
std::string csvField(const Json& value)
{
    // A string such as "a,b" comes back as a,b, unquoted, as the reader returns it, and a number
    // such as 0.25 gives "0.25" through dump.
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

std::string utf8(std::string_view cp1252)
{
    // The model's texts are CP1252 and the exports are UTF-8, so every expected text is converted
    // here.
    return cp1252ToUtf8(cp1252);
}

// libro, capitulo and versiculo read back from a location text ("Génesis ....... 0102"), null without location.
void addLocation(Json& row, const std::string& location)
{
    // The location text holds this dash pattern when there is no location, and all three fields
    // are then null.
    if (location == "--------------- ----") {
        row["libro"] = nullptr;
        row["capitulo"] = nullptr;
        row["versiculo"] = nullptr;
        return;
    }
    // The book is the text before the first blank, and chapter and verse are the two-digit pairs
    // at 16 and 18. So "Génesis ....... 0102" gives chapter 1, verse 2.
    row["libro"] = utf8(location.substr(0, location.find(' ')));
    row["capitulo"] = std::stoi(location.substr(16, 2));
    row["versiculo"] = std::stoi(location.substr(18, 2));
}

// What each list must hold, from the model's values and, for the locations, from the location list it shows.
struct Expected
{
    // `columns` gives, in order, both the CSV header and the JSON key order. `rows` holds JSON
    // objects keyed by those names.
    std::vector<std::string> columns;
    Json rows = Json::array();
};

Expected expectedHits(const SearchModel& model)
{
    Expected expected{{"numero", "pasada", "inicio", "salto", "libro", "capitulo", "versiculo"}};
    // matrices() holds 0-based indexes into primaryHits. numero is the index plus 1, so index 0 is
    // exported as 1.
    for (int matrix : model.matrices()) {
        const Hit& hit = model.primaryHits().at(static_cast<size_t>(matrix));
        Json row = {{"numero", matrix + 1},
                    {"pasada", hit.reverse ? "inversa" : "directa"},
                    {"inicio", hit.start},
                    {"salto", hit.skip}};
        // The location is that of hit.start, read back from the location text shown for the
        // results strand.
        addLocation(row, locationText(model.resultsStrand(), hit.start, true));
        expected.rows.push_back(row);
    }
    return expected;
}

Expected expectedRecords(const SearchModel& model)
{
    Expected expected{{"casilla", "leyenda", "forma", "matriz", "pasada", "inicio", "salto"}};
    // Slots are visited in order and empty ones add no rows, so the rows run slot by slot.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        for (const TermRecord& record : model.termList(slot))
            expected.rows.push_back({{"casilla", slot},
                                     {"leyenda", utf8(slotLegend(model.slot(slot), slot))},
                                     {"forma", utf8(model.slot(slot).form)},
                                     {"matriz", record.matrixKey},
                                     {"pasada", record.reverse ? "inversa" : "directa"},
                                     {"inicio", record.start},
                                     {"salto", record.step}});
    }
    return expected;
}

// The location lines: "Matriz .. 1    Letra .. e   Génesis ....... 0101", a 48-dash line after each hit.
Expected expectedLocations(const SearchModel& model)
{
    Expected expected{{"numero", "indice", "letra", "libro", "capitulo", "versiculo"}};
    int letter = 0;
    for (const std::string& line : locationLines(model)) {
        // A line of 48 dashes ends one hit's letters, so indice restarts from 1 for the next hit.
        if (line == std::string(48, '-')) {
            letter = 0;
            continue;
        }
        // numero comes from columns 10-13 and the letter from column 24, and the location starts
        // at column 28. In "Matriz .. 1    Letra .. e" these columns hold "1   " and "e".
        Json row = {
            {"numero", std::stoi(line.substr(10, 4))}, {"indice", ++letter}, {"letra", utf8(line.substr(24, 1))}};
        addLocation(row, line.substr(28));
        expected.rows.push_back(row);
    }
    return expected;
}

Expected expectedHistory(const SearchModel& model)
{
    Expected expected{{"numero", "clase", "termino", "ajustes", "cantidad", "linea"}};
    const std::vector<std::string> lines = historyLines(model);
    for (size_t i = 0; i < model.history().size(); ++i) {
        const HistoryEntry& entry = model.history()[i];
        const std::string& line = lines[i];
        // numero counts history entries from 1, and linea is the whole shown line. Each kind takes
        // ajustes from its own slice of that line.
        Json row = {{"numero", i + 1}, {"termino", utf8(entry.term)}, {"cantidad", entry.count}, {"linea", utf8(line)}};
        switch (entry.kind) {
        case HistoryEntry::Kind::Primary:
            row["clase"] = "primaria";
            row["ajustes"] = line.substr(4, 4);
            break;
        case HistoryEntry::Kind::Secondary:
            row["clase"] = "secundaria";
            row["ajustes"] = line.substr(0, 8);
            break;
        case HistoryEntry::Kind::Date:
            row["clase"] = "fecha";
            row["ajustes"] = line.substr(0, 8);
            break;
        case HistoryEntry::Kind::TakeBack:
            row["clase"] = "borrado";
            row["ajustes"] = line.substr(5, 3);
            // A take-back row has no count, so cantidad is null.
            row["cantidad"] = nullptr;
            break;
        }
        expected.rows.push_back(row);
    }
    return expected;
}

struct ListCase
{
    ExportList list;
    const char* key;
    Expected (*expected)(const SearchModel&);
};

// Each list, with the JSON key it is exported under and the builder of its expected rows.
const ListCase kLists[] = {{ExportList::Hits, "coincidencias", expectedHits},
                           {ExportList::TermRecords, "registros", expectedRecords},
                           {ExportList::Locations, "ubicaciones", expectedLocations},
                           {ExportList::History, "historico", expectedHistory}};

void expectCsvHolds(const std::string& csv, const Expected& expected)
{
    const Records records = readCsv(csv);
    // One header record plus one per expected row. A missing or extra row stops the test here.
    ASSERT_EQ(records.size(), expected.rows.size() + 1);
    EXPECT_EQ(records[0], expected.columns);
    for (size_t r = 0; r < expected.rows.size(); ++r) {
        std::vector<std::string> fields;
        for (const std::string& column : expected.columns)
            fields.push_back(csvField(expected.rows[r].at(column)));
        ASSERT_EQ(records[r + 1], fields) << "row " << r + 1;
    }
}

// --- The runs ---------------------------------------------------------------------------------------------------

// Each term narrows the matrices: 748, 671, 635, 611.
SearchModel withSecondaryTerms()
{
    return fixtures::searchedModel({"DEFG", "HGFE", "ABCD"});
}

// Back to the 671 matrices of the first secondary term.
SearchModel afterATakeBack()
{
    SearchModel model = withSecondaryTerms();
    model.takeBack(2);
    return model;
}

// A secondary search for a year, as a matrices file can replay one: its history line has a kind of its own.
SearchModel withAYearSearch()
{
    // setDate followed by runSecondary gives a date search, whose history entry has Kind::Date.
    SearchModel model = fixtures::searchedModel({"DEFG"});
    model.setDate("0102");
    model.runSecondary(nullptr);
    return model;
}

// Letters outside ASCII in the term, the legend, the letters searched and the locations.
SearchModel withEnye()
{
    SearchModel model;
    // The strand letters include a byte outside ASCII, so both terms hold it, and so do their
    // legends, forms and the letters in the locations.
    model.setStrandText(fixtures::randomStrand(60, 3,
                                               "a\xF1"
                                               "bc"));
    model.setDistanceIndex(distanceIndex(20));
    model.setTypedTerm("A\xD1"
                       "A");
    model.runPrimary(false, nullptr);
    model.setTypedTerm("\xD1"
                       "AB");
    model.runSecondary(nullptr);
    return model;
}

SearchModel withoutHits()
{
    SearchModel model;
    // The guard test below checks that this run has no hits: its hits CSV is the header alone.
    model.setStrandText(fixtures::randomStrand(20, 7, "abc"));
    model.setTypedTerm("XYZ");
    model.runPrimary(false, nullptr);
    return model;
}

struct RunCase
{
    const char* name;
    std::function<SearchModel()> run;
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExportRunTest : public ::testing::TestWithParam<RunCase>
{};

TEST_P(ExportRunTest, CsvOfEachListReadsBackToTheModelsValues)
{
    // The run is built afresh for each test from its function.
    const SearchModel model = GetParam().run();
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.key);
        // One list per export, so each CSV holds a single table.
        expectCsvHolds(exportText(model, ExportFormat::Csv, {{list.list}}), list.expected(model));
    }
}

TEST_P(ExportRunTest, JsonOfAllListsReadsBackToTheModelsValues)
{
    const SearchModel model = GetParam().run();
    // allExportItems names every list, so the object must hold all four keys.
    const Json parsed = Json::parse(exportText(model, ExportFormat::Json, allExportItems()));
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed.size(), 4u);
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.key);
        const Expected expected = list.expected(model);
        ASSERT_TRUE(parsed.contains(list.key));
        // This comparison ignores key order, because Json keeps its keys sorted. The ordered_json
        // parse below keeps the file's order so that order can be checked.
        EXPECT_EQ(parsed[list.key], expected.rows);
        // Fields come in the order of the columns, as in the CSV header.
        const auto ordered = nlohmann::ordered_json::parse(exportText(model, ExportFormat::Json, {{list.list}}));
        for (const auto& row : ordered[list.key]) {
            std::vector<std::string> keys;
            for (const auto& field : row.items())
                keys.push_back(field.key());
            ASSERT_EQ(keys, expected.columns);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ExportRunTest,
                         ::testing::Values(RunCase{"PrimaryOnly", [] { return fixtures::searchedModel(); }},
                                           RunCase{"WithSecondaryTerms", withSecondaryTerms},
                                           RunCase{"AfterATakeBack", afterATakeBack},
                                           RunCase{"WithAYearSearch", withAYearSearch}, RunCase{"WithEnye", withEnye},
                                           RunCase{"WithoutHits", withoutHits}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(ResultExport, TheRunsShowWhatTheyAreMeantTo)
{
    // Guards the fixtures: the secondary terms narrow the matrices, the take-back widens them again and leaves
    // its line, the ñ shows.
    const SearchModel secondary = withSecondaryTerms();
    EXPECT_LT(secondary.matrices().size(), secondary.primaryHits().size());
    EXPECT_TRUE(secondary.slot(4).occupied());
    const SearchModel takenBack = afterATakeBack();
    EXPECT_EQ(takenBack.history().back().kind, HistoryEntry::Kind::TakeBack);
    EXPECT_GT(takenBack.matrices().size(), secondary.matrices().size());
    EXPECT_LT(takenBack.matrices().size(), takenBack.primaryHits().size());
    EXPECT_TRUE(takenBack.termList(3).empty());
    EXPECT_EQ(withAYearSearch().history().back().kind, HistoryEntry::Kind::Date);
    const std::string csv = exportText(withEnye(), ExportFormat::Csv, {{ExportList::TermRecords}});
    // The non-ASCII letters of legend and form must appear as UTF-8 in the term records CSV.
    EXPECT_NE(csv.find(",A\xC3\x91"
                       "A (c-nr),a\xC3\xB1"
                       "a,"),
              std::string::npos);
    EXPECT_NE(csv.find(",\xC3\x91"
                       "AB  (mc -c-nr),\xC3\xB1"
                       "ab,"),
              std::string::npos);
    // With no matrices, the hits CSV is the header alone, still ended by CR LF.
    EXPECT_EQ(exportText(withoutHits(), ExportFormat::Csv, {{ExportList::Hits}}),
              "numero,pasada,inicio,salto,libro,capitulo,versiculo\r\n");
}

TEST(ResultExport, TheScoreColumnTakesTheCallersValuePerMatrix)
{
    const SearchModel model = withSecondaryTerms();
    ExportOptions options;
    std::vector<int> asked;
    // Records each matrix the callback is asked for. Every matrix index divisible by 3, 0
    // included, gets no score, and the others get a quarter of their index, so 4 gives 1.0.
    options.score = [&asked](int matrix) -> std::optional<double> {
        asked.push_back(matrix);
        if (matrix % 3 == 0)
            return std::nullopt;
        return matrix * 0.25;
    };
    const Records records = readCsv(exportText(model, ExportFormat::Csv, {{ExportList::Hits}}, options));
    ASSERT_EQ(records.size(), model.matrices().size() + 1);
    EXPECT_EQ(records[0].back(), "puntuacion");
    // The callback is asked once per matrix, in the order of matrices().
    EXPECT_EQ(asked, model.matrices());
    const Json json = Json::parse(exportText(model, ExportFormat::Json, {{ExportList::Hits}}, options));
    for (size_t i = 0; i < model.matrices().size(); ++i) {
        const int matrix = model.matrices()[i];
        const Json& score = json["coincidencias"][i]["puntuacion"];
        if (matrix % 3 == 0) {
            // A missing score is an empty CSV field and a JSON null.
            EXPECT_EQ(records[i + 1].back(), "");
            EXPECT_TRUE(score.is_null());
        } else {
            EXPECT_EQ(std::stod(records[i + 1].back()), matrix * 0.25);
            EXPECT_TRUE(score.is_number());
            EXPECT_EQ(score.get<double>(), matrix * 0.25);
        }
    }
    // Without a score there is no such column.
    EXPECT_EQ(readCsv(exportText(model, ExportFormat::Csv, {{ExportList::Hits}}))[0].size(), 7u);
}

TEST(ResultExport, JsonHoldsTheNamedListsOnlyAndEachTermListOnce)
{
    const SearchModel model = withSecondaryTerms();
    const Json json = Json::parse(exportText(model, ExportFormat::Json,
                                             {{ExportList::History},
                                              {ExportList::TermRecords, 3},
                                              {ExportList::TermRecords, 1},
                                              {ExportList::TermRecords, 3}}));
    // Only the named lists appear. Slot 3's records are written once although asked for twice, and
    // request order is kept, slot 3 before slot 1.
    EXPECT_EQ(json.size(), 2u);
    EXPECT_TRUE(json.contains("historico"));
    const Json& records = json["registros"];
    ASSERT_EQ(records.size(), model.termList(3).size() + model.termList(1).size());
    EXPECT_EQ(records.front()["casilla"], 3);
    EXPECT_EQ(records.back()["casilla"], 1);
}

// --- CSV fields -------------------------------------------------------------------------------------------------

struct FieldCase
{
    const char* name;
    ExportValue value;
    std::string field; // as written
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvFieldTest : public ::testing::TestWithParam<FieldCase>
{};

TEST_P(CsvFieldTest, IsWrittenAndReadBack)
{
    const FieldCase& c = GetParam();
    // Table "t" with columns a and b and one row: the value under test, then "fin" to show where
    // that field ends.
    const ExportTable table{"t", {"a", "b"}, {{c.value, std::string("fin")}}};
    const std::string csv = csvText(table);
    // The whole text must match, so a field is quoted only when it has to be.
    EXPECT_EQ(csv, "a,b\r\n" + c.field + ",fin\r\n");
    const Records records = readCsv(csv);
    ASSERT_EQ(records.size(), 2u);
    // Only text values are read back. Numbers and empty cells are checked by their written form
    // alone.
    if (const auto* text = std::get_if<std::string>(&c.value)) {
        EXPECT_EQ(records[1][0], *text);
    }
    EXPECT_EQ(records[1][1], "fin");
}

// A field is quoted when it holds a comma, a quote (doubled inside), a CR, a LF or a CR LF.
// Leading and trailing blanks stay unquoted, a whole real drops its fraction, and NaN and infinity
// become empty fields.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvFieldTest,
    ::testing::Values(FieldCase{"Plain", std::string("Dir"), "Dir"}, FieldCase{"Comma", std::string("a,b"), "\"a,b\""},
                      FieldCase{"Quotes", std::string("di \"hola\""), "\"di \"\"hola\"\"\""},
                      FieldCase{"OnlyAQuote", std::string("\""), "\"\"\"\""},
                      FieldCase{"CrLf", std::string("uno\r\ndos"), "\"uno\r\ndos\""},
                      FieldCase{"BareLf", std::string("uno\ndos"), "\"uno\ndos\""},
                      FieldCase{"BareCr", std::string("uno\r"), "\"uno\r\""},
                      FieldCase{"Enye",
                                std::string("\xC3\x91"
                                            "and\xC3\xBA"),
                                "\xC3\x91"
                                "and\xC3\xBA"},
                      FieldCase{"AccentedBooksAndComma", std::string("\xC3\x89xodo, Lev\xC3\xADtico"),
                                "\"\xC3\x89xodo, Lev\xC3\xADtico\""},
                      FieldCase{"SpacesKept", std::string("  (mc -c-nr) "), "  (mc -c-nr) "},
                      FieldCase{"EmptyText", std::string(), ""}, FieldCase{"EmptyCell", ExportValue{}, ""},
                      FieldCase{"Negative", -12LL, "-12"}, FieldCase{"Large", 595042LL, "595042"},
                      FieldCase{"Real", 0.1, "0.1"}, FieldCase{"WholeReal", 3.0, "3"},
                      FieldCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""},
                      FieldCase{"Infinite", std::numeric_limits<double>::infinity(), ""}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// For a spreadsheet set to Spanish: semicolons between fields, a decimal comma, a byte-order mark first.
class SpanishCsvFieldTest : public ::testing::TestWithParam<FieldCase>
{};

TEST_P(SpanishCsvFieldTest, UsesSemicolonsAndADecimalComma)
{
    const FieldCase& c = GetParam();
    const ExportTable table{"t", {"a", "b"}, {{c.value, std::string("fin")}}};
    // The byte-order mark comes once, before the header.
    EXPECT_EQ(csvText(table, CsvConvention::Spanish), "\xEF\xBB\xBF"
                                                      "a;b\r\n" +
                                                          c.field + ";fin\r\n");
}

// With a semicolon separator, commas in text need no quotes and points in text stay as they are.
// Only real numbers get the decimal comma, with the exponent kept, so 1.5e-07 gives "1,5e-07".
INSTANTIATE_TEST_SUITE_P(Table, SpanishCsvFieldTest,
                         ::testing::Values(FieldCase{"Real", 0.1, "0,1"}, FieldCase{"Small", 1.5e-07, "1,5e-07"},
                                           FieldCase{"WholeReal", 3.0, "3"}, FieldCase{"Large", 595042LL, "595042"},
                                           FieldCase{"CommaInTextIsPlain", std::string("\xC3\x89xodo, 1"),
                                                     "\xC3\x89xodo, 1"},
                                           FieldCase{"PointInTextStays", std::string("Mtz..12"), "Mtz..12"},
                                           FieldCase{"SemicolonIsQuoted", std::string("a;b"), "\"a;b\""},
                                           FieldCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""}),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(ResultExport, JsonKeepsTextsAndNumbersApart)
{
    const ExportTable table{
        "t",
        {"texto", "entero", "real", "nada", "raro"},
        {{std::string("\"a\",\nb \xC3\x91"), 42LL, 0.5, ExportValue{}, std::numeric_limits<double>::infinity()}}};
    // "vacia", a table with no rows, is exported too, as an empty array.
    const std::string text = jsonText({table, ExportTable{"vacia", {"x"}, {}}});
    const Json json = Json::parse(text);
    EXPECT_EQ(json["t"][0]["texto"], "\"a\",\nb \xC3\x91");
    EXPECT_TRUE(json["t"][0]["entero"].is_number_integer());
    EXPECT_EQ(json["t"][0]["real"], 0.5);
    EXPECT_TRUE(json["t"][0]["nada"].is_null());
    // Infinity, which JSON cannot hold, becomes null like the empty cell.
    EXPECT_TRUE(json["t"][0]["raro"].is_null());
    EXPECT_EQ(json["vacia"], Json::array());
    // UTF-8 stays as it is, unescaped, and the file ends with a line break.
    EXPECT_NE(text.find("\xC3\x91"), std::string::npos);
    EXPECT_TRUE(text.ends_with("}\n"));
    // With no tables, the text is an empty object.
    EXPECT_EQ(Json::parse(jsonText({})), Json::object());
}

struct FormatCase
{
    const char* file;
    std::optional<ExportFormat> format;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.file;
}

class ExportFormatOfTest : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(ExportFormatOfTest, FollowsTheExtension)
{
    // The extension decides, in any letter case. A name that is only "csv", a further extension
    // after ".csv", or ".csv" on a folder gives no format.
    EXPECT_EQ(exportFormatOf(GetParam().file), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Table, ExportFormatOfTest,
                         ::testing::Values(FormatCase{"a.csv", ExportFormat::Csv},
                                           FormatCase{"/tmp/B.CSV", ExportFormat::Csv},
                                           FormatCase{"c.json", ExportFormat::Json},
                                           FormatCase{"d.Json", ExportFormat::Json}, FormatCase{"e.txt", std::nullopt},
                                           FormatCase{"csv", std::nullopt}, FormatCase{"f.csv.bak", std::nullopt},
                                           FormatCase{"carpeta.csv/g", std::nullopt}));

} // namespace

} // namespace zelvor
