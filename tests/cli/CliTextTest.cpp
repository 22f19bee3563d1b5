// zelvor-cli on a text chosen with --texto (the shipped Hebrew Torah): its terms typed in Hebrew letters or in the
// transliteration, its book, chapter and verse in the data lists, the matrices file that names it, the report,
// the statistics and the ledger on its letters, and the word-pair experiment.

#include "engine/Locations.h"
#include "engine/SearchModel.h"
#include "files/TextFile.h"
#include "platform/Sha256.h"
#include "stats/Ledger.h"
#include "tests/cli/CliDriver.h"
#include "tests/support/ChildProcess.h"
#include "texts/TextFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace zelvor::cli {
namespace {

const char* const kHebrew = "Tora-WLC";
// Display name the CLI uses in its messages; the matrices file and the report carry it in CP1252
// bytes, the form utf8ToCp1252Lossy gives in the Cp1252 tests.
const std::string kHebrewName = "Torá hebrea (WLC)";

// The shipped Hebrew Torah, loaded once.
const std::shared_ptr<const Text>& hebrewTorah()
{
    // A function-local static, so the file is read on the first call and every later test in the
    // process gets the same pointer. EXPECT_TRUE is used because gtest's fatal ASSERT macros need
    // a function returning void; a load failure is reported and the lambda still wraps whatever
    // text the outcome holds.
    static const std::shared_ptr<const Text> text = [] {
        TextOutcome outcome = loadTextFile(testFolder() / "Datos" / "Textos" / "Tora-WLC.ztx");
        EXPECT_TRUE(outcome.ok()) << outcome.message;
        return std::make_shared<const Text>(std::move(outcome.text));
    }();
    return text;
}

// Fixture for tests that write files: each test gets a fresh folder, created before it and removed
// with all its contents after it, so files such as t.amtz never carry over from one test to the
// next.
class CliText : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Full path of a file inside the fixture folder; it does not create the file.
    std::string path(const char* name) const { return (folder / name).string(); }

    // The process ID in the name keeps two test processes running at once from sharing, and
    // deleting, each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelvor-cli-texto-" + std::to_string(currentProcessId()));
};

// --- Terms -------------------------------------------------------------------------------------------------------

struct SpellingCase
{
    // Suffix of the generated test name.
    const char* name;
    // Spelling in the transliteration, whose output is taken as the reference.
    const char* transliterated;
    const char* written; // the same term as a person may type it
};

// Runs once for each SpellingCase in the table below.
class HebrewSpellingTest : public ::testing::TestWithParam<SpellingCase>
{};

TEST_P(HebrewSpellingTest, FindsWhatTheTransliterationFinds)
{
    const SpellingCase& c = GetParam();
    // Both runs use the same distance and list display, so any difference in output can only come
    // from the spelling.
    const CliRun expected = cli({"--texto", kHebrew, c.transliterated, "--distancia", "100", "--mostrar", "lista"});
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    // A non-empty reference keeps the comparison from passing when both spellings find nothing.
    ASSERT_FALSE(expected.out.empty());
    const CliRun written = cli({"--texto", kHebrew, c.written, "--distancia", "100", "--mostrar", "lista"});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // Byte-for-byte equal lists mean the typed form was mapped to the same letters as the
    // transliteration.
    EXPECT_EQ(written.out, expected.out);
}

// The cases cover Hebrew letters, lower-case transliteration, final letter forms, a final form
// placed where it does not end the word, the punctuation keys of the transliteration, and a term
// mixing a letter with a key; the lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, HebrewSpellingTest,
    ::testing::Values(SpellingCase{"Letters", "TWRH", "תורה"}, SpellingCase{"LowerCase", "TWRH", "twrh"},
                      SpellingCase{"FinalMem", "$LWM", "שלום"}, SpellingCase{"FinalFormsAnywhere", "MYM", "םים"},
                      SpellingCase{"KeysOfTheTransliteration", ")BRHM", "אברהם"}, SpellingCase{"Mixed", "(+R", "ע+ר"}),
    [](const ::testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(CliTextTerms, ARefusedCharacterIsNamedWithTheText)
{
    // «O» is not among the Hebrew text's letters; exit code 2 marks the refused term, and the
    // message names both the character and the text.
    const CliRun run = cli({"--texto", kHebrew, "TORA"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "zelvor-cli: El término «TORA» tiene «O», que no es una letra del texto «" + kHebrewName + "».\n");
    // The same word with vowel points is refused as well, and the message suggests the unpointed
    // spelling.
    const CliRun pointed = cli({"--texto", kHebrew, "תּוֹרָה"});
    EXPECT_EQ(pointed.exitCode, 2);
    EXPECT_NE(pointed.err.find("escriba תורה"), std::string::npos) << pointed.err;
}

// --- What is shown ------------------------------------------------------------------------------------------------

// Every hit's book, chapter and verse come from the text's own index; terms and letters are its glyphs.
TEST(CliTextLists, DataListsTakeTheirPlacesFromTheTextAndShowItsLetters)
{
    // JSON output holding the hit list, the first record and the letter locations in one object.
    const CliRun run = cli({"--texto", kHebrew, "TWRH", "--distancia", "100", "--secundaria", "MSH", "--formato",
                            "json", "--mostrar", "lista", "--mostrar", "registros:1", "--mostrar", "ubicaciones"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json data = nlohmann::json::parse(run.out);
    // An independent model over the same loaded text gives the expected places, so the CLI's book,
    // chapter and verse are checked against the text's own index rather than against fixed values.
    SearchModel model;
    model.loadText(hebrewTorah());
    // Without hits the loop below would check nothing.
    ASSERT_FALSE(data["coincidencias"].empty());
    for (const nlohmann::json& hit : data["coincidencias"]) {
        // The hit's start letter is located in the strand, and its book number indexes the text's
        // own book list.
        const std::optional<VerseLocation> place = locateLetter(model.strand(), hit["inicio"].get<int>(), true);
        ASSERT_TRUE(place);
        EXPECT_EQ(hit["libro"], hebrewTorah()->books[static_cast<size_t>(place->book)].name);
        EXPECT_EQ(hit["capitulo"], place->chapter);
        EXPECT_EQ(hit["versiculo"], place->verse);
    }
    for (const nlohmann::json& record : data["registros"]) {
        // Records give the term in Hebrew letters, not the TWRH that was typed.
        EXPECT_EQ(record["leyenda"], "תורה (c-nr)");
        EXPECT_EQ(record["forma"], "תורה");
    }
    // The locations show the glyph from the text itself.
    EXPECT_EQ(data["ubicaciones"][0]["letra"], "ת");
}

TEST(CliTextLists, TheFirstHitOfTorahInGenesisIsAtItsSixthLetter)
{
    // Direct search only, in CSV, so the first data row is fixed.
    const CliRun run = cli({"--texto", kHebrew, "TWRH", "--distancia", "100", "--busqueda", "directa", "--formato",
                            "csv", "--mostrar", "lista"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The row after the header: hit 1, direct, starting at letter 6, in Genesis 1:1. The trailing
    // \r is part of the expected line, so CSV rows end with a carriage return that lines() keeps.
    EXPECT_EQ(lines(run.out).at(1), "1,directa,6,50,Génesis,1,1\r");
    const CliRun text = cli({"--texto", kHebrew, "TWRH", "--distancia", "100", "--mostrar", "ubicaciones"});
    // The text display of the same search puts the first hit's letter and verse on its first line.
    EXPECT_EQ(lines(text.out).at(0), "Matriz .. 1    Letra .. ת   Génesis ....... 1:1");
}

TEST(CliTextLists, TheCorpusFileStaysTheDefaultAndCanBeNamed)
{
    // Without --texto the corpus is used; naming the corpus explicitly must give an identical
    // summary.
    const CliRun byDefault = cli({"MOISES", "--distancia", "100", "--mostrar", "resumen"});
    const CliRun named =
        cli({"--texto", "Reina-Valera 1909 (Torá)", "MOISES", "--distancia", "100", "--mostrar", "resumen"});
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out, byDefault.out);
}

// --- Files --------------------------------------------------------------------------------------------------------

TEST_F(CliText, AMatricesFileNamesItsTextAndReplaysOnlyOnIt)
{
    // Saves the matrices found on the Hebrew text.
    const CliRun saved = cli({"--texto", kHebrew, "TWRH", "--distancia", "100", "--secundaria", "MSH", "--guardar",
                              path("t.amtz"), "--mostrar", "resumen"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::vector<std::string> file = splitLines(readBytes(path("t.amtz")).value_or(""));
    // A matrices file made on a chosen text has three lines, and the third one names the text.
    ASSERT_EQ(file.size(), 3u);
    // The text line holds the SHA-256 of the text's letters and its name in CP1252 bytes.
    EXPECT_EQ(file[2], "TEXTO:" + sha256Hex(hebrewTorah()->letters) + ":Tor\xE1 hebrea (WLC)");

    // The same text by its file's path.
    const std::string ztx = (testFolder() / "Datos" / "Textos" / "Tora-WLC.ztx").string();
    // Replaying with the text named by its file path, instead of its short name, is accepted and
    // reproduces the saved summary.
    const CliRun replayed = cli({"--texto", ztx, "--cargar", path("t.amtz"), "--mostrar", "resumen"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, saved.out);

    // With no --texto the corpus is chosen, so the Hebrew file is refused: exit 2, nothing on
    // standard output, and a message naming both the text the file was made with and the one
    // chosen.
    const CliRun onTheCorpus = cli({"--cargar", path("t.amtz")});
    EXPECT_EQ(onTheCorpus.exitCode, 2);
    EXPECT_EQ(onTheCorpus.out, "");
    EXPECT_NE(onTheCorpus.err.find("se hizo con el texto «" + kHebrewName +
                                   "», y el texto elegido es «Reina-Valera 1909 (Torá)»"),
              std::string::npos)
        << onTheCorpus.err;
}

TEST_F(CliText, ACorpusFilesMatricesAreRefusedOnAnotherText)
{
    // Matrices saved on the corpus.
    ASSERT_EQ(cli({"MOISES", "--distancia", "100", "--guardar", path("rv.amtz")}).exitCode, 0);
    EXPECT_EQ(splitLines(readBytes(path("rv.amtz")).value_or("")).size(), 1u); // no text line
    // Loading those matrices on the Hebrew text is refused before anything is saved.
    const CliRun run = cli({"--texto", kHebrew, "--cargar", path("rv.amtz"), "--guardar", path("out.amtz")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(
        run.err.find("se hizo con el texto «Reina-Valera 1909 (Torá)», y el texto elegido es «" + kHebrewName + "»"),
        std::string::npos)
        << run.err;
    // The refusal leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(path("out.amtz")));
}

TEST_F(CliText, TheReportNamesTheText)
{
    const CliRun run = cli({"--texto", kHebrew, "TWRH", "--distancia", "100", "--informe", path("i.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> report = splitLines(readBytes(path("i.txt")).value_or(""));
    // The report's text line carries the name in CP1252 bytes, the same form used in the matrices
    // file.
    EXPECT_NE(std::find(report.begin(), report.end(), "Texto ........... Tor\xE1 hebrea (WLC)"), report.end());
}

// --- Statistics ---------------------------------------------------------------------------------------------------

TEST_F(CliText, StatisticsAndControlsRunOnTheTextAndItsLedgerIsItsLetters)
{
    // Nine control runs with a fixed seed keep the run short and repeatable.
    const CliRun run = cli({"--texto", kHebrew, "TWRH", "--distancia", "1000", "--mostrar", "estadistica", "--control",
                            "versiculos", "--ejecuciones", "9", "--semilla", "1", "--registro", path("r.jsonl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> printed = lines(run.out);
    // One JSON line for the term and one for the verse control.
    ASSERT_EQ(printed.size(), 2u) << run.out;
    // The term is reported in Hebrew letters.
    EXPECT_EQ(nlohmann::json::parse(printed[0])["termino"], "תורה");
    EXPECT_EQ(nlohmann::json::parse(printed[1])["control"], "versiculos");
    const LedgerCheck ledger = readLedger(path("r.jsonl"));
    ASSERT_EQ(ledger.status, LedgerStatus::Ok) << ledger.message;
    ASSERT_FALSE(ledger.entries.empty());
    // Every ledger entry, whether for the term or the control, records the hash of the Hebrew
    // text's letters as its strand.
    for (const LedgerEntry& entry : ledger.entries)
        EXPECT_EQ(entry.strandSha256, sha256Hex(hebrewTorah()->letters));
}

// --- The word-pair experiment -------------------------------------------------------------------------------------

TEST_F(CliText, AListRunsWithItsPermutationsAlikeOnAnyNumberOfThreadsAndIsOneTrial)
{
    // A five-row list in two groups, mixing transliterated terms with terms written in Hebrew
    // letters; one row has a fourth column.
    ASSERT_TRUE(writeLines(
        path("p.tsv"),
        {"Uno\tnombre\tCDQYHW", "Uno\tfecha\tMTNYH", "Dos\tnombre\tאברהם\t*", "Dos\tfecha\tבכסלו", "Dos\tnombre\tMSH"},
        nullptr));
    // Options shared by both runs: 19 permutations with seed 5.
    const std::vector<std::string> common = {"--texto",         kHebrew, "--wrr",     path("p.tsv"),
                                             "--permutaciones", "19",    "--semilla", "5"};
    std::vector<std::string> one = common;
    // Only the one-thread run writes the ledger.
    one.insert(one.end(), {"--hilos", "1", "--registro", path("r.jsonl")});
    std::vector<std::string> two = common;
    two.insert(two.end(), {"--hilos", "2"});
    const CliRun first = cli(one);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Two threads must print exactly what one thread printed.
    EXPECT_EQ(cli(two).out, first.out);
    // MSH draws a warning on standard error about its three letters, yet the run still succeeds.
    EXPECT_NE(first.err.find("«MSH» tiene 3 letras"), std::string::npos) << first.err;

    const nlohmann::json result = nlohmann::json::parse(first.out);
    EXPECT_EQ(result["N"], 2);
    EXPECT_EQ(result["permutaciones"], 19);
    // The second pair takes the name written in Hebrew letters and reports it in its
    // transliteration, not MSH.
    EXPECT_EQ(result["pares"][1]["nombre"], ")BRHM");
    const LedgerCheck ledger = readLedger(path("r.jsonl"));
    ASSERT_EQ(ledger.status, LedgerStatus::Ok) << ledger.message;
    // The whole list with its 19 permutations makes one ledger entry: an experiment whose
    // statistic is P_min.
    ASSERT_EQ(ledger.entries.size(), 1u);
    const LedgerEntry& entry = ledger.entries[0];
    EXPECT_EQ(entry.kind, TrialKind::Experimento);
    EXPECT_EQ(entry.statistic, "P_min");
    EXPECT_EQ(entry.strandSha256, sha256Hex(hebrewTorah()->letters));
    // The list is identified by the hash of its file's bytes exactly as written.
    EXPECT_EQ(entry.listSha256, sha256Hex(readBytes(path("p.tsv")).value_or("")));
    EXPECT_EQ(entry.permutations, 19);
    EXPECT_EQ(entry.seed, 5u);
    EXPECT_EQ(entry.dFormula, "impresa");
}

TEST_F(CliText, ThePublishedPairOnTheKorenGenesis)
{
    // Path to the source file, fixed at build time; the test is skipped wherever that file is
    // absent.
    const std::filesystem::path koren = ZELVOR_KOREN_GENESIS;
    if (!std::filesystem::exists(koren))
        GTEST_SKIP() << "no está " << koren << ": la prueba con el Génesis de Koren se omite";
    const std::string ztx = path("genesis.ztx");
    {
        // Imports that file with the ZELVOR_TEXTO tool into a .ztx inside the fixture folder; the
        // inner scope destroys the child-process object once it has exited with 0.
        fixtures::ChildProcess texto(ZELVOR_TEXTO, {"importar", "--formato", "mc", "--nombre", "Génesis de Koren",
                                                    "--libros", "Gen", "--salida", ztx, koren.string()});
        ASSERT_TRUE(texto.started());
        ASSERT_EQ(texto.finish(), 0);
    }
    // A single pair, given with --wrr-par.
    const CliRun run = cli({"--texto", ztx, "--wrr-par", "CDQYHW", "MTNYH", "--registro", path("r.jsonl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json pair = nlohmann::json::parse(run.out);
    EXPECT_EQ(pair["v"], 2);
    EXPECT_EQ(pair["m"], 125);
    // c is v over m: 2 / 125 = 0.016.
    EXPECT_DOUBLE_EQ(pair["c"].get<double>(), 2.0 / 125.0);
    const LedgerCheck ledger = readLedger(path("r.jsonl"));
    ASSERT_EQ(ledger.entries.size(), 1u);
    // The ledger entry keeps both terms in their order, with statistic c.
    EXPECT_EQ(ledger.entries[0].terms, (std::vector<std::string>{"CDQYHW", "MTNYH"}));
    EXPECT_EQ(ledger.entries[0].statistic, "c");
}

} // namespace
} // namespace zelvor::cli
