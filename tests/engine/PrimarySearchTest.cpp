/*
 * Holds both primary search functions, the reference loop and primarySearch, to one contract
 * through a value-parameterised suite whose parameter is a function pointer. Positions are 1-based
 * and a Hit gives its pass, its start and its skip. Expectations compare whole hit vectors, so
 * both functions must agree on the order, the strict distance bound, the 5000-hit cap,
 * cancellation and progress counting. The order is the forward pass before the reverse pass, then
 * start, then skip.
 */
#include "engine/PrimarySearch.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvor {

namespace {

using SearchFunction = PrimaryResult (*)(const PrimaryQuery&, SearchProgress*);

PrimaryResult search(SearchFunction function, std::string_view strand, std::string_view term, int distance,
                     Direction direction = Direction::Completa, SearchProgress* progress = nullptr)
{
    // Direction defaults to Completa, so tests that leave it out get both passes.
    return function(PrimaryQuery{strand, term, distance, direction}, progress);
}

// A strand of `length` copies of `filler` with `letters` placed at the given positions.
std::string strandWith(int length, char filler, std::initializer_list<std::pair<int, char>> letters)
{
    // Positions in the list are 1-based, hence the minus one when indexing.
    std::string text(static_cast<size_t>(length), filler);
    for (const auto& [position, letter] : letters)
        text[static_cast<size_t>(position - 1)] = letter;
    return text;
}

} // namespace

// The contract every primary search keeps; run against the reference loop and the program's search.
class PrimarySearchContract : public ::testing::TestWithParam<SearchFunction>
{};

TEST_P(PrimarySearchContract, SkipsRunBelowTheMaximumDistance)
{
    const std::string strand = strandWith(100, 'x', {{5, 'a'}, {15, 'b'}, {25, 'c'}});
    // A skip equal to the distance is refused: letters ten apart are found only once the distance
    // is raised to 20.
    EXPECT_TRUE(search(GetParam(), strand, "abc", 10, Direction::Directa).hits.empty());
    EXPECT_EQ(search(GetParam(), strand, "abc", 20, Direction::Directa).hits, (std::vector<Hit>{{false, 5, 10}}));
}

TEST_P(PrimarySearchContract, FindsPlainOccurrencesWithSkipOne)
{
    // Adjacent letters are a hit with skip 1, reported at the position of the first letter.
    EXPECT_EQ(search(GetParam(), "xxabcxx", "abc", 10).hits, (std::vector<Hit>{{false, 3, 1}}));
}

TEST_P(PrimarySearchContract, FindsALastLetterAtTheVeryEnd)
{
    const std::string strand = strandWith(31, 'x', {{1, 'a'}, {16, 'b'}, {31, 'c'}});
    // With a at 1, b at 16 and c at 31, the skip is 15 and the c is the strand's last byte;
    // dropping that byte leaves nothing.
    EXPECT_EQ(search(GetParam(), strand, "abc", 100).hits, (std::vector<Hit>{{false, 1, 15}}));
    EXPECT_TRUE(search(GetParam(), strand.substr(0, 30), "abc", 100).hits.empty());
}

TEST_P(PrimarySearchContract, OrdersByPassThenStartThenSkip)
{
    // "aba" is a palindrome: every forward hit is found again in the reverse pass.
    const std::string strand = "ababxxaba";
    // The forward hits are at 1,2,3, at 1,4,7 and at 7,8,9; Completa repeats all three with
    // reverse set, after the forward ones.
    const std::vector<Hit> forward = {{false, 1, 1}, {false, 1, 3}, {false, 7, 1}};
    std::vector<Hit> both = forward;
    for (Hit hit : forward) {
        hit.reverse = true;
        both.push_back(hit);
    }
    EXPECT_EQ(search(GetParam(), strand, "aba", 10, Direction::Directa).hits, forward);
    EXPECT_EQ(search(GetParam(), strand, "aba", 10, Direction::Completa).hits, both);
}

TEST_P(PrimarySearchContract, InversaSearchesOnlyTheReversedTerm)
{
    const std::string strand = strandWith(50, 'x', {{2, 'a'}, {4, 'b'}, {6, 'c'}, {10, 'c'}, {20, 'b'}, {30, 'a'}});
    // The reverse hit is c at 10, b at 20, a at 30, reported at the start of the reversed term,
    // 10, with skip 10; the forward a, b, c at 2, 4, 6 appears only under Completa, and first.
    EXPECT_EQ(search(GetParam(), strand, "abc", 100, Direction::Inversa).hits, (std::vector<Hit>{{true, 10, 10}}));
    EXPECT_EQ(search(GetParam(), strand, "abc", 100, Direction::Completa).hits,
              (std::vector<Hit>{{false, 2, 2}, {true, 10, 10}}));
}

TEST_P(PrimarySearchContract, TermsWithDigitsMatchVerseMarkers)
{
    EXPECT_EQ(search(GetParam(), "0101abc0102def", "010", 10, Direction::Directa).hits.front(), (Hit{false, 1, 1}));
}

TEST_P(PrimarySearchContract, ForeignBytesAreOrdinaryPositionsThatMatchNothing)
{
    // The explicit length 6 keeps the embedded NUL in the string; the upper-case A at 3 does not
    // match a.
    const std::string strand = std::string("a\nA\0b\xFF", 6) + "xc";
    // a at 1 and b at 5 need a c at 9: the x and c after them are too early until a c is added.
    EXPECT_TRUE(search(GetParam(), strand, "abc", 10).hits.empty());
    // The added c lands at 9, giving a at 1, b at 5 and c at 9 with skip 4.
    EXPECT_EQ(search(GetParam(), strand + "c", "abc", 10).hits, (std::vector<Hit>{{false, 1, 4}}));
}

TEST_P(PrimarySearchContract, AnEmptyStrandEndsAtOnce)
{
    for (Direction direction : {Direction::Directa, Direction::Inversa, Direction::Completa})
        EXPECT_TRUE(search(GetParam(), "", "abc", 10, direction).hits.empty());
}

TEST_P(PrimarySearchContract, StopsAtTheFiveThousandthHit)
{
    // 3000 a's: start 1 and 2 give 1499 skips each, starts 3 and 4 give 1498.
    const PrimaryResult result = search(GetParam(), std::string(3000, 'a'), "aaa", 10000);
    ASSERT_EQ(result.hits.size(), 5000u);
    EXPECT_TRUE(result.capped);
    EXPECT_EQ(result.hits[1498], (Hit{false, 1, 1499}));
    EXPECT_EQ(result.hits.back(), (Hit{false, 4, 504}));
}

TEST_P(PrimarySearchContract, StopsAtTheFiveThousandthHitOfTheReversePass)
{
    // Every b comes before every a, so no forward hit exists; the reversed term baa first matches
    // from the b at 1 with skip 200, the smallest skip that reaches past the b's.
    const std::string strand = std::string(200, 'b') + std::string(3000, 'a');
    const PrimaryResult result = search(GetParam(), strand, "aab", 25000);
    ASSERT_EQ(result.hits.size(), 5000u);
    EXPECT_TRUE(result.capped);
    EXPECT_EQ(result.hits.front(), (Hit{true, 1, 200}));
    EXPECT_TRUE(std::all_of(result.hits.begin(), result.hits.end(), [](const Hit& hit) { return hit.reverse; }));
}

TEST_P(PrimarySearchContract, ACancelKeepsTheHitsOfAPrefixOfStartPositions)
{
    const std::string strand(600, 'a');
    // The uncancelled run gives the full list the cancelled one is compared against.
    const std::vector<Hit> all = search(GetParam(), strand, "aaa", 1000).hits;
    SearchProgress progress;
    // Cancel is set before the run starts, so the result may hold any prefix, none included.
    progress.cancel = true;
    const PrimaryResult cancelled = search(GetParam(), strand, "aaa", 1000, Direction::Completa, &progress);
    EXPECT_TRUE(cancelled.cancelled);
    ASSERT_LE(cancelled.hits.size(), all.size());
    EXPECT_TRUE(std::equal(cancelled.hits.begin(), cancelled.hits.end(), all.begin()));
    // The cut must fall between start positions: the first hit left out may not share the pass and
    // start of the last hit kept.
    if (!cancelled.hits.empty() && cancelled.hits.size() < all.size()) {
        const Hit& last = cancelled.hits.back();
        const Hit& next = all[cancelled.hits.size()];
        EXPECT_FALSE(next.reverse == last.reverse && next.start == last.start) << "a start position was cut";
    }
}

TEST_P(PrimarySearchContract, ReportsProgressOverBothPasses)
{
    SearchProgress progress;
    search(GetParam(), std::string(500, 'x'), "abc", 100, Direction::Completa, &progress);
    // Completa over a 500-byte strand announces 1000 steps, one per position in each pass, and the
    // position reaches at least that by the end.
    EXPECT_EQ(progress.maximum.load(), 1000);
    EXPECT_GE(progress.position.load(), 1000);
}

// Every test above runs once for each implementation.
INSTANTIATE_TEST_SUITE_P(Implementations, PrimarySearchContract,
                         ::testing::Values(&primarySearchReference, &primarySearch));

} // namespace zelvor
