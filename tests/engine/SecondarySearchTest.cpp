/*
 * Checks that secondarySearchReference and secondarySearch meet one shared contract, and also
 * checks the Mira_Lineal line check and centreBand. Each matrix is 1400 characters of '.' with
 * words written at a 1-based start cell and a fixed step. The cases treat the matrix as 25 rows of
 * 56, so step 56 is vertical. Each contract case fixes which MatrixHit (matrix index, reverse
 * flag, start, step) a rule and direction must choose.
 */
#include "engine/SecondarySearch.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

// Places `word` at cells start, start + step, ...
void place(std::string& matrix, int start, int step, std::string_view word)
{
    // Start is 1-based: start 300, step 2 and "abc" write indices 299, 301 and 303. Indexing is
    // unchecked, so the last cell must fall inside the matrix.
    for (size_t k = 0; k < word.size(); ++k)
        matrix[static_cast<size_t>(start - 1) + k * static_cast<size_t>(step)] = word[k];
}

// A 1400-cell matrix of '.' with each word placed at its start cell and step.
std::string matrixWith(std::initializer_list<std::tuple<int, int, const char*>> words)
{
    std::string matrix(1400, '.');
    for (const auto& [start, step, word] : words)
        place(matrix, start, step, word);
    return matrix;
}

using SearchFunction = SecondaryResult (*)(const LineList&, const SecondaryQuery&, SearchProgress*);

} // namespace

struct LineCase
{
    int start;
    int step;
    int length;
    bool straight;
};

class Mira_LinealTest : public ::testing::TestWithParam<LineCase>
{};

TEST_P(Mira_LinealTest, KeepsLinesInsideTheGrid)
{
    EXPECT_EQ(Mira_Lineal(GetParam().start, GetParam().step, GetParam().length), GetParam().straight);
}

// A cell's column is (cell - 1) % 56. Step 57 moves down and right, step 55 down and left. Cells
// 55, 112 and 169 give columns 54, 55 and 0, so that line wraps round and is false.
INSTANTIATE_TEST_SUITE_P(Table, Mira_LinealTest,
                         ::testing::Values(LineCase{60, 57, 3, true},  // diagonal right, columns 3 4 5
                                           LineCase{55, 57, 3, false}, // columns 54 55 0: re-enters at the left
                                           LineCase{100, 56, 3, true}, // vertical
                                           LineCase{54, 1, 3, true},   // ends in the last column
                                           LineCase{55, 1, 3, false},  // runs into the next row
                                           LineCase{60, 55, 3, true},  // diagonal left, columns 3 2 1
                                           LineCase{58, 55, 3, false}, // columns 1 0 55: crosses the left edge
                                           LineCase{56, 56, 5, true},  // vertical in the last column
                                           LineCase{1, 1, 20, true}));

// By default run searches in both directions with a five-letter primary term and passes no
// progress.
class SecondarySearchContract : public ::testing::TestWithParam<SearchFunction>
{
protected:
    SecondaryResult run(std::vector<std::string> matrices, std::string term, SecondaryRule rule,
                        Direction direction = Direction::Completa, int primaryLength = 5)
    {
        return GetParam()(LineList(std::move(matrices)),
                          SecondaryQuery{std::move(term), direction, rule, primaryLength}, nullptr);
    }
};

// The abc at 300 comes before the one at 500. Under Completa a direct hit means the reversed cba
// at 10 is never taken, while Inversa reports that cba by its own start cell and step.
TEST_P(SecondarySearchContract, PrimeraTakesTheFirstDirectCandidateAndSkipsTheReversePass)
{
    const std::string matrix = matrixWith({{300, 2, "abc"}, {10, 1, "cba"}, {500, 1, "abc"}});
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::PrimeraCoincidencia).hits,
              (std::vector<MatrixHit>{{0, false, 300, 2}}));
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::PrimeraCoincidencia, Direction::Inversa).hits,
              (std::vector<MatrixHit>{{0, true, 10, 1}}));
}

// Step 2 beats step 3, and of the two step-2 hits at 600 and 900 the later one wins.
TEST_P(SecondarySearchContract, MasCortaTakesTheShortestStepAndTheLaterOfEqualOnes)
{
    const std::string matrix = matrixWith({{300, 3, "abc"}, {600, 2, "abc"}, {900, 2, "abc"}});
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::MasCorta).hits, (std::vector<MatrixHit>{{0, false, 900, 2}}));
}

TEST_P(SecondarySearchContract, TheReversePassWinsTies)
{
    const std::string matrix = matrixWith({{600, 2, "abc"}, {200, 2, "cba"}});
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::MasCorta).hits, (std::vector<MatrixHit>{{0, true, 200, 2}}));
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::MasCorta, Direction::Directa).hits,
              (std::vector<MatrixHit>{{0, false, 600, 2}}));
}

// The vertical beats steps 3 and 2, so a vertical ranks shorter than every step except 1. Once a
// step-1 word is added at 400, that word wins.
TEST_P(SecondarySearchContract, AVerticalHoldsAgainstAllButStepOne)
{
    std::string matrix = matrixWith({{50, 3, "abc"}, {100, 56, "abc"}, {300, 2, "abc"}});
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::MasCorta, Direction::Directa).hits,
              (std::vector<MatrixHit>{{0, false, 100, 56}}));
    place(matrix, 400, 1, "abc");
    EXPECT_EQ(run({matrix}, "abc", SecondaryRule::MasCorta, Direction::Directa).hits,
              (std::vector<MatrixHit>{{0, false, 400, 1}}));
}

// Cells 60 to 62 lie in row 1, away from the centre column, so only plain MasCorta keeps them. The
// word at 838 to 840 ends inside the band, and the word at 26, 28, 30 crosses the centre column.
TEST_P(SecondarySearchContract, CentradaWantsTheCentreBandOrColumn)
{
    // A 5-letter primary term occupies rows 10-14, cells 561-840.
    const std::string outside = matrixWith({{60, 1, "abc"}});
    EXPECT_TRUE(run({outside}, "abc", SecondaryRule::MasCortaCentrada).hits.empty());
    EXPECT_EQ(run({outside}, "abc", SecondaryRule::MasCorta).hits.size(), 1u);
    const std::string touchingBand = matrixWith({{60, 1, "abc"}, {838, 1, "abc"}});
    EXPECT_EQ(run({touchingBand}, "abc", SecondaryRule::MasCortaCentrada).hits,
              (std::vector<MatrixHit>{{0, false, 838, 1}}));
    const std::string onCentreColumn = matrixWith({{26, 2, "abc"}}); // cell 28 is in the centre column
    EXPECT_EQ(run({onCentreColumn}, "abc", SecondaryRule::MasCortaCentrada).hits,
              (std::vector<MatrixHit>{{0, false, 26, 2}}));
}

// The copy cut to 701 characters keeps only "ab" of the word at 700. The single hit keeps index 1,
// its place among all four inputs.
TEST_P(SecondarySearchContract, KeepsMatrixOrderAndSkipsMatricesWithoutTheTerm)
{
    const std::string with = matrixWith({{700, 1, "abc"}});
    const std::string without = matrixWith({});
    const SecondaryResult result = run({without, with, "", with.substr(0, 701)}, "abc", SecondaryRule::MasCorta);
    EXPECT_EQ(result.hits, (std::vector<MatrixHit>{{1, false, 700, 1}}));
}

TEST_P(SecondarySearchContract, RejectsLinesThatLeaveTheGrid)
{
    const std::string matrix = matrixWith({{55, 57, "abc"}});
    EXPECT_TRUE(run({matrix}, "abc", SecondaryRule::MasCorta).hits.empty());
}

// Every matrix holds a hit, so the 5000-hit cap ends the run at matrix index 4999.
TEST_P(SecondarySearchContract, StopsAtTheFiveThousandthMatrix)
{
    const std::vector<std::string> matrices(5002, matrixWith({{700, 1, "abc"}}));
    const SecondaryResult result = run(matrices, "abc", SecondaryRule::PrimeraCoincidencia);
    EXPECT_TRUE(result.capped);
    ASSERT_EQ(result.hits.size(), 5000u);
    EXPECT_EQ(result.hits.back().matrixIndex, 4999);
}

INSTANTIATE_TEST_SUITE_P(Implementations, SecondarySearchContract,
                         ::testing::Values(&secondarySearchReference, &secondarySearch));

// The band is primaryLength rows centred in the 25 rows, rounded down. Length 3 gives rows 11 to
// 13, that is cells 617 = 11 × 56 + 1 to 784 = 14 × 56. Length 20 gives rows 2 to 21.
TEST(CentreBand, CoversTheRowsOfThePrimaryTerm)
{
    EXPECT_EQ(centreBand(SecondaryRule::MasCortaCentrada, 3).first, 617);
    EXPECT_EQ(centreBand(SecondaryRule::MasCortaCentrada, 3).last, 784);
    EXPECT_EQ(centreBand(SecondaryRule::MasCortaCentrada, 20).first, 113);
    EXPECT_EQ(centreBand(SecondaryRule::MasCortaCentrada, 20).last, 1232);
    EXPECT_EQ(centreBand(SecondaryRule::MasCorta, 3).first, 1);
}

} // namespace zelvor
