// zelvor-cli's statistics: the option checks, the JSON of estadistica, proximidad:I and --control against the
// library's figures and a straightforward recount, and the ledger the run appends to.

#include "platform/Process.h"
#include "stats/ControlStatistics.h"
#include "stats/Ledger.h"
#include "stats/RunStatistics.h"
#include "tests/cli/CliDriver.h"
#include "tests/montecarlo/ReferenceControls.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SearchedModel.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace zelvor::cli {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Reads the whole file in binary; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary, so no line ends are translated. The temporary stream closes at the end of the statement,
// so the bytes are on disk before the next line runs.
void writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every printed line as a JSON object.
std::vector<Json> jsonLines(const CliRun& run)
{
    // Parses without exceptions: a line that is not JSON becomes a discarded value and fails the
    // is_object check, instead of throwing out of the test.
    std::vector<Json> objects;
    for (const std::string& line : lines(run.out)) {
        objects.push_back(Json::parse(line, nullptr, false));
        EXPECT_TRUE(objects.back().is_object()) << line;
    }
    return objects;
}

// ordered_json keeps keys in the order they were parsed, so comparing this list also checks the
// order the CLI printed them in.
std::vector<std::string> keys(const Json& object)
{
    std::vector<std::string> names;
    for (const auto& item : object.items())
        names.push_back(item.key());
    return names;
}

// The strand the window and report tests search: eight letters in corpus-like verses.
const std::string& smallStrand()
{
    // Built once per process, so every test and every reference recount sees the same strand that
    // SetUp writes to the corpus file.
    static const std::string strand = fixtures::randomStrand(200, 7, "abcdefgh");
    return strand;
}

// A folder of its own for each test, with the small strand as a corpus file, removed afterwards.
class CliStatisticsFiles : public testing::Test
{
protected:
    // remove_all runs before creation, so files left by an earlier crashed run with the same
    // process id and test name cannot be counted by filesWritten.
    void SetUp() override
    {
        // A parameterised test's name holds a '/', which would leave the folder above it behind.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id keeps parallel test processes apart, and the test name keeps tests apart.
        m_folder = fs::temp_directory_path() / ("zelvor-cli-stats-" + std::to_string(currentProcessId()) + "-" + name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // Every test starts with the small strand; a test that needs another text overwrites this
        // file.
        writeFile(corpus(), smallStrand());
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string corpus() const { return (m_folder / "corpus.toh").string(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    // The files in the folder besides the corpus.
    size_t filesWritten() const
    {
        // Subtracts the corpus file that SetUp always writes, so zero means the run saved nothing.
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator())) - 1;
    }

    fs::path m_folder;
};

} // namespace

// --- Option checks ------------------------------------------------------------------------------------------------

struct BadCase
{
    const char* name;
    std::vector<std::string> arguments; // "CORPUS" stands for the small strand's file, "AMTZ" for a saved search
    const char* message;                // a part of the message
};

std::ostream& operator<<(std::ostream& out, const BadCase& bad)
{
    return out << bad.name;
}

// The options a control run needs, with only five runs so it stays fast. withControl appends them
// so a case can reach the checks that apply only under --control.
const std::vector<std::string> kControl = {"--control", "letras", "--ejecuciones", "5", "--semilla", "1"};

std::vector<std::string> withControl(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), kControl.begin(), kControl.end());
    return arguments;
}

// The first cases are refused from the options alone. The cases after the inner comment need the
// corpus searched first; "CORPUS" and "AMTZ" are replaced by real paths before the run.
const BadCase kBadCases[] = {
    {"SkipZero", {"ABC", "--salto-min", "0"}, "--salto-min admite un entero desde 1"},
    {"SkipNotANumber", {"ABC", "--salto-min", "dos"}, "--salto-min admite"},
    {"ProximityOfMatrixZero", {"ABC", "--mostrar", "proximidad:0"}, "Valor no válido para --mostrar"},
    {"ProximityWithoutSecondary", {"ABC", "--mostrar", "proximidad:1"}, "necesita al menos un término secundario"},
    {"ProximityAfterAllTakenBack",
     {"ABC", "--secundaria", "DEFGH", "--borrar", "1", "--mostrar", "proximidad:1"},
     "necesita al menos un término secundario"},
    {"UnknownControl", {"ABC", "--control", "dados", "--ejecuciones", "5", "--semilla", "1"}, "--control admite"},
    {"ControlWithoutRuns", {"ABC", "--control", "letras", "--semilla", "1"}, "--ejecuciones"},
    {"ControlWithoutSeed", {"ABC", "--control", "letras", "--ejecuciones", "5"}, "--semilla"},
    {"NoRuns", {"ABC", "--control", "letras", "--ejecuciones", "0", "--semilla", "1"}, "--ejecuciones admite"},
    {"NegativeSeed", {"ABC", "--control", "letras", "--ejecuciones", "5", "--semilla", "-1"}, "--semilla admite"},
    {"SeedBeyond64Bits",
     {"ABC", "--control", "letras", "--ejecuciones", "5", "--semilla", "18446744073709551616"},
     "--semilla admite"},
    {"NegativeThreads", withControl({"ABC", "--hilos", "-1"}), "--hilos admite"},
    {"StopAtZero", withControl({"ABC", "--parar-tras", "0"}), "--parar-tras admite"},
    {"RunsWithoutControl", {"ABC", "--ejecuciones", "5"}, "--ejecuciones solo se usa con --control"},
    {"MatrixWithoutControl", {"ABC", "--matriz", "1"}, "--matriz solo se usa con --control"},
    {"MatrixControlWithoutSecondary", withControl({"ABC", "--matriz", "1"}), "--matriz necesita"},
    // Found once the searches are done, still before anything is printed or written.
    {"ProximityOfAMissingMatrix",
     {"--corpus", "CORPUS", "ABC", "--distancia", "30", "--secundaria", "DEFGH", "--mostrar", "proximidad:100000"},
     "No existe la matriz 100000"},
    {"MatrixControlOfAMissingMatrix",
     withControl({"--corpus", "CORPUS", "ABC", "--distancia", "30", "--secundaria", "DEFGH", "--matriz", "100000"}),
     "No existe la matriz 100000"},
    {"WordControlOnAnotherStrand",
     {"--corpus", "CORPUS", "ABC", "--control", "palabras", "--ejecuciones", "2", "--semilla", "1"},
     "Palabras.Toh"},
    {"ProximityOfAFileWithoutSecondary",
     {"--corpus", "CORPUS", "--cargar", "AMTZ", "--mostrar", "proximidad:1"},
     "el fichero de matrices no deja ninguno"},
};

class BadStatisticsInput : public CliStatisticsFiles, public testing::WithParamInterface<BadCase>
{};

// Each refusal comes before anything runs: one Spanish line on stderr, exit code 2, no ledger begun, no file saved.
TEST_P(BadStatisticsInput, IsRefusedBeforeAnythingIsWritten)
{
    // A first run saves a matrices file so that the "AMTZ" cases load a real file. If this run
    // fails, the case cannot say anything about its refusal.
    ASSERT_EQ(cli({"--corpus", corpus(), "ABC", "--distancia", "30", "--guardar", path("saved.amtz")}).exitCode, 0);
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) {
        if (argument == "CORPUS")
            argument = corpus();
        if (argument == "AMTZ")
            argument = path("saved.amtz");
    }
    // Every case also asks for a ledger and a save. The checks below then show that a refusal
    // leaves neither file behind, even when both were requested.
    arguments.insert(arguments.end(), {"--registro", path("ensayos.jsonl"), "--guardar", path("out.amtz")});

    const CliRun run = cli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("zelvor-cli: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(path("ensayos.jsonl")));
    EXPECT_FALSE(fs::exists(path("out.amtz")));
}

INSTANTIATE_TEST_SUITE_P(Table, BadStatisticsInput, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- estadistica --------------------------------------------------------------------------------------------------

struct TermCase
{
    const char* name;
    const char* term;
    const char* direction;
    std::optional<int> minSkip; // --salto-min, when given
    long long slots;            // S
    long long observed;         // X
    double expected;            // E
    std::optional<double> ratio;
    double p;
};

std::ostream& operator<<(std::ostream& out, const TermCase& term)
{
    return out << term.name;
}

// The strand "abcabcabca" searched up to distance 10, which leaves the skips 1..4 (D* = 4).
const TermCase kTermCases[] = {
    // P = (4·3·3)/(10·9·8) = 1/20 on S = 20 slots; X: d = 1 at p = 1, 4, 7 and d = 4 at p = 1.
    {"WorkedExample", "ABC", "directa", 1, 20, 4, 1.0, 4.0, 1 - 8.0 / 3.0 * std::exp(-1.0)},
    // Reversed, "cba" at d = 2 from p = 3 and 6 as well; E doubles.
    {"BothWays", "ABC", "completa", 1, 20, 6, 2.0, 3.0, 0.0165636084806144},
    // The open text left out: skips 2..4 give S = 6 + 4 + 2 and only d = 4 at p = 1.
    {"SkipOneLeftOut", "ABC", "directa", std::nullopt, 12, 1, 0.6, 1 / 0.6, 1 - std::exp(-0.6)},
    // No d in the strand: no slot can spell it, E = 0 and X / E has no value.
    {"LetterMissing", "ABD", "directa", 1, 20, 0, 0.0, std::nullopt, 1.0},
};

// Each case runs the ten-letter worked strand and compares the printed figures with the
// hand-worked values in kTermCases.
class TermStatisticsOutput : public CliStatisticsFiles, public testing::WithParamInterface<TermCase>
{};

TEST_P(TermStatisticsOutput, GivesTheWorkedFiguresAsJsonThatReadsBackExactly)
{
    const TermCase& term = GetParam();
    // Replaces the small strand with the ten-letter text of the worked examples.
    writeFile(corpus(), "abcabcabca");
    std::vector<std::string> arguments = {"--corpus",    corpus(), term.term,   "--busqueda", term.direction,
                                          "--distancia", "10",     "--mostrar", "estadistica"};
    // Without --salto-min the CLI's default applies, and it is printed as salto_min 2, as checked
    // below.
    if (term.minSkip)
        arguments.insert(arguments.end(), {"--salto-min", std::to_string(*term.minSkip)});
    const CliRun run = cli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> printed = jsonLines(run);
    ASSERT_EQ(printed.size(), 1u) << run.out;
    const Json& object = printed[0];
    EXPECT_EQ(keys(object), (std::vector<std::string>{"termino", "forma", "busqueda", "salto_min", "salto_max",
                                                      "posiciones", "observadas", "esperadas", "razon", "p_poisson"}));
    EXPECT_EQ(object["termino"], term.term);
    // forma is the lower-case form that was searched, not the term as typed.
    EXPECT_EQ(object["forma"], std::string(term.term) == "ABC" ? "abc" : "abd");
    EXPECT_EQ(object["busqueda"], term.direction);
    EXPECT_EQ(object["salto_min"], term.minSkip.value_or(2));
    EXPECT_EQ(object["salto_max"], 9);
    EXPECT_EQ(object["posiciones"], term.slots);
    EXPECT_EQ(object["observadas"], term.observed);
    EXPECT_NEAR(object["esperadas"].get<double>(), term.expected, 1e-12);
    // When E is 0 the ratio has no value, and the JSON must say null, not 0 or infinity.
    if (term.ratio) {
        EXPECT_NEAR(object["razon"].get<double>(), *term.ratio, 1e-12);
    } else {
        EXPECT_TRUE(object["razon"].is_null());
    }
    EXPECT_NEAR(object["p_poisson"].get<double>(), term.p, 1e-12);

    // Every digit printed: the numbers read back to the very doubles the statistics computed.
    const std::string strand = "abcabcabca";
    const std::string form = object["forma"];
    // kTermCases uses only directa and completa, so any other name is read as Completa here.
    const Direction direction = term.direction == std::string("directa") ? Direction::Directa : Direction::Completa;
    // Recomputes the statistics through the library with the same inputs. Exact equality then
    // shows the JSON printed enough digits to read back to the same doubles, not just values
    // within 1e-12.
    const TermStatistics computed =
        termStatistics(term.observed, countBytes(strand), 10, form, term.minSkip.value_or(2), 10, direction);
    EXPECT_EQ(object["esperadas"].get<double>(), computed.expected);
    EXPECT_EQ(object["p_poisson"].get<double>(), computed.p);
    if (term.ratio) {
        EXPECT_EQ(object["razon"].get<double>(), computed.ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TermStatisticsOutput, testing::ValuesIn(kTermCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- proximidad:I -------------------------------------------------------------------------------------------------

// The secondary terms of the run below: QQQQQ, whose letter the strand lacks, occurs in no matrix.
const std::initializer_list<const char*> kSecondaries = {"DEFGH", "ABCDE", "QQQQQ"};

TEST_F(CliStatisticsFiles, ProximityGivesTheScorersFiguresOfEachMatrixShown)
{
    // The same searches the CLI will run, made through the library, as the reference for every
    // matrix's scores.
    const SearchModel model = fixtures::searchedModel(kSecondaries);
    // The matrix count, which is also the 1-based number of the last matrix.
    const int last = static_cast<int>(model.matrices().size());
    ASSERT_GE(last, 2);
    std::vector<std::string> arguments = {"--corpus", corpus(), "ABC", "--distancia", "30"};
    for (const char* term : kSecondaries)
        arguments.insert(arguments.end(), {"--secundaria", term});
    // The last matrix is asked for first and matrix 1 second. The check after the loop confirms
    // objects are printed in --mostrar order, not sorted by number.
    arguments.insert(arguments.end(), {"--mostrar", "proximidad:" + std::to_string(last), "--mostrar", "proximidad:1"});
    const CliRun run = cli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> printed = jsonLines(run);
    ASSERT_EQ(printed.size(), 2u);

    // Built once: the scorer rates each matrix, and hits is the number of picks that p_cargada is
    // charged for.
    const ProximityScorer scorer = runProximityScorer(model);
    const long long hits = pickedFrom(model);
    for (const Json& object : printed) {
        EXPECT_EQ(keys(object),
                  (std::vector<std::string>{"matriz", "terminos", "fisher", "p_matriz", "puntuacion", "p_cargada"}));
        const int matrix = object["matriz"];
        // Matrix numbers in the JSON count from 1, while matrixText counts from 0.
        const ProximityResult scored = scorer.score(model.matrixText(matrix - 1));
        ASSERT_EQ(scored.status, ProximityStatus::Scored);
        const MatrixProximity& expected = scored.proximity;
        ASSERT_EQ(object["terminos"].size(), 3u);
        // Terms are listed in the order the --secundaria options were given.
        for (size_t j = 0; j < 3; ++j) {
            const Json& term = object["terminos"][j];
            EXPECT_EQ(keys(term), (std::vector<std::string>{"termino", "rho", "lineas", "lambda", "p"}));
            EXPECT_EQ(term["termino"], std::data(kSecondaries)[j]);
            // rho is null for a term the matrix does not contain.
            if (expected.terms[j].found) {
                EXPECT_EQ(term["rho"], expected.terms[j].distance);
            } else {
                EXPECT_TRUE(term["rho"].is_null());
            }
            EXPECT_EQ(term["lineas"], expected.terms[j].readings);
            EXPECT_EQ(term["lambda"].get<double>(), expected.terms[j].lambda);
            EXPECT_EQ(term["p"].get<double>(), expected.terms[j].p);
        }
        // QQQQQ uses a letter the strand lacks, so it is never found and its p is exactly 1.
        EXPECT_TRUE(object["terminos"][2]["rho"].is_null());
        EXPECT_EQ(object["terminos"][2]["p"], 1.0);
        EXPECT_EQ(object["fisher"].get<double>(), expected.fisher);
        EXPECT_EQ(object["p_matriz"].get<double>(), expected.p);
        EXPECT_EQ(object["puntuacion"].get<double>(), expected.score);
        EXPECT_EQ(object["p_cargada"].get<double>(), chargedPValue(expected.p, hits));
    }
    EXPECT_EQ(printed[0]["matriz"], last);
}

// --- Control runs -------------------------------------------------------------------------------------------------

struct ControlCase
{
    const char* name;
    bool shippedCorpus; // the shipped corpus, whose word file the word control needs; else the small strand
    const char* control;
    const char* term;
    const char* form;
    int distance;
    Direction direction;
    int minSkip;
    int runs;
    uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const ControlCase& control)
{
    return out << control.name;
}

// Maps a Direction to its --busqueda value; any value other than Directa and Inversa gives
// "completa".
const char* directionOption(Direction direction)
{
    return direction == Direction::Directa ? "directa" : direction == Direction::Inversa ? "inversa" : "completa";
}

// The verses case uses the largest 64-bit seed, to show that a full seed is passed on and printed
// back unchanged. The words case runs on the shipped corpus because the word control needs its
// word file.
const ControlCase kControlCases[] = {
    {"Letters", false, "letras", "ABC", "abc", 100, Direction::Completa, 2, 12, 5},
    {"VersesFromSkipOne", false, "versiculos", "BAD", "bad", 60, Direction::Inversa, 1, 10, 0xFFFFFFFFFFFFFFFFull},
    {"Words", true, "palabras", "QUE", "que", 10, Direction::Directa, 2, 3, 42},
};

class ControlOutput : public CliStatisticsFiles, public testing::WithParamInterface<ControlCase>
{
protected:
    // Only the thread count varies between calls, so two runs can be compared byte for byte.
    // Without --corpus, the CLI reads the shipped corpus beside the test executable.
    std::vector<std::string> arguments(int threads) const
    {
        const ControlCase& control = GetParam();
        std::vector<std::string> given = {control.term,
                                          "--distancia",
                                          std::to_string(control.distance),
                                          "--busqueda",
                                          directionOption(control.direction),
                                          "--salto-min",
                                          std::to_string(control.minSkip),
                                          "--control",
                                          control.control,
                                          "--ejecuciones",
                                          std::to_string(control.runs),
                                          "--semilla",
                                          std::to_string(control.seed),
                                          "--hilos",
                                          std::to_string(threads)};
        if (!control.shippedCorpus)
            given.insert(given.end(), {"--corpus", corpus()});
        return given;
    }

    // The text the CLI searched, for the reference recount of the real count.
    std::string strand() const
    {
        return GetParam().shippedCorpus ? readFile(testFolder() / "Datos" / "Biblia.Toh") : smallStrand();
    }

    // The pieces the reference shuffles. Words come from Palabras.Toh, not from the strand itself.
    std::vector<std::string> items(const std::string& strand) const
    {
        const std::string kind = GetParam().control;
        if (kind == "letras")
            return reference::letterItems(strand);
        if (kind == "versiculos")
            return reference::verseItems(strand);
        return reference::wordItems(readFile(testFolder() / "Datos" / "Palabras.Toh"));
    }
};

// The counts do not depend on the threads, and each is the count of the term in the control text a plain shuffle
// makes for that run.
TEST_P(ControlOutput, CountsEveryRunAsAStraightforwardRecountDoes)
{
    const ControlCase& control = GetParam();
    // Runs with one thread and then two; the whole stdout must match, so a run's control text
    // depends only on the seed and the run number.
    const CliRun one = cli(arguments(1));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    const CliRun two = cli(arguments(2));
    EXPECT_EQ(two.out, one.out);
    const std::vector<Json> printed = jsonLines(one);
    ASSERT_EQ(printed.size(), 1u) << "the control's object alone, without the hit list";
    const Json& object = printed[0];
    EXPECT_EQ(keys(object), (std::vector<std::string>{"control", "ejecuciones", "semilla", "observadas",
                                                      "mayores_o_iguales", "p", "conteos"}));
    EXPECT_EQ(object["control"], control.control);
    EXPECT_EQ(object["ejecuciones"], control.runs);
    // Read as uint64_t so the largest seed compares exactly, not through a signed or floating
    // value.
    EXPECT_EQ(object["semilla"].get<uint64_t>(), control.seed);

    const std::string real = strand();
    // The reference count with the case's form, distance, minimum skip and direction, applied to
    // both the real text and each control text.
    const auto count = [&](std::string_view text) {
        return reference::countTerm(text, control.form, control.distance, control.minSkip, control.direction);
    };
    const long long observed = count(real);
    EXPECT_EQ(object["observadas"], observed);
    const std::vector<std::string> pieces = items(real);
    ASSERT_EQ(object["conteos"].size(), static_cast<size_t>(control.runs));
    int atLeast = 0;
    for (int r = 0; r < control.runs; ++r) {
        // The control text of run r comes from the seed and r alone, just as in the CLI.
        const long long expected = count(reference::controlText(pieces, control.seed, static_cast<uint64_t>(r)));
        EXPECT_EQ(object["conteos"][static_cast<size_t>(r)], expected) << "run " << r;
        // Ties count as at least the real value.
        atLeast += expected >= observed ? 1 : 0;
    }
    EXPECT_EQ(object["mayores_o_iguales"], atLeast);
    // For example, 12 runs with 2 counts at least the real one give p = (1 + 2) / (12 + 1) = 3/13.
    EXPECT_EQ(object["p"].get<double>(), (1.0 + atLeast) / (control.runs + 1.0));
}

INSTANTIATE_TEST_SUITE_P(Table, ControlOutput, testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With --parar-tras the runs end at the h-th control value at least the real one, and p = h / runs made.
TEST_F(CliStatisticsFiles, AControlStopsAtTheHthValueAtLeastTheRealOne)
{
    // Forty runs with seed 11. The full run gives every count, so the test can find where a stop
    // at the third value must fall.
    const std::vector<std::string> base = {"--corpus", corpus(),    "ABC", "--distancia",   "30", "--control",
                                           "letras",   "--semilla", "11",  "--ejecuciones", "40"};
    const CliRun full = cli(base);
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const Json all = jsonLines(full).at(0);
    std::vector<std::string> stopping = base;
    stopping.insert(stopping.end(), {"--parar-tras", "3", "--hilos", "2"});
    const CliRun stopped = cli(stopping);
    ASSERT_EQ(stopped.exitCode, 0) << stopped.err;
    const Json object = jsonLines(stopped).at(0);

    const long long real = all["observadas"];
    size_t runs = 0;
    int atLeast = 0;
    // Walks the full run's counts until the third value at least the real one. If those fall at
    // runs 4, 9 and 15 (from 0), runs ends at 16 and p = 3/16.
    while (runs < all["conteos"].size() && atLeast < 3)
        atLeast += all["conteos"][runs++].get<long long>() >= real ? 1 : 0;
    ASSERT_EQ(atLeast, 3) << "the fixture must reach three values at least the real one: " << full.out;
    // The stop must come before the last run, or the test could not tell stopping from finishing.
    ASSERT_LT(runs, 40u);
    EXPECT_EQ(object["ejecuciones"], runs);
    EXPECT_EQ(object["mayores_o_iguales"], 3);
    EXPECT_EQ(object["p"].get<double>(), 3.0 / static_cast<double>(runs));
    // The stopped run, with two threads, must give exactly the first counts of the full run, in
    // order, and nothing after them.
    EXPECT_EQ(object["conteos"], Json(std::vector<Json>(all["conteos"].begin(), all["conteos"].begin() + runs)));
}

// --matriz I ranks matrix I's score among the best scores the run's searches leave on each control text.
TEST_F(CliStatisticsFiles, AMatrixControlRanksItsScoreAmongTheBestOfEachText)
{
    // The reference for the run below, with the same two secondary searches.
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const auto arguments = [&](int threads) {
        return std::vector<std::string>{"--corpus",
                                        corpus(),
                                        "ABC",
                                        "--distancia",
                                        "30",
                                        "--secundaria",
                                        "DEFGH",
                                        "--secundaria",
                                        "ABCDE",
                                        "--control",
                                        "letras",
                                        "--semilla",
                                        "3",
                                        "--ejecuciones",
                                        "6",
                                        "--matriz",
                                        "2",
                                        "--hilos",
                                        std::to_string(threads)};
    };
    const CliRun one = cli(arguments(1));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // The same run with two threads must print the same line.
    EXPECT_EQ(cli(arguments(2)).out, one.out);
    const Json object = jsonLines(one).at(0);
    EXPECT_EQ(object["matriz"], 2);
    // The observed value is matrix 2's score; matrixText takes 0-based indexes, hence 1.
    EXPECT_EQ(object["observadas"].get<double>(), runProximityScorer(model).score(model.matrixText(1)).proximity.score);

    // The statistic the CLI computes on each control text, built from the same searches.
    const ControlStatistic bestOfH = bestOfHStatistic(model);
    const std::vector<std::string> pieces = reference::letterItems(smallStrand());
    ASSERT_EQ(object["conteos"].size(), 6u);
    for (int r = 0; r < 6; ++r) {
        // The same shuffled letters the CLI uses for seed 3 and run r.
        const std::string text = reference::controlText(pieces, 3, static_cast<uint64_t>(r));
        SearchProgress progress;
        const std::optional<double> best = bestOfH({text, r, 0, &progress});
        // Every control text here must yield a best score; an empty result fails the test.
        ASSERT_TRUE(best);
        EXPECT_EQ(object["conteos"][static_cast<size_t>(r)].get<double>(), *best) << "run " << r;
    }
}

// --- The ledger ---------------------------------------------------------------------------------------------------

std::vector<std::string> ledgerRun(const std::string& corpus, const std::string& ledger)
{
    // Prints four lines: estadistica, matrix 1 twice (asked for twice) and the control. The ledger
    // records five trials: the term, one after each of the two secondary searches, the shown
    // matrix once, and the control.
    return {"--corpus",     corpus,      "ABC",          "--distancia", "30",        "--secundaria",  "DEFGH",
            "--secundaria", "ABCDE",     "--salto-min",  "1",           "--mostrar", "estadistica",   "--mostrar",
            "proximidad:1", "--mostrar", "proximidad:1", "--control",   "letras",    "--ejecuciones", "4",
            "--semilla",    "8",         "--registro",   ledger};
}

// One run appends its trials: the primary search, each secondary search, each matrix shown (once) and the control;
// "estadistica" shows the primary search's own trial. A second run chains on.
TEST_F(CliStatisticsFiles, ARunAppendsItsTrialsAsVerifyingLines)
{
    const CliRun run = cli(ledgerRun(corpus(), path("ensayos.jsonl")));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> printed = jsonLines(run);
    // Two proximity lines, because proximidad:1 was asked for twice, even though the ledger
    // records it once.
    ASSERT_EQ(printed.size(), 4u);
    const LedgerCheck check = readLedger(path("ensayos.jsonl"));
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    // Five entries: the repeated matrix is recorded only once.
    ASSERT_EQ(check.entries.size(), 5u);

    const LedgerEntry& term = check.entries[0];
    EXPECT_EQ(term.kind, TrialKind::Termino);
    EXPECT_EQ(term.terms, std::vector<std::string>{"abc"});
    EXPECT_EQ(term.minSkip, 1);
    EXPECT_EQ(term.maxDistance, 30);
    EXPECT_EQ(term.value, printed[0]["observadas"].get<double>());
    EXPECT_EQ(term.p, printed[0]["p_poisson"].get<double>());

    // Entries 1 and 2 reflect the searches as they stood after each secondary term: first with
    // DEFGH only, then with both terms.
    const SearchModel narrowed = fixtures::searchedModel({"DEFGH"});
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const std::vector<std::pair<const SearchModel*, std::vector<std::string>>> searches = {
        {&narrowed, {"abc", "defgh"}}, {&model, {"abc", "defgh", "abcde"}}};
    for (size_t s = 0; s < searches.size(); ++s) {
        const LedgerEntry& entry = check.entries[1 + s];
        EXPECT_EQ(entry.kind, TrialKind::Matriz);
        EXPECT_EQ(entry.terms, searches[s].second);
        const SearchModel& after = *searches[s].first;
        // Starts at 0, so with no matrix left, or no positive score, the expected value is 0.
        double best = 0;
        for (const ProximityResult& scored : runProximityScorer(after).scoreAll(currentMatrixTexts(after)))
            best = std::max(best, scored.proximity.score);
        EXPECT_EQ(entry.value, best) << "the best-scoring matrix of the list search " << s + 2 << " left";
        // hits must match the picks counted from the same searches.
        EXPECT_EQ(entry.hits, pickedFrom(after));
        EXPECT_EQ(entry.minSkip, 1);
        EXPECT_TRUE(entry.matrix);
    }

    const LedgerEntry& shown = check.entries[3];
    EXPECT_EQ(shown.kind, TrialKind::Matriz);
    EXPECT_EQ(shown.value, printed[1]["puntuacion"].get<double>());
    EXPECT_EQ(shown.pCharged, printed[1]["p_cargada"].get<double>());
    EXPECT_EQ(shown.matrix, model.matrices()[0] + 1);

    const LedgerEntry& control = check.entries[4];
    EXPECT_EQ(control.kind, TrialKind::Control);
    EXPECT_EQ(control.control, "letras");
    EXPECT_EQ(control.controlRuns, 4);
    EXPECT_EQ(control.seed, 8u);
    EXPECT_EQ(control.value, printed[3]["observadas"].get<double>());
    EXPECT_EQ(control.p, printed[3]["p"].get<double>());
    EXPECT_EQ(control.minSkip, 1);

    // A second identical run appends five more entries, and the chain still verifies across both
    // runs.
    ASSERT_EQ(cli(ledgerRun(corpus(), path("ensayos.jsonl"))).exitCode, 0);
    const LedgerCheck twice = readLedger(path("ensayos.jsonl"));
    EXPECT_EQ(twice.status, LedgerStatus::Ok) << twice.message;
    EXPECT_EQ(twice.entries.size(), 10u);
}

// A matrices file replays the same searches, so its run records the same trials.
TEST_F(CliStatisticsFiles, AReplayedFileRecordsTheTrialsOfItsSearches)
{
    // A run with no display and no control records three trials: the primary search and one for
    // each secondary search.
    const CliRun typed = cli({"--corpus", corpus(), "ABC", "--distancia", "30", "--secundaria", "DEFGH", "--secundaria",
                              "ABCDE", "--guardar", path("saved.amtz"), "--registro", path("typed.jsonl")});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    // Loads the saved file instead of typing the terms; its ledger must match entry for entry.
    const CliRun replayed =
        cli({"--corpus", corpus(), "--cargar", path("saved.amtz"), "--registro", path("replayed.jsonl")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;

    const LedgerCheck first = readLedger(path("typed.jsonl"));
    const LedgerCheck second = readLedger(path("replayed.jsonl"));
    ASSERT_EQ(second.status, LedgerStatus::Ok) << second.message;
    ASSERT_EQ(first.entries.size(), 3u);
    ASSERT_EQ(second.entries.size(), first.entries.size());
    for (size_t i = 0; i < first.entries.size(); ++i) {
        EXPECT_EQ(second.entries[i].kind, first.entries[i].kind);
        EXPECT_EQ(second.entries[i].terms, first.entries[i].terms);
        EXPECT_EQ(second.entries[i].value, first.entries[i].value);
        EXPECT_EQ(second.entries[i].p, first.entries[i].p);
    }
}

// The ledger is written at the end of the run: a place it cannot be written to is refused before the searches.
TEST_F(CliStatisticsFiles, ALedgerThatCannotBeWrittenIsRefusedFirst)
{
    // Two paths that cannot take a ledger: one inside a missing folder, and one that is itself a
    // folder.
    fs::create_directories(path("carpeta"));
    for (const std::string& ledger : {path("no-existe/ensayos.jsonl"), path("carpeta")}) {
        const CliRun run = cli(
            {"--corpus", corpus(), "ABC", "--distancia", "30", "--guardar", path("out.amtz"), "--registro", ledger});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("No se puede escribir en el registro «" + ledger + "»"), std::string::npos) << run.err;
        // No save happened either, which shows the ledger was refused before the searches ran.
        EXPECT_FALSE(fs::exists(path("out.amtz")));
    }
}

// One way to damage a good ledger, and the part of the message that must name it.
struct LedgerDamage
{
    const char* name;
    std::function<std::string(const std::string&)> apply; // to the bytes of a good five-line ledger
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const LedgerDamage& damage)
{
    return out << damage.name;
}

const LedgerDamage kLedgerDamages[] = {
    {"FirstLineEdited", [](std::string bytes) { return bytes.replace(bytes.find("\"d_min\":1"), 9, "\"d_min\":2"); },
     "la cadena se rompe en la línea 2"},
    {"LineAddedByHand", [](const std::string& bytes) { return bytes + "{\"kind\":\"termino\"}\n"; },
     "la línea 6 no es una entrada"},
    {"MiddleLineCutShort",
     [](std::string bytes) {
         // third is the offset where the third line begins.
         const size_t third = bytes.find('\n', bytes.find('\n') + 1) + 1;
         // Keeps the first 40 bytes of the third line and its line feed, so the cut falls mid-file
         // and is not read as a torn last append.
         return bytes.erase(third + 40, bytes.find('\n', third) - third - 40);
     },
     "la línea 3 no es una entrada"},
};

class DamagedLedger : public CliStatisticsFiles, public testing::WithParamInterface<LedgerDamage>
{};

TEST_P(DamagedLedger, IsRefusedAndLeftAsItWas)
{
    // A good five-line ledger first, which the case then damages.
    ASSERT_EQ(cli(ledgerRun(corpus(), path("ensayos.jsonl"))).exitCode, 0);
    const std::string damaged = GetParam().apply(readFile(path("ensayos.jsonl")));
    writeFile(path("ensayos.jsonl"), damaged);

    const CliRun run = cli(ledgerRun(corpus(), path("ensayos.jsonl")));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // The refusal proposes a new ledger name, ensayos-2.jsonl, next to the damaged one.
    EXPECT_NE(run.err.find("--registro «" + path("ensayos-2.jsonl") + "»"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(path("ensayos.jsonl")), damaged);
    // Only the damaged ledger besides the corpus: the refused run creates neither the proposed
    // ledger nor anything else.
    EXPECT_EQ(filesWritten(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedLedger, testing::ValuesIn(kLedgerDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Former bug: a ledger whose last append was cut short (here its last 40 bytes removed) was refused whole, "la
// línea 5 no es una entrada del registro". Now the torn bytes go beside it, the run says so and the chain goes on;
// a last line lacking only its line feed is kept as it is.
TEST_F(CliStatisticsFiles, AnInterruptedAppendIsMovedAsideAndTheRunGoesOn)
{
    ASSERT_EQ(cli(ledgerRun(corpus(), path("ensayos.jsonl"))).exitCode, 0);
    const std::string whole = readFile(path("ensayos.jsonl"));
    // Cutting 40 bytes removes the last line's line feed and the end of its text, as an
    // interrupted append would.
    writeFile(path("ensayos.jsonl"), whole.substr(0, whole.size() - 40));
    // Searching back from the byte before the final line feed finds the end of the second-to-last
    // line; one past it is where the last line starts.
    const size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;

    const CliRun run = cli(ledgerRun(corpus(), path("ensayos.jsonl")));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The count reported is what remained of the torn last line: the shortened length minus where
    // that line starts.
    EXPECT_EQ(run.err, "zelvor-cli: aviso: el registro «" + path("ensayos.jsonl") +
                           "» terminaba en una línea cortada (una anotación interrumpida); sus " +
                           std::to_string(whole.size() - 40 - lastLine) + " bytes se han guardado en «" +
                           path("ensayos.jsonl.cortado-1") + "» y el registro sigue.\n");
    EXPECT_EQ(readFile(path("ensayos.jsonl.cortado-1")), whole.substr(lastLine, whole.size() - 40 - lastLine));
    const LedgerCheck check = readLedger(path("ensayos.jsonl"));
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    // Four intact entries, one Reparacion entry for the move, and the new run's five entries.
    ASSERT_EQ(check.entries.size(), 4u + 1u + 5u);
    EXPECT_EQ(check.entries[4].kind, TrialKind::Reparacion);

    // Overwrites the repaired ledger with the five good lines minus only their final line feed.
    writeFile(path("ensayos.jsonl"), whole.substr(0, whole.size() - 1));
    const CliRun unterminated = cli(ledgerRun(corpus(), path("ensayos.jsonl")));
    ASSERT_EQ(unterminated.exitCode, 0) << unterminated.err;
    EXPECT_EQ(unterminated.err, "");
    // The original bytes, line feed included, remain as the prefix, so that line was completed and
    // not moved aside.
    EXPECT_EQ(readFile(path("ensayos.jsonl")).substr(0, whole.size()), whole);
    EXPECT_EQ(readLedger(path("ensayos.jsonl")).entries.size(), 10u);
}

// Former bug: 24 runs started at once on one ledger (a batch script with `xargs -P`) left 23 lines, one run failed
// and the chain broke, so that every later run was refused. Now each run waits for the others.
TEST_F(CliStatisticsFiles, RunsStartedTogetherEachAppendTheirTrials)
{
    // Real child processes of the built executable, not cli(), because the waiting must work
    // between separate processes sharing one file.
    constexpr int kRuns = 16;
    const std::vector<std::string> run = {"--corpus",  corpus(),      "ABC",        "--distancia",        "30",
                                          "--mostrar", "estadistica", "--registro", path("ensayos.jsonl")};
    // The second round appends to a ledger that already exists, so the total must reach 32.
    for (int round = 1; round <= 2; ++round) {
        std::vector<std::unique_ptr<fixtures::ChildProcess>> runs;
        for (int r = 0; r < kRuns; ++r)
            runs.push_back(std::make_unique<fixtures::ChildProcess>(ZELVOR_CLI, run));
        for (auto& started : runs)
            EXPECT_EQ(started->finish(), 0);
        const LedgerCheck check = readLedger(path("ensayos.jsonl"));
        // badLine shows where the chain broke if the appends interleaved.
        ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message << " (line " << check.badLine << ")";
        EXPECT_EQ(check.entries.size(), static_cast<size_t>(round * kRuns));
    }
}

} // namespace zelvor::cli
