// Matrix proximity: the nearest line of a term on hand-made grids, the scorer against a straightforward walk over
// every line of the grid, Fisher's method, the charged value and the cases with no score.

#include "stats/MatrixProximity.h"
#include "engine/Matrix.h"
#include "engine/SecondarySearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace zelvor {
namespace {

// A matrix of filler cells with each word written from its start cell (1-based) at its step.
std::string gridWith(const std::vector<std::tuple<std::string, int, int>>& words)
{
    std::string matrix(kMatrixCells, kMatrixFiller);
    for (const auto& [word, start, step] : words) {
        for (size_t k = 0; k < word.size(); ++k)
            matrix[static_cast<size_t>(start - 1 + static_cast<int>(k) * step)] = word[k];
    }
    return matrix;
}

// Byte counts of a strand of 1000 bytes holding 100 s, 200 o and 50 l.
ByteCounts toyCounts()
{
    ByteCounts counts{};
    counts['s'] = 100;
    counts['o'] = 200;
    counts['l'] = 50;
    counts['x'] = 650;
    return counts;
}

// --- The straightforward walk ---------------------------------------------------------------------------------------

struct Walked
{
    bool found = false;
    int distance = -1;
    long long readings = 0;
};

// Every line (s, t) of the grid with 1 <= t <= 1399, s + (L-1)·t <= 1400 and a straight segment; its distance is
// measured to each primary cell 56·(A + i) + 28 in turn; the term's readings are compared letter by letter.
Walked walk(const std::string& matrix, const std::string& form, Direction direction, int primaryLength)
{
    const int length = static_cast<int>(form.size());
    const int above = 12 - primaryLength / 2;
    const auto distance = [&](int cell) {
        int nearest = INT_MAX;
        for (int i = 0; i < primaryLength; ++i) {
            const int primary = 56 * (above + i) + 28;
            const int rows = std::abs((cell - 1) / 56 - (primary - 1) / 56);
            const int columns = std::abs((cell - 1) % 56 - (primary - 1) % 56);
            nearest = std::min(nearest, std::max(rows, columns));
        }
        return nearest;
    };
    const std::string reversed(form.rbegin(), form.rend());
    std::vector<int> cellDistance(kMatrixCells + 1);
    for (int cell = 1; cell <= kMatrixCells; ++cell)
        cellDistance[static_cast<size_t>(cell)] = distance(cell);
    std::vector<long long> linesAt(100, 0);
    int nearest = INT_MAX;
    for (int t = 1; t <= 1399; ++t) {
        for (int s = 1; s + (length - 1) * t <= kMatrixCells; ++s) {
            if (!Mira_Lineal(s, t, length))
                continue;
            int lineDistance = INT_MAX;
            std::string read;
            for (int k = 0; k < length; ++k) {
                lineDistance = std::min(lineDistance, cellDistance[static_cast<size_t>(s + k * t)]);
                read += matrix[static_cast<size_t>(s - 1 + k * t)];
            }
            ++linesAt[static_cast<size_t>(lineDistance)];
            const bool spelled = (direction != Direction::Inversa && read == form) ||
                                 (direction != Direction::Directa && read == reversed);
            if (spelled)
                nearest = std::min(nearest, lineDistance);
        }
    }
    Walked walked;
    if (nearest == INT_MAX)
        return walked;
    const long long readingsPerLine = direction == Direction::Completa && form != reversed ? 2 : 1;
    walked.found = true;
    walked.distance = nearest;
    for (int r = 0; r <= nearest; ++r)
        walked.readings += readingsPerLine * linesAt[static_cast<size_t>(r)];
    return walked;
}

// --- Hand-made grids ----------------------------------------------------------------------------------------------

// With a 5-letter primary term (A = 10) the primary cells are column 27 of rows 10..14: 588, 644, 700, 756, 812.
struct GridCase
{
    const char* name;
    std::vector<std::tuple<std::string, int, int>> words;
    Direction direction;
    int distance; // -1: not found
};

std::ostream& operator<<(std::ostream& out, const GridCase& c)
{
    return out << c.name;
}

const GridCase kGridCases[] = {
    // Row 12, columns 30..32: three columns from the primary cell of its row.
    {"AcrossRowTwelve", {{"sol", 703, 1}}, Direction::Directa, 3},
    // Column 20, rows 0..2: row 2 is 8 rows above row 10, column 20 is 7 columns away.
    {"DownColumnTwenty", {{"sol", 21, 56}}, Direction::Directa, 8},
    // A diagonal through cell 700, a primary cell.
    {"DiagonalThroughThePrimaryTerm", {{"sol", 643, 57}}, Direction::Directa, 0},
    // Column 27, rows 16..18: two rows below row 14.
    {"BelowThePrimaryTerm", {{"sol", 924, 56}}, Direction::Completa, 2},
    // Cells 55, 112, 169 (columns 54, 55, 0) leave the grid at the right and re-enter at the left: no line.
    {"WrappingIsNoLine", {{"sol", 55, 57}}, Direction::Completa, -1},
    // "los" in row 0, columns 0..2, is "sol" read backwards: 25 columns from column 27 at best.
    {"BackwardsUnderDirectaIsNothing", {{"los", 1, 1}}, Direction::Directa, -1},
    {"BackwardsUnderInversa", {{"los", 1, 1}}, Direction::Inversa, 25},
    {"BackwardsUnderCompleta", {{"los", 1, 1}}, Direction::Completa, 25},
    {"ForwardsUnderInversaIsNothing", {{"sol", 703, 1}}, Direction::Inversa, -1},
    // Every occurrence counts, not only one a secondary rule would keep: the nearest decides.
    {"TheNearestOfTwo", {{"sol", 21, 56}, {"sol", 703, 1}}, Direction::Directa, 3},
    {"TheNearestOfTwoEitherWay", {{"los", 703, 1}, {"sol", 924, 56}}, Direction::Completa, 2},
};

class HandGrid : public testing::TestWithParam<GridCase>
{};

TEST_P(HandGrid, TheNearestLineAndTheReadingsWithinIt)
{
    const GridCase& c = GetParam();
    const std::string matrix = gridWith(c.words);
    const ProximityScorer scorer(5, {{"sol", c.direction}}, toyCounts(), 1000);
    const ProximityResult result = scorer.score(matrix);
    ASSERT_EQ(result.status, ProximityStatus::Scored);
    const TermProximity& term = result.proximity.terms.at(0);
    EXPECT_EQ(term.found, c.distance >= 0);
    EXPECT_EQ(term.distance, c.distance);
    const Walked walked = walk(matrix, "sol", c.direction, 5);
    EXPECT_EQ(term.readings, walked.readings);
    // P(sol) = 100·200·50 / (1000·999·998).
    const double probability = 100.0 * 200.0 * 50.0 / (1000.0 * 999.0 * 998.0);
    EXPECT_NEAR(scorer.probabilities().at(0), probability, 1e-18);
    EXPECT_NEAR(term.lambda, static_cast<double>(walked.readings) * probability, 1e-15);
    EXPECT_NEAR(term.p, c.distance >= 0 ? 1.0 - std::exp(-term.lambda) : 1.0, 1e-15);
    // With one term p_M is p_1 itself.
    EXPECT_NEAR(result.proximity.p, term.p, 1e-14);
    EXPECT_NEAR(result.proximity.score, -std::log10(term.p), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Grids, HandGrid, testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Random grids against the walk ----------------------------------------------------------------------------------

TEST(MatrixProximity, SameNearestLinesAndReadingsAsTheWalk)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 36; ++round) {
        // Few letters, so that occurrences abound at many distances; a few filler cells.
        static const char* const kAlphabets[] = {"ab", "abc", "abcd", "abcdefgh"};
        const std::string alphabet = kAlphabets[round % 4];
        std::string matrix;
        for (int i = 0; i < kMatrixCells; ++i)
            matrix += rng() % 50 == 0 ? kMatrixFiller : alphabet[rng() % alphabet.size()];
        const int primaryLength = std::uniform_int_distribution<int>(3, 20)(rng);
        std::vector<ProximityTerm> terms;
        for (int j = 0; j < 3; ++j) {
            std::string form;
            for (int k = std::uniform_int_distribution<int>(3, 6 + round % 3)(rng); k > 0; --k)
                form += alphabet[rng() % alphabet.size()];
            if (j == 1) // a palindrome
                std::copy(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(form.size() / 2), form.rbegin());
            terms.push_back({form, static_cast<Direction>((round + j) % 3)});
        }
        const ProximityScorer scorer(primaryLength, terms, toyCounts(), 1000);
        const ProximityResult result = scorer.score(matrix);
        ASSERT_EQ(result.status, ProximityStatus::Scored);
        for (size_t j = 0; j < terms.size(); ++j) {
            SCOPED_TRACE("round " + std::to_string(round) + ", term " + terms[j].form + ", " +
                         directionText(terms[j].direction) + ", primary length " + std::to_string(primaryLength));
            const Walked walked = walk(matrix, terms[j].form, terms[j].direction, primaryLength);
            const TermProximity& term = result.proximity.terms.at(j);
            EXPECT_EQ(term.found, walked.found);
            EXPECT_EQ(term.distance, walked.distance);
            EXPECT_EQ(term.readings, walked.readings);
        }
    }
}

TEST(MatrixProximity, ScoringAListGivesEachMatrixItsOwnScoreInOrder)
{
    std::mt19937 rng(5);
    std::vector<std::string> matrices;
    for (int i = 0; i < 150; ++i) {
        std::string matrix;
        for (int c = 0; c < kMatrixCells; ++c)
            matrix += "solxyz"[rng() % 6];
        matrices.push_back(i % 37 == 5 ? matrix.substr(0, 1399) : matrix);
    }
    const ProximityScorer scorer(4, {{"sol", Direction::Completa}, {"zyx", Direction::Directa}}, toyCounts(), 1000);
    const std::vector<ProximityResult> all = scorer.scoreAll(matrices, 3);
    ASSERT_EQ(all.size(), matrices.size());
    for (size_t i = 0; i < matrices.size(); ++i) {
        const ProximityResult one = scorer.score(matrices[i]);
        ASSERT_EQ(all[i].status, one.status) << "matrix " << i;
        EXPECT_EQ(all[i].proximity.p, one.proximity.p) << "matrix " << i;
    }
}

// --- Terms without an occurrence, and no score ----------------------------------------------------------------------

TEST(MatrixProximity, ATermWithNoOccurrenceWeighsNothing)
{
    const std::string matrix = gridWith({{"sol", 703, 1}});
    const ProximityScorer scorer(5, {{"sol", Direction::Directa}, {"luz", Direction::Completa}}, toyCounts(), 1000);
    const ProximityResult result = scorer.score(matrix);
    ASSERT_EQ(result.status, ProximityStatus::Scored);
    const TermProximity& missing = result.proximity.terms.at(1);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.distance, -1);
    EXPECT_EQ(missing.readings, 0);
    EXPECT_EQ(missing.p, 1.0);
    // ln 1 adds nothing to F, but m = 2 still counts it.
    const double p1 = result.proximity.terms.at(0).p;
    EXPECT_NEAR(result.proximity.fisher, -2.0 * std::log(p1), 1e-12);
    EXPECT_NEAR(result.proximity.p, p1 * (1.0 - std::log(p1)), 1e-14);
}

TEST(MatrixProximity, NoTermMatrixScoresNothing)
{
    const ProximityScorer none(5, {}, toyCounts(), 1000);
    EXPECT_EQ(none.status(), ProximityStatus::NoTerms);
    EXPECT_EQ(none.score(gridWith({})).status, ProximityStatus::NoTerms);
}

struct Refusal
{
    const char* name;
    int primaryLength;
    std::string form;
    size_t matrixSize;
    ProximityStatus status;
};

std::ostream& operator<<(std::ostream& out, const Refusal& refusal)
{
    return out << refusal.name;
}

const Refusal kRefusals[] = {
    {"ShortMatrix", 5, "sol", 1399, ProximityStatus::WrongMatrixSize},
    {"LongMatrix", 5, "sol", 1401, ProximityStatus::WrongMatrixSize},
    {"PrimaryTooShort", 2, "sol", 1400, ProximityStatus::WrongPrimaryLength},
    {"PrimaryTooLong", 21, "sol", 1400, ProximityStatus::WrongPrimaryLength},
    {"TermTooShort", 5, "so", 1400, ProximityStatus::WrongTermLength},
    {"TermTooLong", 5, std::string(21, 's'), 1400, ProximityStatus::WrongTermLength},
};

class ProximityRefusal : public testing::TestWithParam<Refusal>
{};

TEST_P(ProximityRefusal, SaysWhyThereIsNoScore)
{
    const Refusal& refusal = GetParam();
    const ProximityScorer scorer(refusal.primaryLength, {{refusal.form, Direction::Completa}}, toyCounts(), 1000);
    EXPECT_EQ(scorer.score(std::string(refusal.matrixSize, 's')).status, refusal.status);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProximityRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Fisher's method and the charged value --------------------------------------------------------------------------

TEST(FisherCombined, WorkedExample)
{
    const std::vector<double> p = {0.48658, 0.48658, 0.04650, 1.0};
    double fisher = 0;
    for (double value : p)
        fisher -= 2 * std::log(value);
    EXPECT_NEAR(fisher, 9.0180, 5e-5);
    EXPECT_NEAR(fisherCombined(p), 0.34078, 5e-6);
}

struct FisherCase
{
    const char* name;
    std::vector<double> p;
    double combined;
};

std::ostream& operator<<(std::ostream& out, const FisherCase& c)
{
    return out << c.name;
}

const FisherCase kFisherCases[] = {
    {"OneTermIsItself", {0.3}, 0.3},
    {"OneTinyTermIsItself", {1e-200}, 1e-200},
    {"NothingFoundIsCertain", {1.0, 1.0, 1.0}, 1.0},
    {"ACertainTermIsCertain", {0.0, 0.5}, 0.0},
    // Two terms: p_M = x·(1 - ln x) for x = p_1·p_2.
    {"TwoTerms", {0.1, 0.2}, 0.02 * (1.0 - std::log(0.02))},
};

class FisherTable : public testing::TestWithParam<FisherCase>
{};

TEST_P(FisherTable, CombinesAsTheChiSquareTail)
{
    const FisherCase& c = GetParam();
    EXPECT_NEAR(fisherCombined(c.p), c.combined, c.combined * 1e-12 + 1e-300);
}

INSTANTIATE_TEST_SUITE_P(Cases, FisherTable, testing::ValuesIn(kFisherCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChargeCase
{
    double pM;
    long long hits;
    double charged;
};

std::ostream& operator<<(std::ostream& out, const ChargeCase& c)
{
    return out << "p_M " << c.pM << ", H " << c.hits;
}

const ChargeCase kChargeCases[] = {
    {0.5, 1, 0.5},
    {0.5, 2, 0.75},
    {1.0, 10, 1.0},
    {0.0, 5000, 0.0},
    // 1 - (1 - p)^H ≈ H·p for tiny p, where computing (1 - p)^H directly gives 0.
    {1e-18, 5000, 5e-15},
    {1e-300, 5000, 5e-297},
    {0.01, 5000, 1.0 - std::pow(0.99, 5000)},
};

class ChargedValue : public testing::TestWithParam<ChargeCase>
{};

TEST_P(ChargedValue, KeepsItsPrecision)
{
    const ChargeCase& c = GetParam();
    EXPECT_NEAR(chargedPValue(c.pM, c.hits), c.charged, c.charged * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChargedValue, testing::ValuesIn(kChargeCases));

} // namespace
} // namespace zelvor
