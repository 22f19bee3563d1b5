// The uncapped count of a term: hand-worked strands, the primary search's own hits, the straightforward count on
// random strands under every kernel and anchor, cancelling, and several counts at once.

#include "stats/OccurrenceCount.h"
#include "engine/PrimarySearch.h"
#include "stats/TermStatistics.h"
#include "tests/support/ScanConfigurations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zelvor {
namespace {

// Builds the label that SCOPED_TRACE prints for a failing query. Only the first 60 characters of
// the strand are shown, so long strands stay readable, and the full length is given beside them.
std::string describe(const CountQuery& query)
{
    std::ostringstream out;
    out << "strand length " << query.strand.size() << " \"" << query.strand.substr(0, 60) << "\", term \"" << query.term
        << "\", d_min " << query.minSkip << ", D " << query.maxDistance << ", " << directionText(query.direction);
    return out.str();
}

// --- Hand-worked counts ---------------------------------------------------------------------------------------------

struct WorkedCount
{
    // Serves both as the gtest parameter suffix and as the whole printed form of a row, so it must
    // be a unique identifier.
    const char* name;
    std::string strand;
    std::string term;
    int minSkip;
    int maxDistance;
    Direction direction;
    long long expected;
};

// gtest prints a failing parameter through this, so only the row's name appears rather than the
// raw strand and term bytes.
std::ostream& operator<<(std::ostream& out, const WorkedCount& c)
{
    return out << c.name;
}

// "x" repeated, with `letters` placed at the given 1-based positions.
std::string placed(int length, const std::vector<std::pair<int, char>>& letters)
{
    // Positions are 1-based. For example, placed(19, {{1,'a'},{10,'b'},{19,'c'}}) writes 'a' at
    // index 0, 'b' at index 9 and 'c' at index 18, and the other letters stay 'x'.
    std::string strand(static_cast<size_t>(length), 'x');
    for (const auto& [position, letter] : letters)
        strand[static_cast<size_t>(position - 1)] = letter;
    return strand;
}

// A slot is a start p with a skip d, where minSkip <= d < maxDistance and the last letter p + (L -
// 1)d still lies in the strand. TwoLetterTerm shows this: in "aabba" the letter a sits at 1, 2 and
// 5 and b at 3 and 4. The forward pairs are (1,3) with d = 2, (1,4) with d = 3, (2,3) with d = 1
// and (2,4) with d = 2, which gives 4.
const WorkedCount kWorkedCounts[] = {
    // abc at d = 1 (p = 1, 4, 7) and d = 4 (p = 1); cba at d = 2 (p = 3, 6).
    {"AbcDirecta", "abcabcabca", "abc", 1, 5, Direction::Directa, 4},
    {"AbcInversa", "abcabcabca", "abc", 1, 5, Direction::Inversa, 2},
    {"AbcCompleta", "abcabcabca", "abc", 1, 5, Direction::Completa, 6},
    {"AbcSkipOneLeftOut", "abcabcabca", "abc", 2, 5, Direction::Directa, 1},
    {"AbcSkipFourIsTheLast", "abcabcabca", "abc", 1, 4, Direction::Directa, 3},
    // The slot (1, 4) at d = D - 1 counts; d = D does not.
    {"SkipBelowTheDistanceCounts", placed(30, {{1, 'a'}, {8, 'b'}, {15, 'c'}}), "abc", 2, 8, Direction::Directa, 1},
    {"SkipAtTheDistanceDoesNot", placed(30, {{1, 'a'}, {8, 'b'}, {15, 'c'}}), "abc", 2, 7, Direction::Directa, 0},
    // The last letter on position N fits; D* = (N - 1) / (L - 1) = 9 here.
    {"LastLetterOnTheLastPosition", placed(19, {{1, 'a'}, {10, 'b'}, {19, 'c'}}), "abc", 2, 25000, Direction::Directa,
     1},
    {"ReversedWordReadBackwards", placed(19, {{1, 'c'}, {10, 'b'}, {19, 'a'}}), "abc", 2, 25000, Direction::Inversa, 1},
    // A palindrome is counted once per slot under "Completa": aba at d = 1 (p = 1, 3, 5, 7) and d = 3 (p = 1, 3).
    {"PalindromeCompletaOncePerSlot", "ababababa", "aba", 1, 100, Direction::Completa, 6},
    {"PalindromeDirectaSame", "ababababa", "aba", 1, 100, Direction::Directa, 6},
    {"PalindromeInversaSame", "ababababa", "aba", 1, 100, Direction::Inversa, 6},
    // Every slot of a one-letter strand: S = sum over d = 2..4 of (9 - 2d) = 5 + 3 + 1.
    {"EverySlotOfOneLetter", "aaaaaaaaa", "aaa", 2, 100, Direction::Completa, 9},
    {"TwoLetterTerm", "aabba", "ab", 1, 100, Direction::Directa, 4},
    {"DigitsOfVerseMarkers", "0101en0102el", "01", 2, 100, Direction::Directa, 3},
    {"ForeignByteInTheTerm", std::string("a\xFF") + "a\xFF" + "a",
     "a\xFF"
     "a",
     1, 100, Direction::Directa, 2},
    // Too long for the fast scan: d = 1 gives 70 - 32 slots, d = 2 gives 70 - 64.
    {"TermLongerThanTheScanTakes", std::string(70, 'a'), std::string(33, 'a'), 1, 100, Direction::Completa, 44},
    {"EmptyStrand", "", "abc", 2, 100, Direction::Completa, 0},
    {"StrandShorterThanTheTerm", "ab", "abc", 1, 100, Direction::Completa, 0},
    {"DistanceOneHasNoSkip", "aaaaaaaaa", "aaa", 1, 1, Direction::Completa, 0},
    {"SmallestSkipBeyondTheLargest", "aaaaaaaaa", "aaa", 5, 100, Direction::Completa, 0},
};

class WorkedCountTest : public testing::TestWithParam<WorkedCount>
{};

// Each row is checked against both the fast count and the reference count. Matching the hand count
// ties the two implementations to one definition.
TEST_P(WorkedCountTest, FastAndStraightforwardCountsMatchTheHandCount)
{
    const WorkedCount& c = GetParam();
    const CountQuery query{c.strand, c.term, c.minSkip, c.maxDistance, c.direction};
    // With no progress object, the fast count runs with no reporting and no cancel check.
    const CountResult fast = countOccurrences(query, nullptr);
    EXPECT_EQ(fast.status, CountStatus::Counted);
    EXPECT_EQ(fast.count, c.expected);
    EXPECT_EQ(countOccurrencesReference(query).count, c.expected);
}

// Test names come from the rows' name fields.
INSTANTIATE_TEST_SUITE_P(Strands, WorkedCountTest, testing::ValuesIn(kWorkedCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OccurrenceCount, ATermOfOneLetterHasNoSlots)
{
    // A term of one letter has no gap for a skip, so both counters report TermTooShort instead of
    // a count.
    const CountQuery query{"aaaa", "a", 1, 100, Direction::Completa};
    EXPECT_EQ(countOccurrences(query, nullptr).status, CountStatus::TermTooShort);
    EXPECT_EQ(countOccurrencesReference(query).status, CountStatus::TermTooShort);
}

// --- Against the primary search's hits ------------------------------------------------------------------------------

// With d_min = 1 the universe holds exactly the primary search's hits: its loop bounds (forward starts 1..N-1
// under "Completa", p + 2d <= N, d < D) never lose a slot whose last letter fits. A palindrome's "Inv" hits repeat
// its "Dir" hits.
TEST(OccurrenceCount, WithSkipOneItCountsThePrimarySearchHitsUncapped)
{
    // The fixed seed keeps all 60 rounds reproducible.
    std::mt19937 rng(31);
    for (int round = 0; round < 60; ++round) {
        // Alphabets of two and three letters make hits frequent, so the counts being compared are
        // not mostly zero.
        const std::string alphabet = round % 2 ? "ab" : "abc";
        std::string strand;
        const int length = std::uniform_int_distribution<int>(1, 120)(rng);
        for (int i = 0; i < length; ++i)
            strand += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        std::string term;
        for (int i = std::uniform_int_distribution<int>(3, 5)(rng); i > 0; --i)
            term += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        // Cycles through the enum values 0, 1 and 2 as the round advances.
        const Direction direction = static_cast<Direction>(round % 3);
        // Every fourth round uses 25000, far above any strand of at most 120 letters, so the
        // distance bound never cuts off a slot there.
        const int distance = round % 4 == 0 ? 25000 : std::uniform_int_distribution<int>(2, 60)(rng);
        const PrimaryResult hits = primarySearchReference({strand, term, distance, direction}, nullptr);
        // The comparison needs the full hit list, because a capped list would hold fewer hits than
        // the count.
        ASSERT_FALSE(hits.capped);
        long long expected = static_cast<long long>(hits.hits.size());
        // The count reports a palindrome once per slot under Completa, so the hit list, which
        // holds each slot twice, is halved.
        if (direction == Direction::Completa && isPalindrome(term))
            expected /= 2;
        const CountQuery query{strand, term, 1, distance, direction};
        SCOPED_TRACE(describe(query));
        EXPECT_EQ(countOccurrences(query, nullptr).count, expected);
        EXPECT_EQ(countOccurrencesReference(query).count, expected);
    }
}

// --- Random strands, every configuration of the fast scan ------------------------------------------------------------

const std::string kLetters = "abcdefghijklmnopqrstuvwxyz\xF1"
                             "0123456789";
// Bytes outside kLetters, inserted into some random strands. The NUL is appended as a char because
// a string literal would end at it.
const std::string kForeign = std::string("A\n\xFF") + '\0';

struct RandomCase
{
    std::string strand;
    std::string term;
    int minSkip;
    int maxDistance;
    Direction direction;
    // Filled in after all cases are built, from the reference counter.
    long long expected = 0;
    CountQuery query() const { return {strand, term, minSkip, maxDistance, direction}; }
};

// Terms of 2 to 20 letters: plain, one repeated letter, palindromes, with a byte the strand lacks.
std::string randomTerm(std::mt19937& rng, const std::string& alphabet)
{
    // Terms can be 2 to 20 letters long. Cases 3 and 4 leave the term plain, so two draws in five
    // keep it unchanged.
    const int length = std::uniform_int_distribution<int>(2, 20)(rng);
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::string term;
    for (int i = 0; i < length; ++i)
        term += alphabet[letter(rng)];
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0:
        term.assign(term.size(), term[0]);
        break;
    case 1:
        // Mirrors the first half onto the second. For "abcde" this gives "abcba", a palindrome.
        for (size_t i = 0; i < term.size() / 2; ++i)
            term[term.size() - 1 - i] = term[i];
        break;
    case 2:
        // The draw ranges over the alphabet size, and the modulo keeps the index inside the term.
        // '#' is in neither kLetters nor kForeign, so such a term can never match.
        term[letter(rng) % term.size()] = '#';
        break;
    default:
        break;
    }
    return term;
}

// The shipped corpus, or an empty string when it cannot be read.
const std::string& corpus()
{
    // Read once, on the first call, as raw bytes. An unreadable file gives an empty string.
    static const std::string text = [] {
        std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

const std::vector<RandomCase>& randomCases()
{
    // Built once and shared by every FastCountRandom configuration, so each kernel and anchor sees
    // the same input and the same expected counts.
    static const std::vector<RandomCase> cases = [] {
        std::mt19937 rng(20240612);
        std::vector<RandomCase> list;
        // kLetters holds 37 bytes, so the last size takes the whole shuffled set. Size 1 gives
        // strands of a single letter, which are dense in slots.
        static const int kAlphabetSizes[] = {1, 2, 3, 5, 10, 37};
        for (int i = 0; i < 240; ++i) {
            std::string alphabet = kLetters;
            std::shuffle(alphabet.begin(), alphabet.end(), rng);
            alphabet.resize(static_cast<size_t>(kAlphabetSizes[i % 6]));
            // Every fifth case is at most 40 long, and the others at most 500. Length 0 is
            // possible, which tests empty strands.
            const int length = std::uniform_int_distribution<int>(0, i % 5 == 0 ? 40 : 500)(rng);
            const bool foreign = i % 4 == 0;
            RandomCase c;
            for (int k = 0; k < length; ++k)
                c.strand +=
                    foreign && rng() % 30 == 0 ? kForeign[rng() % kForeign.size()] : alphabet[rng() % alphabet.size()];
            c.term = randomTerm(rng, alphabet);
            // minSkip alternates between 1 and 2.
            c.minSkip = 1 + i % 2;
            // D small against N, near N / (L - 1), or far beyond N.
            static const int kDistances[] = {2, 3, 7, 40, 25000};
            // For every third case, D is drawn from 1 to length / 2 + 3. For length 40 that is
            // 1..23, which brackets N / (L - 1) for short terms. D = 1 leaves no skip at all.
            c.maxDistance = i % 3 == 0 ? std::uniform_int_distribution<int>(1, length / 2 + 3)(rng)
                                       : kDistances[rng() % std::size(kDistances)];
            c.direction = static_cast<Direction>(i % 3);
            list.push_back(std::move(c));
        }
        // Slices of the real text, with its letter shares.
        static const char* const kTerms[] = {"moises", "jehova", "tora", "dios", "ll", "aaron"};
        const std::string& text = corpus();
        // Slices are added only when the corpus has more than 10000 bytes. The offset bound of
        // size - 3000 keeps every slice a full 3000 bytes.
        for (int i = 0; i < 6 && text.size() > 10000; ++i) {
            RandomCase c;
            c.strand = text.substr(std::uniform_int_distribution<size_t>(0, text.size() - 3000)(rng), 3000);
            c.term = kTerms[i];
            c.minSkip = 2;
            c.maxDistance = i % 2 ? 300 : 25000;
            c.direction = static_cast<Direction>(i % 3);
            list.push_back(std::move(c));
        }
        for (RandomCase& c : list)
            c.expected = countOccurrencesReference(c.query()).count;
        return list;
    }();
    return cases;
}

// Each entry names a tuning, which tuningOf turns into a PrimaryTuning. The first entry sets only
// the name and keeps every other field at its default.
const ScanConfiguration kConfigurations[] = {
    {"AsShipped"},
    {"PortableOneThread", ScanKernel::Portable, 1},
    {"PortableTinyBlocksFourThreads", ScanKernel::Portable, 4, 7},
    {"PortableGroupFour", ScanKernel::Portable, 2, 0, -1, 4},
    {"Avx2SmallBlocks", ScanKernel::Avx2, 2, 64},
    {"Avx512OddBlocksThreeThreads", ScanKernel::Avx512, 3, 13},
    {"AnchorFirstLetter", ScanKernel::Automatic, 2, 0, 0},
    {"AnchorSecondLetterPortable", ScanKernel::Portable, 2, 50, 1},
    {"AnchorLastLetter", ScanKernel::Automatic, 2, 0, 19},
};

class FastCountRandom : public testing::TestWithParam<ScanConfiguration>
{};

TEST_P(FastCountRandom, SameCountAsTheStraightforwardLoop)
{
    ZELVOR_SKIP_UNAVAILABLE_KERNEL(GetParam());
    const PrimaryTuning tuning = tuningOf(GetParam());
    for (const RandomCase& c : randomCases()) {
        SCOPED_TRACE(describe(c.query()));
        SearchProgress progress;
        // A fresh progress object is used per case. Besides the count, the scan's reported hits
        // must equal the count, and its position must have reached its maximum, as the scan
        // reports on a run that was not cancelled. ASSERT stops at the first mismatch, so one bad
        // case does not flood the output.
        const CountResult fast = countOccurrencesTuned(c.query(), &progress, tuning);
        ASSERT_EQ(fast.status, CountStatus::Counted);
        ASSERT_EQ(fast.count, c.expected);
        EXPECT_EQ(progress.hits.load(), c.expected);
        EXPECT_EQ(progress.position.load(), progress.maximum.load());
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, FastCountRandom, testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Cancel ---------------------------------------------------------------------------------------------------------

// The occurrences of the forward term whose start lies in 1..lastStart.
long long countStartingUpTo(const std::string& strand, const std::string& term, int minSkip, int maxDistance,
                            int lastStart)
{
    // The forward term only, the same as Directa. Here p is 0-based and runs over 0..lastStart-1,
    // so 1-based starts 1..lastStart are covered. For term "abca", span is 3: at p = 0 and d = 2
    // the last letter is at index 6, which must be below the strand size.
    long long count = 0;
    const long long span = static_cast<long long>(term.size()) - 1;
    for (long long p = 0; p < lastStart; ++p) {
        for (long long d = minSkip; d < maxDistance && p + span * d < static_cast<long long>(strand.size()); ++d) {
            bool spells = true;
            for (size_t k = 0; k < term.size() && spells; ++k)
                spells = strand[static_cast<size_t>(p + static_cast<long long>(k) * d)] == term[k];
            // The bool adds 0 or 1.
            count += spells;
        }
    }
    return count;
}

TEST(OccurrenceCount, ACancelKeepsTheCountOfTheStartPositionsItReports)
{
    // 3000 letters over 8 letters in blocks of 100 give 30 blocks across three threads. The cancel
    // is set once cancelAfter blocks have been merged. The count must then equal every occurrence
    // whose start is at or below the position the scan reports, so that position marks a boundary
    // below which counting was complete.
    std::mt19937 rng(8);
    std::string strand;
    for (int i = 0; i < 3000; ++i)
        strand += "abcdefgh"[rng() % 8];
    const std::string term = "abca";
    for (int cancelAfter : {1, 2, 5, 9, 20}) {
        SCOPED_TRACE("cancel after block " + std::to_string(cancelAfter));
        SearchProgress progress;
        PrimaryTuning tuning;
        tuning.threads = 3;
        tuning.blockSize = 100;
        // The callback receives the number of blocks merged so far. The cancel is set only when
        // that number equals cancelAfter.
        tuning.afterBlock = [&](int merged) {
            if (merged == cancelAfter)
                progress.cancel.store(true);
        };
        const CountResult result = countOccurrencesTuned({strand, term, 2, 400, Direction::Directa}, &progress, tuning);
        EXPECT_EQ(result.status, CountStatus::Cancelled);
        // The maximum stays the strand length even when the scan stops early.
        EXPECT_EQ(progress.maximum.load(), 3000);
        EXPECT_EQ(result.count, countStartingUpTo(strand, term, 2, 400, progress.position.load()));
        EXPECT_EQ(progress.hits.load(), result.count);
    }
}

TEST(OccurrenceCount, ACancelBeforeTheStartCountsNothingFurther)
{
    const std::string strand(2000, 'a');
    SearchProgress progress;
    // The cancel is set before the call. The full count of "aaa" over 2000 letters with d from 2
    // to 99 is large, so a strictly smaller result shows the scan stopped early, without requiring
    // zero.
    progress.cancel.store(true);
    const CountResult result = countOccurrences({strand, "aaa", 2, 100, Direction::Completa}, &progress);
    EXPECT_EQ(result.status, CountStatus::Cancelled);
    EXPECT_LT(result.count, countOccurrencesReference({strand, "aaa", 2, 100, Direction::Completa}).count);
}

// --- Several counts at once -----------------------------------------------------------------------------------------

TEST(OccurrenceCount, CountsRunningAtOnceOnOneThreadEachAgree)
{
    const std::string& text = corpus();
    if (text.empty())
        GTEST_SKIP() << "the corpus is missing";
    const std::string strand = text.substr(100000, 40000);
    const std::vector<std::string> terms = {"dios", "moises", "tora", "jehova", "ley", "israel"};
    std::vector<long long> alone;
    for (const std::string& term : terms)
        alone.push_back(countOccurrences({strand, term, 2, 25000, Direction::Completa}, nullptr, 1).count);
    std::vector<long long> together(terms.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < terms.size(); ++i)
        threads.emplace_back([&, i] {
            together[i] = countOccurrences({strand, terms[i], 2, 25000, Direction::Completa}, nullptr, 1).count;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(together, alone);
}

} // namespace
} // namespace zelvor
