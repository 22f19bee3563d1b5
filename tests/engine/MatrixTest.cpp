#include "engine/Matrix.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

// A strand whose characters tell their position: position x holds 'a' + x mod 26.
Strand countingStrand(int length)
{
    std::string text;
    for (int x = 1; x <= length; ++x)
        text += static_cast<char>('a' + x % 26);
    return Strand(text);
}

std::string row(const std::string& matrix, int r)
{
    return matrix.substr(static_cast<size_t>(r) * 56, 56);
}

// The 56 characters of the strand from position `from` on.
std::string run(const Strand& strand, int from, int count)
{
    return strand.text().substr(static_cast<size_t>(from - 1), static_cast<size_t>(count));
}

} // namespace

TEST(Crea_Matriz, CentresEveryRowOnTheHitsSkip)
{
    const Strand strand = countingStrand(200000);
    const std::string matrix = Crea_Matriz(strand, 100000, 10, 3, true);
    ASSERT_EQ(matrix.size(), 1400u);
    EXPECT_EQ(matrix[643], strand.at(100000)); // cell 644: row 11, column 27
    EXPECT_EQ(row(matrix, 11), run(strand, 100000 - 27, 56));
    EXPECT_EQ(row(matrix, 13), run(strand, 100020 - 27, 56));
    EXPECT_EQ(row(matrix, 0), run(strand, 99890 - 27, 56));
    EXPECT_EQ(row(matrix, 24), run(strand, 100130 - 27, 56));
}

struct RowsAboveCase
{
    int length;
    int above;
};

class RowsAboveTest : public ::testing::TestWithParam<RowsAboveCase>
{};

TEST_P(RowsAboveTest, PutsTheTermsFirstLetterBelowThem)
{
    const Strand strand = countingStrand(5000);
    const std::string matrix = Crea_Matriz(strand, 2500, 7, GetParam().length, false);
    EXPECT_EQ(rowsAbove(GetParam().length), GetParam().above);
    EXPECT_EQ(row(matrix, GetParam().above), run(strand, 2500 - 27, 56));
    EXPECT_EQ(row(matrix, 24), run(strand, 2500 + (24 - GetParam().above) * 7 - 27, 56));
}

INSTANTIATE_TEST_SUITE_P(Table, RowsAboveTest,
                         ::testing::Values(RowsAboveCase{3, 11}, RowsAboveCase{4, 10}, RowsAboveCase{5, 10},
                                           RowsAboveCase{19, 3}, RowsAboveCase{20, 2}));

TEST(Crea_Matriz, NotJoinedFillsBeforeTheStrandStart)
{
    const Strand strand = countingStrand(1000);
    const std::string matrix = Crea_Matriz(strand, 5, 10, 3, false);
    EXPECT_EQ(row(matrix, 11), std::string(23, '-') + run(strand, 1, 33));
    EXPECT_EQ(row(matrix, 10), std::string(56, '-')); // centre -5
    EXPECT_EQ(row(matrix, 0), std::string(56, '-'));
}

TEST(Crea_Matriz, JoinedContinuesFromTheStrandEnd)
{
    const int n = 1000;
    const Strand strand = countingStrand(n);
    const std::string matrix = Crea_Matriz(strand, 5, 10, 3, true);
    EXPECT_EQ(row(matrix, 11), run(strand, n - 22, 23) + run(strand, 1, 33));
    // Row 10 is centred on 5 - 10 = -5, that is on N - 5, and its window wraps to the start again.
    EXPECT_EQ(row(matrix, 10), run(strand, n - 5 - 27, 33) + run(strand, 1, 23));
}

TEST(Crea_Matriz, NotJoinedFillsAfterTheStrandEnd)
{
    const int n = 1000;
    const Strand strand = countingStrand(n);
    // A 3-letter hit whose last term row is centred on N - 3.
    const std::string matrix = Crea_Matriz(strand, n - 23, 10, 3, false);
    EXPECT_EQ(row(matrix, 13), run(strand, n - 30, 31) + std::string(25, '-'));
    EXPECT_EQ(row(matrix, 14), std::string(56, '-'));
}

TEST(Crea_Matriz, JoinedRowBeyondTheEndWrapsToTheStart)
{
    const int n = 1000;
    const Strand strand = countingStrand(n);
    const std::string matrix = Crea_Matriz(strand, n - 23, 10, 3, true);
    EXPECT_EQ(row(matrix, 13), run(strand, n - 30, 31) + run(strand, 1, 25));
    // Row 14 is centred on N + 7, that is on 7: the circular strand around it.
    EXPECT_EQ(row(matrix, 14), run(strand, n - 20, 21) + run(strand, 1, 35));
}

TEST(Crea_Matriz, JoinedRowWhoseCircularCentreStillOverrunsIsFiller)
{
    const int n = 1000;
    const Strand strand = countingStrand(n);
    const std::string matrix = Crea_Matriz(strand, 5, 500, 3, true);
    EXPECT_EQ(row(matrix, 10), run(strand, 505 - 27, 56)); // centre -495, circular 505
    EXPECT_EQ(row(matrix, 9), std::string(56, '-'));       // centre -995, circular 5: runs past the start again
}

TEST(Crea_Matriz, ATinyJoinedStrandNeverReadsOutside)
{
    const Strand strand("abcdefgh");
    const std::string matrix = Crea_Matriz(strand, 2, 3, 3, true);
    ASSERT_EQ(matrix.size(), 1400u);
    EXPECT_EQ(row(matrix, 11).substr(25, 8), "habcdefg");
    EXPECT_EQ(row(matrix, 11)[17], '-');
}

} // namespace zelvor
