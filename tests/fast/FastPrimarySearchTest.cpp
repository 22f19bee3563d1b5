// The fast primary search against the straightforward loop: same hits in the same order, the same 5000th hit,
// the same final progress, and after a cancel exactly the hits of a prefix of the start positions.

#include "engine/PrimarySearch.h"
#include "engine/SearchTuning.h"
#include "tests/support/ScanConfigurations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zelvor {
namespace {

// The 37 letters of the corpus ('ñ' is 0xF1) and bytes that match no term letter.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz\xF1"
                             "0123456789";
// The NUL is appended with + because a NUL inside the literal would end the const char* copy
// early.
const std::string kForeign = std::string("A\n\xFF") + '\0';

// Feeds SCOPED_TRACE. The strand is cut to its first 80 characters so that long strands do not
// swamp the failure message.
std::string describe(const PrimaryQuery& query)
{
    std::ostringstream out;
    out << "strand length " << query.strand.size() << " \"" << query.strand.substr(0, 80) << "\", term \"" << query.term
        << "\", distance " << query.maxDistance << ", " << directionText(query.direction);
    return out.str();
}

// --- Random cases ---------------------------------------------------------------------------------------------------

struct PrimaryCase
{
    std::string strand;
    std::string term;
    int maxDistance = 0;
    Direction direction = Direction::Completa;
    // Builds the query in field order: strand, term, maxDistance, direction.
    PrimaryQuery query() const { return {strand, term, maxDistance, direction}; }
};

// Shuffles the full letter set and takes a prefix, which gives a random subset of 1 to 37 letters.
// Small alphabets give many hits per start position.
std::string pickAlphabet(std::mt19937& rng)
{
    static const int kSizes[] = {1, 2, 3, 4, 6, 10, 20, 37};
    const int size = kSizes[std::uniform_int_distribution<int>(0, 7)(rng)];
    std::string letters = kLetters;
    std::shuffle(letters.begin(), letters.end(), rng);
    return letters.substr(0, static_cast<size_t>(size));
}

// Each byte is foreign with probability foreignShare and is otherwise drawn uniformly from the
// alphabet. The alphabet must not be empty, because the letter range is 0..size-1.
std::string randomStrand(std::mt19937& rng, const std::string& alphabet, int length, double foreignShare)
{
    std::string strand;
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> foreign(0, kForeign.size() - 1);
    std::bernoulli_distribution isForeign(foreignShare);
    for (int i = 0; i < length; ++i)
        strand += isForeign(rng) ? kForeign[foreign(rng)] : alphabet[letter(rng)];
    return strand;
}

// Terms of 3 to 20 letters: plain, one repeated letter, palindromes, with digits, or with a letter the strand
// lacks.
std::string randomTerm(std::mt19937& rng, const std::string& alphabet)
{
    const int length = std::uniform_int_distribution<int>(3, 20)(rng);
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::string term;
    // Six equally likely branches: a repeated letter (0), a palindrome (1), digits mixed in (2), a
    // '#' planted (3), and plain letters (4 and 5), so plain terms come up twice as often.
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0:
        term.assign(static_cast<size_t>(length), alphabet[letter(rng)]);
        break;
    case 1: {
        for (int i = 0; i < (length + 1) / 2; ++i)
            term += alphabet[letter(rng)];
        // For an odd length, the last letter of the first half is skipped so the middle letter is
        // not doubled. With length 5, the first half "abc" mirrors to "ba", giving "abcba".
        const std::string mirrored(term.rbegin() + (length % 2), term.rend());
        term += mirrored;
        break;
    }
    case 2:
        for (int i = 0; i < length; ++i)
            term += i % 3 == 1 ? static_cast<char>('0' + letter(rng) % 10) : alphabet[letter(rng)];
        break;
    case 3:
        for (int i = 0; i < length; ++i)
            term += alphabet[letter(rng)];
        // Neither kLetters nor kForeign holds '#', so the strand never contains it and these terms
        // exercise the no-hit path.
        term[static_cast<size_t>(std::uniform_int_distribution<int>(0, length - 1)(rng))] = '#';
        break;
    default:
        for (int i = 0; i < length; ++i)
            term += alphabet[letter(rng)];
        break;
    }
    return term;
}

// With probability 0.3 the distance is drawn from 2 to length+5, close to the strand length.
// Otherwise it is a fixed value, ranging from 0 to far beyond any strand.
int randomDistance(std::mt19937& rng, int length)
{
    static const int kDistances[] = {0, 1, 2, 3, 10, 90, 1000, 25000};
    if (std::bernoulli_distribution(0.3)(rng))
        return std::uniform_int_distribution<int>(2, length + 5)(rng);
    return kDistances[std::uniform_int_distribution<int>(0, 7)(rng)];
}

// With probability 0.1 the length is 0 to 12, shorter than most terms. With 0.3 it is 13 to 300,
// and with 0.6 it is 300 to 2500.
int randomLength(std::mt19937& rng)
{
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0:
        return std::uniform_int_distribution<int>(0, 12)(rng);
    case 1:
    case 2:
    case 3:
        return std::uniform_int_distribution<int>(13, 300)(rng);
    default:
        return std::uniform_int_distribution<int>(300, 2500)(rng);
    }
}

// The shipped corpus, or an empty string when it cannot be read.
const std::string& corpus()
{
    static const std::string text = [] {
        std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

// The fixed seed gives the same cases on every run. It makes 220 synthetic cases plus up to 14
// slices of the corpus.
std::vector<PrimaryCase> makeRandomCases()
{
    std::mt19937 rng(20240611);
    std::vector<PrimaryCase> cases;
    for (int i = 0; i < 220; ++i) {
        const std::string alphabet = pickAlphabet(rng);
        const int length = randomLength(rng);
        const double foreignShare = std::bernoulli_distribution(0.3)(rng) ? 0.03 : 0.0;
        PrimaryCase c;
        c.strand = randomStrand(rng, alphabet, length, foreignShare);
        c.term = randomTerm(rng, alphabet);
        c.maxDistance = randomDistance(rng, length);
        // Cycling i % 3 gives each of the three directions the same number of cases.
        c.direction = static_cast<Direction>(i % 3);
        cases.push_back(std::move(c));
    }
    // Slices of the real text, with real letter shares.
    const std::string& text = corpus();
    static const char* const kTerms[] = {"moises", "jehova", "tora", "dios", "israel", "aaron", "ñ1e"};
    // Requiring more than 20000 bytes keeps both the start draw (up to size-8000) and the slice of
    // at most 8000 bytes inside the text.
    for (int i = 0; i < 14 && text.size() > 20000; ++i) {
        const size_t from = std::uniform_int_distribution<size_t>(0, text.size() - 8000)(rng);
        PrimaryCase c;
        c.strand = text.substr(from, std::uniform_int_distribution<size_t>(2000, 8000)(rng));
        c.term = kTerms[i % 7];
        // Odd slices use distance 1000 and even ones 25000. The terms cycle through kTerms with i
        // % 7.
        c.maxDistance = i % 2 ? 1000 : 25000;
        c.direction = static_cast<Direction>(i % 3);
        cases.push_back(std::move(c));
    }
    return cases;
}

// A search's result with the progress it left behind.
struct Outcome
{
    PrimaryResult result;
    int position = 0;
    int hits = 0;
    int maximum = 0;
};

// A fresh SearchProgress on each call means the reference counters always start at zero.
Outcome runReference(const PrimaryQuery& query)
{
    SearchProgress progress;
    Outcome outcome{primarySearchReference(query, &progress)};
    outcome.position = progress.position.load();
    outcome.hits = progress.hits.load();
    outcome.maximum = progress.maximum.load();
    return outcome;
}

// The caller supplies the progress object so that a test can cancel through it, or watch it from
// another thread.
Outcome runFast(const PrimaryQuery& query, const PrimaryTuning& tuning, SearchProgress& progress)
{
    Outcome outcome{primarySearchTuned(query, &progress, tuning)};
    outcome.position = progress.position.load();
    outcome.hits = progress.hits.load();
    outcome.maximum = progress.maximum.load();
    return outcome;
}

// The random cases and their reference outcomes, computed once for every configuration.
struct CheckedCase
{
    PrimaryCase input;
    Outcome reference;
};

// The reference outcomes are computed on the first use and then reused by every configuration's
// test, instead of being recomputed per configuration.
const std::vector<CheckedCase>& randomCases()
{
    static const std::vector<CheckedCase> cases = [] {
        std::vector<CheckedCase> checked;
        for (PrimaryCase& c : makeRandomCases()) {
            Outcome reference = runReference(c.query());
            checked.push_back({std::move(c), std::move(reference)});
        }
        return checked;
    }();
    return cases;
}

// --- Configurations -------------------------------------------------------------------------------------------------

const ScanConfiguration kConfigurations[] = {
    {"AsShipped"},
    {"PortableOneThread", ScanKernel::Portable, 1},
    {"PortableTinyBlocksFourThreads", ScanKernel::Portable, 4, 7},
    {"PortableGroupOne", ScanKernel::Portable, 2, 0, -1, 1},
    {"PortableGroupFour", ScanKernel::Portable, 2, 0, -1, 4},
    {"Avx2SmallBlocks", ScanKernel::Avx2, 2, 64},
    {"Avx512OddBlocksThreeThreads", ScanKernel::Avx512, 3, 13},
    {"AnchorFirstLetter", ScanKernel::Automatic, 2, 0, 0},
    {"AnchorSecondLetter", ScanKernel::Automatic, 2, 0, 1},
    {"AnchorThirdLetterPortable", ScanKernel::Portable, 2, 100, 2},
    {"AnchorSixthLetterAvx2", ScanKernel::Avx2, 2, 0, 5},
    {"AnchorLastLetter", ScanKernel::Automatic, 2, 0, 19},
};

class FastPrimaryRandom : public testing::TestWithParam<ScanConfiguration>
{};

// The macro skips configurations whose kernel this machine cannot run. Hits use ASSERT so that the
// test stops at the first case whose hits differ. Beyond the hits, the capped flag and all three
// progress counters must match the reference exactly.
TEST_P(FastPrimaryRandom, SameHitsCapAndProgressAsTheReference)
{
    ZELVOR_SKIP_UNAVAILABLE_KERNEL(GetParam());
    const PrimaryTuning tuning = tuningOf(GetParam());
    for (const CheckedCase& c : randomCases()) {
        const PrimaryQuery query = c.input.query();
        SearchProgress progress;
        const Outcome fast = runFast(query, tuning, progress);
        SCOPED_TRACE(describe(query));
        ASSERT_EQ(fast.result.hits, c.reference.result.hits);
        EXPECT_EQ(fast.result.capped, c.reference.result.capped);
        EXPECT_FALSE(fast.result.cancelled);
        EXPECT_EQ(fast.position, c.reference.position);
        EXPECT_EQ(fast.hits, c.reference.hits);
        EXPECT_EQ(fast.maximum, c.reference.maximum);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, FastPrimaryRandom, testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The 5000 cap ---------------------------------------------------------------------------------------------------

struct CapScenario
{
    const char* name;
    std::string strand;
    std::string term;
    int maxDistance;
    Direction direction;
    // True when the last of the kMaxHits kept hits comes from the reverse pass. The test checks
    // this on the reference, so each scenario really reaches the cap where it claims to.
    bool reverseCapped; // the 5000th hit comes from the reverse pass
};

std::ostream& operator<<(std::ostream& out, const CapScenario& scenario)
{
    return out << scenario.name;
}

// Each cell becomes `other` with probability 1/every, so with every = 5 about one cell in five is
// replaced. When every is 0 or less the strand is all 'a'. The seed makes each scenario
// repeatable.
std::string mostlyA(int length, char other, int every, int seed)
{
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::string strand(static_cast<size_t>(length), 'a');
    for (char& c : strand) {
        if (every > 0 && std::uniform_int_distribution<int>(0, every - 1)(rng) == 0)
            c = other;
    }
    return strand;
}

std::vector<CapScenario> capScenarios()
{
    std::string reverseOnly = "bbb" + std::string(4000, 'a');
    return {
        // Thousands of hits at each of the first start positions.
        {"OneLetterStrandForward", std::string(4000, 'a'), "aaa", 25000, Direction::Completa, false},
        {"OneLetterStrandDirecta", std::string(3000, 'a'), "aaaaa", 25000, Direction::Directa, false},
        // Few hits forward ('b' only at the start), thousands backwards.
        {"ReversePassReachesIt", reverseOnly, "aab", 25000, Direction::Completa, true},
        {"InversaReachesIt", reverseOnly, "aab", 25000, Direction::Inversa, true},
        // The rarest letter is not the first: hits are found out of order and must be sorted and cut.
        {"LaterAnchorManyHits", mostlyA(5000, 'b', 5, 1), "aab", 25000, Direction::Completa, false},
        {"LaterAnchorLongTerm", mostlyA(6000, 'b', 9, 2), "aaaaaaab", 25000, Direction::Directa, false},
        {"LaterAnchorReverse", mostlyA(5000, 'b', 4, 3), "baa", 25000, Direction::Inversa, true},
        // The cap reached at a start position in the middle of the strand.
        {"CapLateInTheStrand", mostlyA(6000, 'b', 3, 4), "abba", 90, Direction::Completa, false},
    };
}

class FastPrimaryCap : public testing::TestWithParam<CapScenario>
{};

// The reference must itself be capped at exactly kMaxHits, with its last hit from the expected
// pass, before any kernel is compared. Unavailable kernels are skipped one by one with continue,
// so the remaining ones are still checked.
TEST_P(FastPrimaryCap, KeepsTheFirst5000HitsInOrderWithEveryKernel)
{
    const CapScenario& scenario = GetParam();
    const PrimaryQuery query{scenario.strand, scenario.term, scenario.maxDistance, scenario.direction};
    const Outcome reference = runReference(query);
    ASSERT_TRUE(reference.result.capped);
    ASSERT_EQ(reference.result.hits.size(), static_cast<size_t>(kMaxHits));
    ASSERT_EQ(reference.result.hits.back().reverse, scenario.reverseCapped);
    for (const ScanConfiguration& configuration : kConfigurations) {
        if (!scanKernelAvailable(configuration.kernel))
            continue;
        SCOPED_TRACE(configuration.name);
        SearchProgress progress;
        const Outcome fast = runFast(query, tuningOf(configuration), progress);
        ASSERT_EQ(fast.result.hits, reference.result.hits);
        EXPECT_TRUE(fast.result.capped);
        EXPECT_EQ(fast.position, reference.position);
        EXPECT_EQ(fast.hits, kMaxHits);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FastPrimaryCap, testing::ValuesIn(capScenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Cancel ---------------------------------------------------------------------------------------------------------

// The start positions the straightforward loop tries, in order, with the position it reports after each.
struct Tried
{
    // The pass, the 1-based start tried, and the progress position reported once that start is
    // done.
    bool reverse;
    int start;
    int reported;
};

// Replays the reference loop's order. Directa tries 1..n forward. Completa tries forward 1..n-1,
// then switches with offset n and tries reverse 1..n. Inversa tries start n once forward, then
// reverse 1..n with offset 0. For n = 4 Completa, the reported positions are 2, 3 and 5 forward,
// then 6, 7, 8 and 9 in reverse.
std::vector<Tried> loopOrder(Direction direction, int n)
{
    std::vector<Tried> order;
    bool reversePending = direction != Direction::Directa;
    bool reverse = false;
    int offset = 0;
    int position = direction == Direction::Inversa ? n : 1;
    while (position <= n) {
        const Tried tried{reverse, position, 0};
        ++position;
        if (position >= n && reversePending) {
            reversePending = false;
            reverse = true;
            offset = direction == Direction::Completa ? position : 0;
            position = 1;
        }
        order.push_back({tried.reverse, tried.start, position + offset});
    }
    return order;
}

// Checks that a cancelled fast search kept exactly the hits of the start positions up to the one its progress
// reports, as the reference finds them.
void expectPrefixOfStartPositions(const PrimaryQuery& query, const Outcome& fast, const Outcome& uncancelled)
{
    const std::vector<Hit>& all = uncancelled.result.hits;
    const std::vector<Hit>& kept = fast.result.hits;
    ASSERT_LE(kept.size(), all.size());
    ASSERT_TRUE(std::equal(kept.begin(), kept.end(), all.begin()));
    if (!kept.empty() && kept.size() < all.size()) {
        // The first hit that was dropped must belong to a different start position than the last
        // hit kept. Otherwise the cancel stopped partway through one start.
        EXPECT_FALSE(kept.back().reverse == all[kept.size()].reverse && kept.back().start == all[kept.size()].start)
            << "the cancel split the hits of one start position";
    }
    // A position of 0 means no start position was tried, so nothing may be kept.
    if (fast.position == 0) {
        EXPECT_TRUE(kept.empty());
        return;
    }
    // The reported position names the last start position tried; its hits and all before it are kept.
    const std::vector<Tried> order = loopOrder(query.direction, static_cast<int>(query.strand.size()));
    // Takes the first entry in the loop order whose reported position equals the progress
    // position. That entry is the last start position whose hits count as done.
    const auto last =
        std::find_if(order.begin(), order.end(), [&](const Tried& t) { return t.reported == fast.position; });
    ASSERT_NE(last, order.end()) << "a position the straightforward loop never reports: " << fast.position;
    size_t expected = 0;
    for (const Hit& hit : all) {
        // The search range ends at last + 1, so the reported start itself is included.
        const bool tried = std::any_of(
            order.begin(), last + 1, [&](const Tried& t) { return t.reverse == hit.reverse && t.start == hit.start; });
        if (tried)
            ++expected;
    }
    EXPECT_EQ(kept.size(), expected);
    // The progress hits counter must agree with what was actually returned.
    EXPECT_EQ(fast.hits, static_cast<int>(kept.size()));
}

struct CancelScenario
{
    const char* name;
    ScanConfiguration configuration;
    Direction direction;
    int maxDistance;
};

std::ostream& operator<<(std::ostream& out, const CancelScenario& scenario)
{
    return out << scenario.name;
}

// The configuration names are left empty because the scenario name labels the test.
const CancelScenario kCancelScenarios[] = {
    {"CompletaTwoThreads", {"", ScanKernel::Automatic, 2, 40}, Direction::Completa, 400},
    {"DirectaFourThreadsPortable", {"", ScanKernel::Portable, 4, 25}, Direction::Directa, 1000},
    {"InversaOneThread", {"", ScanKernel::Automatic, 1, 30}, Direction::Inversa, 300},
    {"CompletaLaterAnchor", {"", ScanKernel::Automatic, 3, 50, 2}, Direction::Completa, 500},
};

class FastPrimaryCancel : public testing::TestWithParam<CancelScenario>
{
protected:
    // A strand with a few hundred hits spread over both passes.
    static std::string strand()
    {
        // The fixed seed makes each call return the same 3000 bytes, so strand() + strand() is one
        // strand repeated.
        std::mt19937 rng(77);
        return randomStrand(rng, "abcdefgh", 3000, 0.01);
    }
};

// afterBlock gets the running count of merged blocks, and the cancel is set exactly when the
// chosen block is merged. The preconditions, no cap and more than 100 hits, make a prefix check
// meaningful.
TEST_P(FastPrimaryCancel, CancelAfterAGivenBlockKeepsExactlyTheBlocksMerged)
{
    const CancelScenario& scenario = GetParam();
    const std::string text = strand();
    const PrimaryQuery query{text, "abca", scenario.maxDistance, scenario.direction};
    const Outcome uncancelled = runReference(query);
    ASSERT_FALSE(uncancelled.result.capped);
    ASSERT_GT(uncancelled.result.hits.size(), 100u);
    std::mt19937 rng(5);
    for (int round = 0; round < 12; ++round) {
        const int cancelAfter = std::uniform_int_distribution<int>(1, 150)(rng);
        SCOPED_TRACE("cancel after block " + std::to_string(cancelAfter));
        SearchProgress progress;
        PrimaryTuning tuning = tuningOf(scenario.configuration);
        int lastMerged = 0;
        // The hook captures the same progress object that runFast receives, so the store reaches
        // the running search.
        tuning.afterBlock = [&](int merged) {
            lastMerged = merged;
            if (merged == cancelAfter)
                progress.cancel.store(true);
        };
        const Outcome fast = runFast(query, tuning, progress);
        // When the search needed fewer blocks than cancelAfter, the cancel never fired and the
        // result must be complete.
        if (lastMerged < cancelAfter) {
            // The search ended before that block.
            EXPECT_EQ(fast.result.hits, uncancelled.result.hits);
            EXPECT_FALSE(fast.result.cancelled);
            continue;
        }
        EXPECT_TRUE(fast.result.cancelled);
        // lastMerged must stay at cancelAfter: no further block may be reported after the cancel.
        EXPECT_EQ(lastMerged, cancelAfter);
        expectPrefixOfStartPositions(query, fast, uncancelled);
    }
}

// The watcher polls the position and sets cancel once a random delay of up to 3000 microseconds
// has passed. A delay of 0 may cancel before the first block. `seen` is written only by the
// watcher and is read after the join, and it must never decrease.
TEST_P(FastPrimaryCancel, CancelFromAnotherThreadKeepsAPrefixOfStartPositions)
{
    const CancelScenario& scenario = GetParam();
    const std::string text = strand() + strand();
    const PrimaryQuery query{text, "abca", scenario.maxDistance, scenario.direction};
    const Outcome uncancelled = runReference(query);
    std::mt19937 rng(11);
    for (int round = 0; round < 10; ++round) {
        SearchProgress progress;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
        std::vector<int> seen;
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            const auto cancelAt = std::chrono::steady_clock::now() + delay;
            while (!done.load()) {
                seen.push_back(progress.position.load());
                if (std::chrono::steady_clock::now() >= cancelAt)
                    progress.cancel.store(true);
                std::this_thread::yield();
            }
        });
        const Outcome fast = runFast(query, tuningOf(scenario.configuration), progress);
        done.store(true);
        watcher.join();
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress went backwards";
        if (fast.result.cancelled)
            expectPrefixOfStartPositions(query, fast, uncancelled);
        else
            EXPECT_EQ(fast.result.hits, uncancelled.result.hits);
    }
}

// With cancel already set, the search must report that it was cancelled. Whatever it kept,
// possibly nothing at position 0, must still form a start-position prefix.
TEST_P(FastPrimaryCancel, CancelBeforeTheStartKeepsAPrefixOfStartPositions)
{
    const CancelScenario& scenario = GetParam();
    const std::string text = strand();
    const PrimaryQuery query{text, "abca", scenario.maxDistance, scenario.direction};
    SearchProgress progress;
    progress.cancel.store(true);
    const Outcome fast = runFast(query, tuningOf(scenario.configuration), progress);
    EXPECT_TRUE(fast.result.cancelled);
    expectPrefixOfStartPositions(query, fast, runReference(query));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FastPrimaryCancel, testing::ValuesIn(kCancelScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Small and degenerate inputs ------------------------------------------------------------------------------------

struct EdgeCase
{
    const char* name;
    std::string strand;
    std::string term;
    int maxDistance;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& edge)
{
    return out << edge.name;
}

// The foreign-bytes literal is split after \xFF because the following 'a' is a hex digit and would
// extend the escape. The explicit length of 7 keeps the embedded NUL. The last rows sit on either
// side of a 32-letter term.
const EdgeCase kEdgeCases[] = {
    {"EmptyStrand", "", "abc", 100},
    {"OneLetterStrand", "a", "aaa", 100},
    {"TwoLetterStrand", "aa", "aaa", 100},
    {"TermFillsTheStrand", "abc", "abc", 100},
    {"PalindromeFillsTheStrand", "abcba", "abcba", 100},
    {"DistanceZero", "aaaaaaaaaa", "aaa", 0},
    {"DistanceOne", "aaaaaaaaaa", "aaa", 1},
    {"DistanceTwo", "aaaaaaaaaa", "aaa", 2},
    {"DistanceBeyondTheStrand", "abababababababab", "aaa", 2000000000},
    {"ForeignBytesInTheStrand",
     std::string("a\0a\xFF"
                 "a\na",
                 7) +
         "Aaaa",
     "aaa", 100},
    {"TermWithAForeignByte", "aAaAaAaAaA", "aAa", 100},
    {"LastLetterAtTheEnd", std::string(200, 'x') + "y", "xxy", 1000},
    {"TwoLetterTermGoesToTheReference", "aaaaaaa", "aa", 100},
    {"LongestTermTheScanTakes", std::string(70, 'a'), std::string(32, 'a'), 100},
    {"TermTooLongForTheScan", std::string(70, 'a'), std::string(33, 'a'), 100},
};

class FastPrimaryEdge : public testing::TestWithParam<EdgeCase>
{};

// Every direction is checked against every available kernel for hits, the capped flag, position
// and maximum. Finally primarySearch, called with a null progress, must still return the reference
// hits.
TEST_P(FastPrimaryEdge, SameAsTheReferenceInEveryDirection)
{
    const EdgeCase& edge = GetParam();
    for (Direction direction : {Direction::Directa, Direction::Inversa, Direction::Completa}) {
        const PrimaryQuery query{edge.strand, edge.term, edge.maxDistance, direction};
        SCOPED_TRACE(directionText(direction));
        const Outcome reference = runReference(query);
        for (const ScanConfiguration& configuration : kConfigurations) {
            if (!scanKernelAvailable(configuration.kernel))
                continue;
            SCOPED_TRACE(configuration.name);
            SearchProgress progress;
            const Outcome fast = runFast(query, tuningOf(configuration), progress);
            EXPECT_EQ(fast.result.hits, reference.result.hits);
            EXPECT_EQ(fast.result.capped, reference.result.capped);
            EXPECT_EQ(fast.position, reference.position);
            EXPECT_EQ(fast.maximum, reference.maximum);
        }
        EXPECT_EQ(primarySearch(query, nullptr).hits, reference.result.hits);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FastPrimaryEdge, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvor
