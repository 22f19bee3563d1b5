// The fast secondary search against the straightforward loop: the same occurrence in the same matrices, for every
// rule and direction, the same 5000 cap, and after a cancel the result of a prefix of whole matrices.

#include "engine/Matrix.h"
#include "engine/PrimarySearch.h"
#include "engine/SearchTuning.h"
#include "engine/Strand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zelvor {
namespace {

// The same letter set as the primary search tests.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz\xF1"
                             "0123456789";

// Random matrices: mostly 1400 cells over a few letters (so that occurrences at many steps exist), some short,
// some longer, some empty; a few cells filler or foreign bytes.
LineList randomMatrices(std::mt19937& rng, const std::string& alphabet, int count)
{
    LineList matrices;
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> kind(0, 19);
    for (int i = 0; i < count; ++i) {
        int length = kMatrixCells;
        switch (kind(rng)) {
        case 0:
            length = 0;
            break;
        case 1:
            length = std::uniform_int_distribution<int>(1, 25)(rng);
            break;
        case 2:
            length = std::uniform_int_distribution<int>(26, 1399)(rng);
            break;
        case 3:
            length = std::uniform_int_distribution<int>(1401, 3000)(rng);
            break;
        default:
            break;
        }
        std::string matrix;
        for (int c = 0; c < length; ++c) {
            const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
            matrix += roll == 0 ? kMatrixFiller : roll == 1 ? '\xFF' : alphabet[letter(rng)];
        }
        matrices.append(std::move(matrix));
    }
    return matrices;
}

// Terms of 3 to 8 letters. One time in five every letter is set to the first, giving a
// repeated-letter term.
std::string randomTerm(std::mt19937& rng, const std::string& alphabet)
{
    const int length = std::uniform_int_distribution<int>(3, 8)(rng);
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::string term;
    for (int i = 0; i < length; ++i)
        term += alphabet[letter(rng)];
    if (std::bernoulli_distribution(0.2)(rng))
        term.assign(term.size(), term[0]);
    return term;
}

struct Outcome
{
    SecondaryResult result;
    int position = 0;
    int hits = 0;
    int maximum = 0;
};

// A fresh progress object on each call, so the reference counters start at zero.
Outcome runReference(const LineList& matrices, const SecondaryQuery& query)
{
    SearchProgress progress;
    Outcome outcome{secondarySearchReference(matrices, query, &progress)};
    outcome.position = progress.position.load();
    outcome.hits = progress.hits.load();
    outcome.maximum = progress.maximum.load();
    return outcome;
}

Outcome runFast(const LineList& matrices, const SecondaryQuery& query, const SecondaryTuning& tuning,
                SearchProgress& progress)
{
    Outcome outcome{secondarySearchTuned(matrices, query, &progress, tuning)};
    outcome.position = progress.position.load();
    outcome.hits = progress.hits.load();
    outcome.maximum = progress.maximum.load();
    return outcome;
}

// The ways the fast search can find the steps of a start cell: the chosen anchor or a given one, read from its
// mask for every start cell, for none, or for the first few.
struct StepSource
{
    const char* name;
    int anchorIndex;
    int earlyStarts;
};

// Index 20 in the "last letter" row is larger than every term these sources are used with.
const StepSource kStepSources[] = {
    {"as shipped", -1, -1},           {"second letter, listed", 1, 0},
    {"third letter, mask", 2, 1000},  {"last letter, two from the mask", 20, 2},
    {"second letter, mask", 1, 1000}, {"third letter, listed", 2, 0},
};

SecondaryTuning tuningFor(const StepSource& source, int threads, int blockSize)
{
    SecondaryTuning tuning;
    tuning.anchorIndex = source.anchorIndex;
    tuning.earlyStarts = source.earlyStarts;
    tuning.threads = threads;
    tuning.blockSize = blockSize;
    return tuning;
}

std::string describe(const SecondaryQuery& query)
{
    return "term \"" + query.term + "\", " + ruleText(query.rule) + ", " + directionText(query.direction) +
           ", primary form length " + std::to_string(query.primaryFormLength);
}

// --- Random matrices, every rule and direction ----------------------------------------------------------------------

struct RuleCase
{
    SecondaryRule rule;
    Direction direction;
};

// Lets gtest print a RuleCase parameter as the rule code followed by the direction letter.
std::ostream& operator<<(std::ostream& out, const RuleCase& c)
{
    return out << ruleCode(c.rule) << directionLetter(c.direction);
}

// Nine cases, one for each pair of the three rules and the three directions.
std::vector<RuleCase> allRulesAndDirections()
{
    std::vector<RuleCase> cases;
    for (SecondaryRule rule :
         {SecondaryRule::PrimeraCoincidencia, SecondaryRule::MasCorta, SecondaryRule::MasCortaCentrada}) {
        for (Direction direction : {Direction::Directa, Direction::Inversa, Direction::Completa})
            cases.push_back({rule, direction});
    }
    return cases;
}

// Indexes the name arrays by enum value, so the rule and direction values must be 0 to 2, in the
// order listed.
std::string caseName(const testing::TestParamInfo<RuleCase>& info)
{
    static const char* const kRules[] = {"Primera", "MasCorta", "Centrada"};
    static const char* const kDirections[] = {"Directa", "Inversa", "Completa"};
    return std::string(kRules[static_cast<int>(info.param.rule)]) + kDirections[static_cast<int>(info.param.direction)];
}

class FastSecondaryRandom : public testing::TestWithParam<RuleCase>
{};

TEST_P(FastSecondaryRandom, SameOccurrencesAsTheReference)
{
    const RuleCase& c = GetParam();
    // The seed depends on the rule and direction, so each instance tests its own matrices while
    // staying the same from run to run.
    std::mt19937 rng(1000 + 10 * static_cast<int>(c.rule) + static_cast<int>(c.direction));
    for (int round = 0; round < 24; ++round) {
        // Small alphabets give many occurrences per matrix, so the rules have choices to make.
        static const int kAlphabetSizes[] = {2, 3, 4, 6, 12, 37};
        std::string alphabet = kLetters;
        std::shuffle(alphabet.begin(), alphabet.end(), rng);
        alphabet.resize(static_cast<size_t>(kAlphabetSizes[round % 6]));
        // Lists of 0 to 40 matrices, so an empty list is also covered.
        const LineList matrices = randomMatrices(rng, alphabet, std::uniform_int_distribution<int>(0, 40)(rng));
        SecondaryQuery query{randomTerm(rng, alphabet), c.direction, c.rule,
                             std::uniform_int_distribution<int>(3, 20)(rng)};
        const StepSource& source = kStepSources[round % std::size(kStepSources)];
        SCOPED_TRACE(describe(query) + ", round " + std::to_string(round) + ", " + source.name);
        const Outcome reference = runReference(matrices, query);
        // Threads cycle through 1, 2 and 3. Odd rounds use block sizes of 1 to 5, and even rounds
        // pass 0. For example, round 3 uses 1 thread with blocks of 4.
        const SecondaryTuning tuning = tuningFor(source, 1 + round % 3, round % 2 ? 1 + round % 5 : 0);
        SearchProgress progress;
        const Outcome fast = runFast(matrices, query, tuning, progress);
        ASSERT_EQ(fast.result.hits, reference.result.hits);
        EXPECT_EQ(fast.result.capped, reference.result.capped);
        EXPECT_FALSE(fast.result.cancelled);
        EXPECT_EQ(fast.position, reference.position);
        EXPECT_EQ(fast.hits, reference.hits);
        EXPECT_EQ(fast.maximum, reference.maximum);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, FastSecondaryRandom, testing::ValuesIn(allRulesAndDirections()), caseName);

// --- Hand-made matrices where the rules' state matters --------------------------------------------------------------

// A matrix of `length` filler cells with each word written from its start cell at its step.
std::string matrixWith(const std::vector<std::tuple<std::string, int, int>>& words, int length)
{
    std::string matrix(static_cast<size_t>(length), 'x');
    for (const auto& [word, start, step] : words) {
        for (size_t k = 0; k < word.size(); ++k)
            matrix[static_cast<size_t>(start - 1 + static_cast<int>(k) * step)] = word[k];
    }
    return matrix;
}

struct Placement
{
    const char* name;
    std::vector<std::tuple<std::string, int, int>> words;
    // Matrices default to the standard kMatrixCells size. The last two placements use 3000 cells.
    int length = kMatrixCells;
};

std::ostream& operator<<(std::ostream& out, const Placement& placement)
{
    return out << placement.name;
}

const Placement kPlacements[] = {
    {"VerticalThenShorter", {{"abc", 30, 56}, {"abc", 40, 3}, {"abc", 700, 1}}},
    {"VerticalInBothPasses", {{"abc", 30, 56}, {"cba", 300, 56}, {"cba", 900, 2}}},
    {"ShorterLaterWinsTie", {{"abc", 10, 5}, {"abc", 500, 5}, {"cba", 800, 5}}},
    {"OnlyReverse", {{"cba", 100, 57}, {"cba", 200, 300}}},
    {"LeavesTheRowAndComesBack", {{"abc", 50, 55}, {"abc", 54, 3}, {"abc", 600, 28}}},
    {"OutsideTheCentreBand", {{"abc", 1, 1}, {"abc", 1340, 1}, {"abc", 28, 56}}},
    {"LongStepsOnly", {{"abc", 1, 699}, {"cba", 2, 600}}},
    {"StepTooLongForTheMatrix", {{"abc", 1, 700}}},
    {"RepeatedLetters", {{"aaa", 5, 7}, {"aaa", 6, 56}, {"aaa", 400, 1}}},
    // A vertical taken forwards; backwards, a vertical off the centre resets the limit only if the reverse pass
    // started with no vertical taken, which lets the centred step 10 after it win.
    {"ReversePassForgetsTheVertical", {{"abc", 28, 56}, {"cba", 1, 56}, {"cba", 620, 10}}},
    {"StepOf1399InALongLine", {{"abc", 2, 1399}}, 3000},
    {"StepOf1400InALongLine", {{"abc", 1, 1400}}, 3000},
};

class FastSecondaryPlacement : public testing::TestWithParam<Placement>
{};

TEST_P(FastSecondaryPlacement, EveryRuleAndDirectionAgreesWithTheReference)
{
    const Placement& placement = GetParam();
    LineList matrices;
    matrices.append(matrixWith(placement.words, placement.length));
    // The same matrix with every other cell a possible first letter, for many candidates per start.
    std::string crowded = matrices.line(0);
    for (size_t i = 0; i < crowded.size(); i += 7)
        crowded[i] = crowded[i] == 'x' ? 'a' : crowded[i];
    matrices.append(crowded);
    // Every rule and direction, three terms and three primary lengths are run against every step
    // source, each with one thread and block size 0.
    for (const RuleCase& c : allRulesAndDirections()) {
        for (const std::string term : {"abc", "aaa", "cba"}) {
            for (int primaryLength : {3, 8, 20}) {
                const SecondaryQuery query{term, c.direction, c.rule, primaryLength};
                const Outcome reference = runReference(matrices, query);
                for (const StepSource& source : kStepSources) {
                    SCOPED_TRACE(describe(query) + ", " + source.name);
                    SearchProgress progress;
                    EXPECT_EQ(runFast(matrices, query, tuningFor(source, 1, 0), progress).result.hits,
                              reference.result.hits);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, FastSecondaryPlacement, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Real matrices and the 5000 cap ---------------------------------------------------------------------------------

const Strand& corpusStrand()
{
    // Built on first use. If the file cannot be read the strand is empty, and corpusMatrices then
    // returns no matrices.
    static const Strand strand = [] {
        std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
        return Strand(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    return strand;
}

// The matrices of the first `count` hits of a frequent term in the shipped corpus.
LineList corpusMatrices(int count)
{
    LineList matrices;
    const Strand& strand = corpusStrand();
    if (strand.length() == 0)
        return matrices;
    const PrimaryResult hits = primarySearch({strand.text(), "tora", 25000, Direction::Completa}, nullptr);
    for (const Hit& hit : hits.hits) {
        if (matrices.count() == count)
            break;
        matrices.append(Crea_Matriz(strand, hit.start, hit.skip, 4, true));
    }
    return matrices;
}

TEST(FastSecondaryCorpus, RealMatricesGiveTheReferenceOccurrences)
{
    const LineList matrices = corpusMatrices(150);
    // Checking the count turns a missing corpus into a failure instead of a test that passes on no
    // matrices.
    ASSERT_EQ(matrices.count(), 150) << "the shipped corpus is missing";
    for (const RuleCase& c : allRulesAndDirections()) {
        for (const char* term : {"dios", "moises", "ley", "sol", "jehova", "e1a"}) {
            const SecondaryQuery query{term, c.direction, c.rule, 4};
            const Outcome reference = runReference(matrices, query);
            // Only the "as shipped" source and the third-letter mask source are compared here.
            for (const StepSource& source : {kStepSources[0], kStepSources[2]}) {
                SCOPED_TRACE(describe(query) + ", " + source.name);
                SearchProgress progress;
                EXPECT_EQ(runFast(matrices, query, tuningFor(source, 0, 0), progress).result.hits,
                          reference.result.hits);
            }
        }
    }
}

class FastSecondaryCap : public testing::TestWithParam<RuleCase>
{};

TEST_P(FastSecondaryCap, StopsAtThe5000thMatrix)
{
    // 5200 matrices of 120 cells of 'a' and 'b', most with "aba" across the centre column (cells 27..29) and
    // other occurrences around it.
    std::mt19937 rng(31);
    LineList matrices;
    for (int i = 0; i < 5200; ++i) {
        // One random matrix, possibly empty, padded with 'b' or cut down to 120 cells.
        std::string matrix = randomMatrices(rng, "ab", 1).line(0);
        matrix.resize(120, 'b');
        // The 130 values of i with i % 40 == 7 are left without the placed "aba", so 5070 matrices
        // get it at 0-based cells 26 to 28. That is enough to go past the 5000 cap, which the
        // reference must then report.
        if (i % 40 != 7)
            matrix.replace(26, 3, "aba");
        matrices.append(std::move(matrix));
    }
    const SecondaryQuery query{"aba", GetParam().direction, GetParam().rule, 3};
    const Outcome reference = runReference(matrices, query);
    ASSERT_TRUE(reference.result.capped);
    for (int threads : {1, 2, 3}) {
        SecondaryTuning tuning;
        tuning.threads = threads;
        // Three threads run with blocks of 7, and one or two threads with block size 0.
        tuning.blockSize = threads == 3 ? 7 : 0;
        SearchProgress progress;
        const Outcome fast = runFast(matrices, query, tuning, progress);
        EXPECT_EQ(fast.result.hits, reference.result.hits);
        EXPECT_TRUE(fast.result.capped);
        EXPECT_EQ(fast.position, reference.position);
        EXPECT_EQ(fast.hits, kMaxHits);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, FastSecondaryCap, testing::ValuesIn(allRulesAndDirections()), caseName);

// --- Cancel ---------------------------------------------------------------------------------------------------------

// A cancelled search must hold the reference occurrences of the matrices before the position it reports, and
// nothing else.
void expectPrefixOfMatrices(const Outcome& fast, const Outcome& uncancelled)
{
    EXPECT_TRUE(fast.result.cancelled);
    std::vector<MatrixHit> expected;
    for (const MatrixHit& hit : uncancelled.result.hits) {
        if (hit.matrixIndex < fast.position)
            expected.push_back(hit);
    }
    EXPECT_EQ(fast.result.hits, expected);
    EXPECT_EQ(fast.hits, static_cast<int>(expected.size()));
}

TEST(FastSecondaryCancel, CancelAfterAGivenBlockKeepsTheMatricesBeforeIt)
{
    std::mt19937 rng(8);
    const LineList matrices = randomMatrices(rng, "abcde", 150);
    const SecondaryQuery query{"abca", Direction::Completa, SecondaryRule::MasCorta, 4};
    const Outcome uncancelled = runReference(matrices, query);
    for (int round = 0; round < 10; ++round) {
        SecondaryTuning tuning;
        tuning.threads = 1 + round % 3;
        tuning.blockSize = 5 + round;
        // This is a ceiling division over count + 1 positions, matching the bound used below. With
        // 150 matrices and blocks of 5 it gives (151 + 4) / 5 = 31 blocks.
        const int blocks = (matrices.count() + 1 + tuning.blockSize - 1) / tuning.blockSize;
        const int cancelAfter = std::uniform_int_distribution<int>(1, blocks)(rng);
        int lastMerged = 0;
        SearchProgress progress;
        tuning.afterBlock = [&](int merged) {
            lastMerged = merged;
            if (merged == cancelAfter)
                progress.cancel.store(true);
        };
        const Outcome fast = runFast(matrices, query, tuning, progress);
        SCOPED_TRACE("cancel after block " + std::to_string(cancelAfter));
        EXPECT_EQ(lastMerged, cancelAfter);
        // A cancel after block k leaves the position at k * blockSize, capped at count + 1: with
        // blocks of 5, block 31 reports min(155, 151) = 151.
        EXPECT_EQ(fast.position, std::min(cancelAfter * tuning.blockSize, matrices.count() + 1));
        expectPrefixOfMatrices(fast, uncancelled);
    }
}

TEST(FastSecondaryCancel, CancelFromAnotherThreadKeepsAPrefixOfMatrices)
{
    std::mt19937 rng(9);
    const LineList matrices = randomMatrices(rng, "abcdefgh", 800);
    const SecondaryQuery query{"abcd", Direction::Completa, SecondaryRule::MasCortaCentrada, 6};
    const Outcome uncancelled = runReference(matrices, query);
    for (int round = 0; round < 8; ++round) {
        SearchProgress progress;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng));
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            const auto cancelAt = std::chrono::steady_clock::now() + delay;
            // The watcher waits for the delay, or for the search to finish. If the search finishes
            // first, the cancel is stored only after runFast has returned, so the result is
            // complete and must equal the uncancelled one.
            while (!done.load() && std::chrono::steady_clock::now() < cancelAt)
                std::this_thread::yield();
            progress.cancel.store(true);
        });
        const Outcome fast = runFast(matrices, query, {}, progress);
        done.store(true);
        watcher.join();
        SCOPED_TRACE("round " + std::to_string(round));
        if (fast.result.cancelled)
            expectPrefixOfMatrices(fast, uncancelled);
        else
            EXPECT_EQ(fast.result.hits, uncancelled.result.hits);
    }
}

// --- Degenerate queries ---------------------------------------------------------------------------------------------

TEST(FastSecondaryEdge, EmptyListsShortTermsAndLongTerms)
{
    // A 12-cell matrix, an empty one and a full matrix of 'a'. Together with the empty list, these
    // are run with terms of 2, 3, 20 and 33 letters.
    LineList some;
    some.append("abcabcabcabc");
    some.append("");
    some.append(std::string(1400, 'a'));
    for (const LineList& matrices : {LineList(), some}) {
        for (const std::string& term :
             {std::string("ab"), std::string("aaa"), std::string(20, 'a'), std::string(33, 'a')}) {
            for (const RuleCase& c : allRulesAndDirections()) {
                const SecondaryQuery query{term, c.direction, c.rule, 20};
                SCOPED_TRACE(describe(query));
                SearchProgress progress;
                const Outcome fast = runFast(matrices, query, {}, progress);
                const Outcome reference = runReference(matrices, query);
                EXPECT_EQ(fast.result.hits, reference.result.hits);
                EXPECT_EQ(fast.position, reference.position);
                EXPECT_EQ(fast.maximum, reference.maximum);
            }
        }
    }
    // With no matrices and a null progress, secondarySearch must return no hits.
    EXPECT_TRUE(
        secondarySearch(LineList(), {"abc", Direction::Completa, SecondaryRule::MasCorta, 3}, nullptr).hits.empty());
}

} // namespace
} // namespace zelvor
