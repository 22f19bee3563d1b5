/*
 * Runs the command-line tool through `cli` with argument lists and checks its exit code, standard
 * output, standard error and the files it writes. Table-driven suites cover three groups of cases.
 * Refused arguments must end with code 2 and a single `zelvor-cli: ` line. Each `--mostrar` list
 * must give matching text, CSV, Spanish CSV and JSON output, with the export file equal to stdout.
 * Corpus and replay cases first write their bytes into the `CliFiles` fixture's folder. File tests
 * count that folder's entries to prove a refused run wrote nothing. One test rebuilds the expected
 * hits with `SearchModel` and `primarySearchReference` and compares them line by line.
 */
#include "engine/PrimarySearch.h"
#include "engine/SearchModel.h"
#include "engine/Strand.h"
#include "files/TextFile.h"
#include "tests/cli/CliDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

namespace zelvor::cli {

// Each parameter is the whole argument list given to `cli`; the empty vector covers a run with no
// arguments at all.
class BadInputTest : public ::testing::TestWithParam<std::vector<std::string>>
{};

TEST_P(BadInputTest, GivesOneSpanishMessageAndExitCodeTwo)
{
    // A refusal must leave stdout empty and give exactly one stderr line with the tool's prefix;
    // the stream operator shows the full stderr when a check fails.
    const CliRun run = cli(GetParam());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("zelvor-cli: ")) << run.err;
}

// The cases cover unknown options, a hyphen or accented capital in the term, a 21-letter term, a
// two-letter term, bad distance values, a missing corpus, option values out of their set, list and
// format combinations that clash, export names without a known extension, and ten `--secundaria`
// terms after the primary. They also cover empty file names and conflicts between `--texto`,
// `--wrr-par`, `--wrr` and the ordinary search options.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputTest,
    ::testing::Values(
        std::vector<std::string>{"--desconocida", "MOISES"}, std::vector<std::string>{"MOI-SES"},
        std::vector<std::string>{"MOISÉS"}, std::vector<std::string>{"ABCDEFGHIJKLMNOPQRSTU"},
        std::vector<std::string>{"--tipo", "sin-voc", "CASA"}, std::vector<std::string>{"AB"},
        std::vector<std::string>{"--distancia", "15", "MOISES"},
        std::vector<std::string>{"--distancia", "mil", "MOISES"},
        std::vector<std::string>{"--corpus", "/no/existe/Biblia.Toh", "MOISES"},
        std::vector<std::string>{"--busqueda", "ambas", "MOISES"}, std::vector<std::string>{"--regla", "xx", "MOISES"},
        std::vector<std::string>{"--mostrar"}, std::vector<std::string>{"--mostrar", "registros:11", "MOISES"},
        std::vector<std::string>{"--mostrar", "todo", "MOISES"}, std::vector<std::string>{},
        std::vector<std::string>{"MOISES", "AARON"}, std::vector<std::string>{"MOISES", "--secundaria", "A-B"},
        std::vector<std::string>{"--borrar", "10", "MOISES"},
        std::vector<std::string>{"--distancia", "100", "--borrar", "1", "MOISES"},
        std::vector<std::string>{"--distancia", "10", "QQQQQ", "--secundaria", "ABC"},
        std::vector<std::string>{"--distancia", "100", "MOISES", "--mostrar", "matriz:100000"},
        std::vector<std::string>{"--formato", "xml", "MOISES"}, std::vector<std::string>{"MOISES", "--formato"},
        std::vector<std::string>{"--formato", "csv", "--mostrar", "lista", "--mostrar", "historico", "MOISES"},
        std::vector<std::string>{"--formato", "json", "--mostrar", "resumen", "MOISES"},
        std::vector<std::string>{"--formato", "csv", "--mostrar", "lista", "--mostrar", "matriz:1", "MOISES"},
        std::vector<std::string>{"--formato", "json", "--mostrar", "amtz", "MOISES"},
        std::vector<std::string>{"--exportar", "r.txt", "--mostrar", "lista", "MOISES"},
        std::vector<std::string>{"--exportar", "r", "MOISES"},
        std::vector<std::string>{"--exportar", "r.csv", "MOISES"},
        std::vector<std::string>{"--exportar", "r.csv", "--mostrar", "resumen", "MOISES"},
        std::vector<std::string>{"--exportar", "r.csv", "--mostrar", "lista", "--mostrar", "ubicaciones", "MOISES"},
        std::vector<std::string>{"MOISES", "--exportar"},
        std::vector<std::string>{"--distancia", "100", "--exportar", "/no/existe/r.json", "MOISES"},
        std::vector<std::string>{"MOISES", "--secundaria", "AAA", "--secundaria", "AAA", "--secundaria",
                                 "AAA",    "--secundaria", "AAA", "--secundaria", "AAA", "--secundaria",
                                 "AAA",    "--secundaria", "AAA", "--secundaria", "AAA", "--secundaria",
                                 "AAA",    "--secundaria", "AAA"},
        // Former bug: an empty file name wrote nothing and the run ended with 0.
        std::vector<std::string>{"MOISES", "--guardar", ""}, std::vector<std::string>{"MOISES", "--informe", ""},
        std::vector<std::string>{"MOISES", "--exportar", ""}, std::vector<std::string>{"MOISES", "--registro", ""},
        std::vector<std::string>{"--corpus", "", "MOISES"}, std::vector<std::string>{"--cargar", ""},
        // A text chosen with --texto, and the word-pair experiment.
        std::vector<std::string>{"--texto", "nada", "TWRH"}, std::vector<std::string>{"--texto", "", "TWRH"},
        std::vector<std::string>{"--texto", "Tora-WLC", "TORA"},
        std::vector<std::string>{"--texto", "Tora-WLC", "TWRH", "--secundaria", "ABC"},
        std::vector<std::string>{"--texto", "Tora-WLC", "--tipo", "sin-voc", "TWRH"},
        std::vector<std::string>{"--texto", "Tora-KJV", "MOISÉS"},
        std::vector<std::string>{"--texto", "Tora-WLC", "--corpus", "Datos/Biblia.Toh", "TWRH"},
        std::vector<std::string>{"--wrr-par", "CDQYHW"}, std::vector<std::string>{"--wrr-par", "AAAAA", "BBBBB", "X"},
        std::vector<std::string>{"--wrr-par", "AAAAA", "BBBBB", "--distancia", "100"},
        std::vector<std::string>{"--wrr-par", "AAAAA", "BBBBB", "--wrr", "p.tsv"},
        std::vector<std::string>{"--wrr", "p.tsv", "--permutaciones", "10"},
        std::vector<std::string>{"--wrr-par", "AAAAA", "BBBBB", "--permutaciones", "10", "--semilla", "1"},
        std::vector<std::string>{"--permutaciones", "10", "MOISES"},
        std::vector<std::string>{"--texto", "Tora-WLC", "--wrr-par", "CDQYHW", "MOSES"},
        std::vector<std::string>{"--texto", "Tora-WLC", "--wrr", "/no/existe/p.tsv"}));

TEST(Cli, ListsTheHitsOfBothPassesInTheSearchOrder)
{
    // A distance of 1000 on MOISES gives enough hits in both passes for the order check at the end
    // to mean something.
    const CliRun run = cli({"MOISES", "--distancia", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SearchModel model;
    ASSERT_EQ(model.loadCorpusFile(testFolder() / "Datos" / "Biblia.Toh"), CorpusStatus::Loaded);
    // The reference result is built on the same corpus file with the lowercase form, the same
    // distance and `Direction::Completa`, so its hit order is the order the tool must print.
    const PrimaryResult expected =
        primarySearchReference({model.strand().text(), "moises", 1000, Direction::Completa}, nullptr);
    const std::vector<std::string> printed = lines(run.out);
    // Both counts must match first, so that the loop below compares every printed line.
    ASSERT_EQ(printed.size(), expected.hits.size());
    for (size_t i = 0; i < printed.size(); ++i) {
        const Hit& hit = expected.hits[i];
        // Each field is padded by appending spaces and cutting to a fixed width: 4 for the match
        // number, 7 for the start. For example, hit 1 starting at 42 with skip 5 gives "Dir.
        // Mtz..1     Ini..42       Dst..5  ".
        EXPECT_EQ(printed[i], std::string(hit.reverse ? "Inv" : "Dir") + ".  Mtz.." +
                                  (std::to_string(i + 1) + "    ").substr(0, 4) + "  Ini.." +
                                  (std::to_string(hit.start) + "       ").substr(0, 7) + "  Dst.." +
                                  std::to_string(hit.skip) + "  ");
    }
    // A first line that is direct and a last line that is reverse show the direct pass is printed
    // before the reverse one.
    EXPECT_TRUE(printed.front().starts_with("Dir"));
    EXPECT_TRUE(printed.back().starts_with("Inv"));
}

TEST(Cli, PrintsWhatIsAskedInTheOrderGivenInUtf8)
{
    // A lowercase "ñ" is accepted here, while the capital "É" in MOISÉS is refused in the
    // bad-input table. The four `--mostrar` items must come out in the order given.
    const CliRun run = cli({"niño", "--distancia", "1000", "--secundaria", "AARON", "--mostrar", "resumen", "--mostrar",
                            "amtz", "--mostrar", "matriz:1", "--mostrar", "ubicaciones"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> printed = lines(run.out);
    ASSERT_GT(printed.size(), 30u);
    // The summary shows the term in capitals followed by the form as typed, so NIÑO must arrive as
    // UTF-8 on both sides.
    EXPECT_TRUE(printed[0].starts_with("NIÑO (c-nr)\tniño\t"));
    EXPECT_TRUE(printed[1].starts_with("AARON  (mc -c-nr)\taaron\t"));
    EXPECT_TRUE(printed[2].starts_with("01SINIÑO"));
    EXPECT_EQ(printed[4].size(), 56u);
    EXPECT_TRUE(printed[29].starts_with("Matriz .. ")) << printed[29];
}

TEST(Cli, TakesBackAndAnnouncesTheCapOnStderr)
{
    // DIOS at distance 1000 hits the cap. The run still ends with 0, the notice goes only to
    // stderr, and the summary reports exactly 5000.
    const CliRun capped = cli({"DIOS", "--distancia", "1000", "--mostrar", "resumen"});
    EXPECT_EQ(capped.exitCode, 0);
    EXPECT_EQ(capped.err, "Se Aborta el Proceso ... más de 5.000 Coincidencias.\n");
    EXPECT_EQ(capped.out, "DIOS (c-nr)\tdios\t5000\n");

    // Two secondary terms followed by `--borrar 2` leave one history line for the take-back and
    // keep AARON's record as the last one in `amtz`.
    const CliRun takenBack = cli({"MOISES", "--distancia", "100", "--secundaria", "AARON", "--secundaria", "ISRAEL",
                                  "--borrar", "2", "--mostrar", "historico", "--mostrar", "amtz"});
    ASSERT_EQ(takenBack.exitCode, 0) << takenBack.err;
    const std::vector<std::string> printed = lines(takenBack.out);
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_EQ(printed[3], ".....B-2 ISRAEL  (mc -c-nr)");
    EXPECT_EQ(printed[5], "01SIAARON               aaron               000012720N");
}

TEST_F(CliFiles, SavedSearchesReplayIntoTheSameFile)
{
    // Three searches (MOISES, AARON, ISRAEL) are saved, then loaded and saved again under a second
    // name.
    const CliRun saved = cli({"MOISES", "--distancia", "100", "--secundaria", "AARON", "--secundaria", "ISRAEL",
                              "--guardar", path("a.amtz"), "--mostrar", "resumen"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const CliRun replayed = cli({"--cargar", path("a.amtz"), "--guardar", path("b.amtz"), "--mostrar", "resumen"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // The replay must reproduce the summary and write a byte-identical file: three records of 56
    // bytes, one per search.
    EXPECT_EQ(replayed.out, saved.out);
    const std::optional<std::string> first = readBytes(path("a.amtz"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, readBytes(path("b.amtz")));
    EXPECT_EQ(first->size(), 3u * 56u);
}

TEST_F(CliFiles, WritesTheReport)
{
    const CliRun run = cli({"MOISES", "--distancia", "100", "--secundaria", "AARON", "--informe", path("i.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // `value_or("")` turns a missing report into zero lines, so the size check fails instead of
    // the test throwing.
    const std::vector<std::string> report = splitLines(readBytes(path("i.txt")).value_or(""));
    ASSERT_EQ(report.size(), 57u);
    EXPECT_TRUE(report[15].starts_with("Primaria ........ MOISES (c-nr)"));
    EXPECT_EQ(report[50], "mc -c-nr AARON................. Coincidencias.. 150");
}

TEST_F(CliFiles, RefusesADamagedFileAndWritesNothing)
{
    // The record carries a letter in its numeric field at position 50; the error must name that
    // line and position.
    ASSERT_TRUE(writeLines(path("bad.amtz"), {"01SIMOISES              moises              00001x920N"}, nullptr));
    const CliRun run = cli({"--cargar", path("bad.amtz"), "--guardar", path("out.amtz")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Línea 1: la posición 50 no es una cifra."), std::string::npos) << run.err;
    // The refusal comes before any output file is created.
    EXPECT_FALSE(std::filesystem::exists(path("out.amtz")));
    // The same damaged file is refused when a term is also given, as is a missing file and a
    // primary search that finds nothing combined with `--informe`.
    EXPECT_EQ(cli({"--cargar", path("bad.amtz"), "MOISES"}).exitCode, 2);
    EXPECT_EQ(cli({"--cargar", path("missing.amtz")}).exitCode, 2);
    EXPECT_EQ(cli({"--distancia", "10", "QQQQQ", "--informe", path("i.txt")}).exitCode, 2);
}

// The runs of the format tests: a primary search, a secondary term and a take-back, so that every list holds
// something of each kind.
std::vector<std::string> formatRun(std::vector<std::string> more)
{
    std::vector<std::string> arguments = {"MOISES", "--distancia", "100", "--secundaria", "AARON", "--secundaria",
                                          "ISRAEL", "--borrar",    "2"};
    // The extra options are appended after the base ones, so the same three searches run before
    // every list or format option under test.
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

struct ListCase
{
    const char* item; // of --mostrar
    const char* key;  // its array in a JSON export
    // The first CSV line expected for this list, written with commas; the Spanish variant swaps
    // them for semicolons.
    const char* header;
};

// The fixture gives each case its own folder for the exported files.
class CliFormatTest : public CliFiles, public ::testing::WithParamInterface<ListCase>
{};

TEST_P(CliFormatTest, TextIsUnchangedAndDataIsWhatTheExportWrites)
{
    const ListCase& list = GetParam();
    const CliRun plain = cli(formatRun({"--mostrar", list.item}));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_FALSE(plain.out.empty());
    // An explicit `--formato texto` must print exactly what the default prints.
    EXPECT_EQ(cli(formatRun({"--mostrar", list.item, "--formato", "texto"})).out, plain.out);

    const CliRun csv = cli(formatRun({"--mostrar", list.item, "--formato", "csv", "--exportar", path("r.csv")}));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // CSV lines end in CRLF, and the file written by `--exportar` must hold the very bytes printed
    // on stdout.
    EXPECT_TRUE(csv.out.starts_with(std::string(list.header) + "\r\n")) << csv.out.substr(0, 80);
    EXPECT_EQ(readBytes(path("r.csv")), csv.out);

    // For a Spanish spreadsheet: the same fields, with semicolons, on stdout and in a .csv export alike.
    const CliRun spanish =
        cli(formatRun({"--mostrar", list.item, "--formato", "csv-es", "--exportar", path("es.csv")}));
    ASSERT_EQ(spanish.exitCode, 0) << spanish.err;
    std::string header = list.header;
    // For example, "numero,pasada" becomes "numero;pasada".
    std::replace(header.begin(), header.end(), ',', ';');
    // The Spanish CSV starts with the UTF-8 byte order mark before the header.
    EXPECT_TRUE(spanish.out.starts_with("\xEF\xBB\xBF" + header + "\r\n")) << spanish.out.substr(0, 80);
    EXPECT_EQ(readBytes(path("es.csv")), spanish.out);

    const CliRun json = cli(formatRun({"--formato", "json", "--mostrar", list.item, "--exportar", path("r.json")}));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(readBytes(path("r.json")), json.out);
    // `nlohmann::json::parse` throws on malformed text, which fails the test.
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    // A single `--mostrar` list gives an object with exactly one key, and that key's array must
    // not be empty.
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_FALSE(parsed.at(list.key).empty());
}

// Both register slots appear because the take-back in `formatRun` leaves slots 1 and 2. They share
// the `registros` key and header.
INSTANTIATE_TEST_SUITE_P(
    Lists, CliFormatTest,
    ::testing::Values(ListCase{"lista", "coincidencias",
                               "numero,pasada,inicio,salto,libro,capitulo,versiculo,puntuacion"},
                      ListCase{"registros:1", "registros", "casilla,leyenda,forma,matriz,pasada,inicio,salto"},
                      ListCase{"registros:2", "registros", "casilla,leyenda,forma,matriz,pasada,inicio,salto"},
                      ListCase{"ubicaciones", "ubicaciones", "numero,indice,letra,libro,capitulo,versiculo"},
                      ListCase{"historico", "historico", "numero,clase,termino,ajustes,cantidad,linea"}));

TEST_F(CliFiles, AJsonExportHoldsTheNamedListsOrAllFour)
{
    // Four items are asked for, but the two register lists go into one `registros` array. That
    // gives three keys, in the order asked: slot 2's entries, then slot 1's.
    const CliRun named = cli(formatRun({"--formato", "json", "--mostrar", "historico", "--mostrar", "registros:2",
                                        "--mostrar", "lista", "--mostrar", "registros:1"}));
    ASSERT_EQ(named.exitCode, 0) << named.err;
    const nlohmann::json lists = nlohmann::json::parse(named.out);
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists.at("registros").front().at("casilla"), 2);
    EXPECT_EQ(lists.at("registros").back().at("casilla"), 1);
    // The last history entry is the take-back from `formatRun`.
    EXPECT_EQ(lists.at("historico").back().at("clase"), "borrado");

    // Without a list named, the file holds all four, while the standard output shows what it always shows.
    for (const char* file : {"todo.json", "TODO.JSON"}) {
        const CliRun all = cli(formatRun({"--exportar", path(file), "--mostrar", "resumen"}));
        ASSERT_EQ(all.exitCode, 0) << all.err;
        EXPECT_EQ(all.out, cli(formatRun({"--mostrar", "resumen"})).out);
        // `value_or("null")` makes a missing file parse to null, whose size is 0, so the size
        // check fails instead of the parse throwing.
        const nlohmann::json written = nlohmann::json::parse(readBytes(path(file)).value_or("null"));
        EXPECT_EQ(written.size(), 4u);
        // Without named lists, the register slots appear in ascending order, so slot 2 comes last.
        EXPECT_EQ(written.at("registros").back().at("casilla"), 2);
    }
}

TEST_F(CliFiles, ChecksEveryOptionBeforeWritingAnything)
{
    // Each list mixes valid `--guardar` and `--informe` paths with one bad choice: an `.xml`
    // export, a CSV export with `amtz` shown, or CSV with a matrix shown.
    for (const std::vector<std::string>& arguments :
         {formatRun({"--guardar", path("a.amtz"), "--informe", path("i.txt"), "--exportar", path("x.xml")}),
          formatRun({"--guardar", path("a.amtz"), "--exportar", path("x.csv"), "--mostrar", "amtz"}),
          formatRun({"--guardar", path("a.amtz"), "--exportar", path("x.csv"), "--formato", "csv", "--mostrar", "lista",
                     "--mostrar", "matriz:1"})}) {
        EXPECT_EQ(cli(arguments).exitCode, 2);
        // An empty folder proves that the valid outputs given earlier were not written either.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0);
    }
}

// What the searches must have for --mostrar is checked once they are done, before any file and any output.
TEST_F(CliFiles, RefusesWhatTheSearchesDoNotHaveBeforeWritingAnything)
{
    // Four output files plus two valid lists, so that a late refusal would leave files behind or
    // put text on stdout.
    const std::vector<std::string> everyFile = {"--guardar",  path("a.amtz"), "--informe",  path("i.txt"),
                                                "--exportar", path("x.json"), "--registro", path("r.jsonl"),
                                                "--mostrar",  "lista",        "--mostrar",  "resumen"};
    // Former bug: a matrix the list does not have was refused only after the files were written. The take-back
    // leaves slots 1 and 2.
    for (const char* asked : {"matriz:99999", "matriz:151", "registros:3", "registros:10"}) {
        std::vector<std::string> arguments = formatRun({"--mostrar", asked});
        arguments.insert(arguments.end(), everyFile.begin(), everyFile.end());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0);
    }
    // The message reports how many matrices exist; 151 in the loop above is one past that count.
    EXPECT_EQ(cli(formatRun({"--mostrar", "matriz:99999"})).err,
              "zelvor-cli: No existe la matriz 99999: la lista tiene 150.\n");
    EXPECT_EQ(cli(formatRun({"--mostrar", "registros:3"})).err,
              "zelvor-cli: No existe la lista de registros 3: ninguna búsqueda ocupa la casilla 3.\n");
}

// A term list is there once a search took its slot, even when it found nothing.
TEST(Cli, ShowsTheEmptyListOfATermThatFoundNothing)
{
    // XZXZX finds nothing, yet asking for its slot's list succeeds and prints nothing.
    const CliRun run = cli({"MOISES", "--distancia", "100", "--secundaria", "XZXZX", "--mostrar", "registros:2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

struct CorpusCase
{
    const char* name;
    std::string bytes;
    // Expected exit code; the saved file must exist exactly when this is 0.
    int exitCode;
    const char* message; // in the one line stderr holds; empty: nothing on stderr
};

// GoogleTest uses this overload to print a parameter, so failures show the case name instead of
// raw bytes.
void PrintTo(const CorpusCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliCorpus : public CliFiles, public ::testing::WithParamInterface<CorpusCase>
{};

// The window shows an empty corpus; the command line says so on stderr, and warns of what it searches all the same.
TEST_P(CliCorpus, SaysWhatIsWrongWithTheCorpus)
{
    const CorpusCase& c = GetParam();
    // The bytes are written as given, with no line-ending conversion, so the CR/LF in the last
    // case reaches the corpus as is.
    ASSERT_TRUE(writeBytes(path("corpus.toh"), c.bytes, nullptr));
    const CliRun run = cli({"--corpus", path("corpus.toh"), "ABC", "--distancia", "10", "--guardar", path("a.amtz")});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // `--guardar` must write its file only when the run succeeds.
    EXPECT_EQ(std::filesystem::exists(path("a.amtz")), c.exitCode == 0);
    // An empty message means a clean run with nothing at all on stderr.
    if (std::string(c.message).empty()) {
        EXPECT_EQ(run.err, "");
        return;
    }
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("zelvor-cli: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

// An empty corpus is refused. A corpus without markers or with non-letter characters is still
// searched, and a warning goes to stderr. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, CliCorpus,
    ::testing::Values(CorpusCase{"Sound", "0101abcxyz0102abc", 0, ""}, CorpusCase{"Empty", "", 2, "está vacío"},
                      CorpusCase{"NoMarkers", "xxabcabcxx12", 0, "aviso: el corpus «"},
                      CorpusCase{"ForeignCharacters", "0101abc Abc\r\n", 0, "tiene 4 caracteres que no son letras"}),
    [](const ::testing::TestParamInfo<CorpusCase>& info) { return std::string(info.param.name); });

TEST_F(CliFiles, SaysWhyTheCorpusCannotBeRead)
{
    // Sparse: nothing of it is written, and it is refused from its size.
    std::ofstream(path("grande.toh")).flush();
    // `resize_file` grows the empty file one byte past the limit without writing data, so the
    // refusal must come from the size alone.
    std::filesystem::resize_file(path("grande.toh"), kCorpusFileMaxBytes + 1);
    std::filesystem::create_directory(path("carpeta.toh"));
    for (const auto& [file, reason] :
         {std::pair{path("grande.toh"), "el fichero es demasiado grande (más de 256 MiB)."},
          std::pair{path("carpeta.toh"), "no es un fichero corriente, sino una carpeta."},
          std::pair{path("no-existe.toh"), "el fichero no existe."}}) {
        // Each unreadable corpus ends the run with 2, gives the exact message with the path in «»,
        // and leaves no saved file.
        const CliRun run = cli({"--corpus", file, "ABC", "--guardar", path("a.amtz")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "zelvor-cli: No se puede leer el corpus «" + file + "»: " + reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(path("a.amtz")));
    }
    // A name with control characters is quoted harmlessly.
    const CliRun run = cli({"--corpus", path("\x1B[2J.toh"), "ABC"});
    EXPECT_NE(run.err.find("\\x1B[2J.toh»"), std::string::npos) << run.err;
}

struct ReplayRefusal
{
    const char* name;
    // The whole content of the matrices file that the replay loads.
    std::string bytes; // of the matrices file
    const char* message;
};

void PrintTo(const ReplayRefusal& c, std::ostream* out)
{
    *out << c.name;
}

class CliReplayRefusal : public CliFiles, public ::testing::WithParamInterface<ReplayRefusal>
{};

TEST_P(CliReplayRefusal, EndsTheRunBeforeAnythingIsWrittenOrPrinted)
{
    ASSERT_TRUE(writeBytes(path("f.amtz"), GetParam().bytes, nullptr));
    // `--guardar` and `--mostrar resumen` give the run both a file and stdout text that a late
    // refusal would leave behind.
    const CliRun run = cli({"--cargar", path("f.amtz"), "--guardar", path("out.amtz"), "--mostrar", "resumen"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("out.amtz")));
}

// A well-formed record ending in CRLF; cases prepend or append bytes to it so that only one line
// is at fault.
const std::string kMoisesRecord = "01SIMOISES              moises              000012720N\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CliReplayRefusal,
    ::testing::Values(
        // Former bug: 200 MB of line feeds ended the program with an uncaught allocation failure.
        ReplayRefusal{"TooLarge", std::string((1 << 20) + 1, '\n'),
                      "»: el fichero es demasiado grande (más de 1 MiB)."},
        ReplayRefusal{"ByteOrderMark", "\xEF\xBB\xBF" + kMoisesRecord, "Línea 1: el fichero empieza con la marca"},
        ReplayRefusal{"EscapesInTheTerm", "01SIMOI\x1B[2J             moises              000012720N\r\n",
                      "Línea 1: el término (posiciones 5 a 24) tiene caracteres"},
        ReplayRefusal{"ShortForm", kMoisesRecord + "01SI                    ab                  000012720N\r\n",
                      "Línea 2: la forma a buscar, «ab», tiene menos de 3 caracteres."},
        // Former bug: the secondary searches went on after a primary search without hits, where the program stops.
        ReplayRefusal{"SecondaryAfterNoHit",
                      "01SIQQQQQ               qqqqq               000010010N\r\n" + kMoisesRecord,
                      "Línea 2: no hay coincidencias de una búsqueda primaria"}),
    [](const ::testing::TestParamInfo<ReplayRefusal>& info) { return std::string(info.param.name); });

TEST(Cli, ShowsItsUsage)
{
    const CliRun run = cli({"--ayuda"});
    EXPECT_EQ(run.exitCode, 0);
    // Usage text goes to stdout and the run ends with 0.
    EXPECT_TRUE(run.out.starts_with("Uso: zelvor-cli"));
    // Buttons are named as the user reads them, without the mnemonic's "&" (former bug: "Primaria H&NU").
    EXPECT_NE(run.out.find("(Primaria HNU)"), std::string::npos);
    // No "&" may appear anywhere in the usage text.
    EXPECT_EQ(run.out.find('&'), std::string::npos);
}

TEST(Cli, ShowsTheVersionOfTheAboutWindow)
{
    // The version line must match exactly and nothing may go to stderr.
    const CliRun run = cli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "zelvor-cli (Zelvor) 3.1\n");
    EXPECT_EQ(run.err, "");
}

} // namespace zelvor::cli
