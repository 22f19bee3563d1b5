// The runner: control values in run order, the same whatever the number of threads, the mean of the letter
// permutation against its exact expectation, the sequential stop, failures and cancel.

#include "montecarlo/ControlRunner.h"
#include "tests/montecarlo/ControlFixtures.h"
#include "tests/montecarlo/ReferenceControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <new>
#include <ostream>
#include <set>
#include <thread>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

// The smallest skip counted. It feeds both reference::countTerm and expectedCount, so the two stay
// on the same set of slots.
constexpr int kMinSkip = 2;

struct Count
{
    std::string term;
    int maxDistance;
    Direction direction;
};

// The statistic of the tests: the plain count of the term over every slot of the control text.
ControlStatistic countOf(const Count& count)
{
    // The Count is captured by value, so the statistic outlives its argument. It always yields a
    // value, never nullopt.
    return [count](const ControlSample& sample) -> std::optional<double> {
        return static_cast<double>(
            reference::countTerm(sample.text, count.term, count.maxDistance, kMinSkip, count.direction));
    };
}

// The setup is checked with EXPECT, which reports a failure and goes on; the source is then moved
// out of it.
ControlSource readySource(const fixtures::SmallCorpus& corpus, ControlKind kind)
{
    ControlSetup setup = prepareControl(corpus.strand, kind, corpus.words);
    EXPECT_EQ(setup.status, ControlSetupStatus::Ready) << setup.message;
    return std::move(*setup.source);
}

// Any kind other than Letras or Palabras falls through to the verse items.
std::vector<std::string> referenceItems(ControlKind kind, const fixtures::SmallCorpus& corpus)
{
    if (kind == ControlKind::Letras)
        return reference::letterItems(corpus.strand);
    if (kind == ControlKind::Palabras)
        return reference::wordItems(corpus.words);
    return reference::verseItems(corpus.strand);
}

// The counts of runs 0..runs-1, from the plain shuffle and count.
std::vector<double> referenceCounts(const fixtures::SmallCorpus& corpus, ControlKind kind, const Count& count,
                                    uint64_t seed, int runs)
{
    // Each run's text is built from the seed and the run number alone, so run r's count does not
    // depend on the runs before it. That is what lets the runner's values match in run order on
    // any thread count.
    std::vector<double> values;
    for (int run = 0; run < runs; ++run) {
        const std::string text = reference::controlText(referenceItems(kind, corpus), seed, static_cast<uint64_t>(run));
        values.push_back(
            static_cast<double>(reference::countTerm(text, count.term, count.maxDistance, kMinSkip, count.direction)));
    }
    return values;
}

// stopAt 0 means no sequential stop, as the NoStop cases show; realValue 0 is the default
// comparison value.
ControlRunSettings settingsOf(uint64_t seed, int runs, int threads, double realValue = 0, int stopAt = 0)
{
    ControlRunSettings settings;
    settings.seed = seed;
    settings.runs = runs;
    settings.threads = threads;
    settings.realValue = realValue;
    settings.stopAt = stopAt;
    return settings;
}

// --- Counts bit for bit -------------------------------------------------------------------------------------------

struct CountCase
{
    const char* name;
    fixtures::SmallCorpus corpus;
    Count count;
    ControlKind kind;
    uint64_t seed;
};

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlCounts : public testing::TestWithParam<CountCase>
{};

// Doubles are compared exactly: each value is an integer count converted to double, so both sides
// must agree bit for bit.
TEST_P(ControlCounts, AreThePlainOnesInRunOrderOnOneOrTwoThreads)
{
    const CountCase& c = GetParam();
    constexpr int kRuns = 12;
    const std::vector<double> expected = referenceCounts(c.corpus, c.kind, c.count, c.seed, kRuns);
    const ControlSource source = readySource(c.corpus, c.kind);
    for (int threads : {1, 2}) {
        const ControlRunResult result =
            runControls(source, settingsOf(c.seed, kRuns, threads), countOf(c.count), nullptr);
        EXPECT_EQ(result.status, ControlRunStatus::Completed);
        EXPECT_EQ(result.values, expected) << threads << " threads";
    }
    // At least two different counts are required, so that a runner that repeated one run's text
    // could not pass.
    EXPECT_GT(std::set<double>(expected.begin(), expected.end()).size(), 1u) << "a fixture that shows nothing";
}

// Three cases use the first six verses of the shipped word file and three use twelve synthetic
// verses from seed 7. The seeds include ~0, the largest value.
INSTANTIATE_TEST_SUITE_P(Cases, ControlCounts,
                         testing::Values(CountCase{"GenesisLettersDios",
                                                   fixtures::shippedOpening(6),
                                                   {"dios", 200, Direction::Completa},
                                                   ControlKind::Letras,
                                                   1},
                                         CountCase{"GenesisWordsLas",
                                                   fixtures::shippedOpening(6),
                                                   {"las", 100, Direction::Directa},
                                                   ControlKind::Palabras,
                                                   77},
                                         CountCase{"GenesisVersesSol",
                                                   fixtures::shippedOpening(6),
                                                   {"sol", 150, Direction::Inversa},
                                                   ControlKind::Versiculos,
                                                   2025},
                                         CountCase{"SyntheticLettersPalindrome",
                                                   fixtures::syntheticCorpus(12, 7),
                                                   {"ete", 100, Direction::Completa},
                                                   ControlKind::Letras,
                                                   ~0ull},
                                         CountCase{"SyntheticWordsDigits",
                                                   fixtures::syntheticCorpus(12, 7),
                                                   {"010", 50, Direction::Completa},
                                                   ControlKind::Palabras,
                                                   5},
                                         CountCase{"SyntheticVersesAcross",
                                                   fixtures::syntheticCorpus(12, 7),
                                                   {"sol", 300, Direction::Completa},
                                                   ControlKind::Versiculos,
                                                   31}),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// --- The mean of the letter permutation ---------------------------------------------------------------------------

// (x)_k = x (x - 1) ... (x - k + 1)
long double fallingFactorial(long double x, int k)
{
    // For example, (5)_2 = 5 * 4 = 20. With k = 0 the loop does not run and the result is 1.
    long double product = 1;
    for (int i = 0; i < k; ++i)
        product *= x - i;
    return product;
}

// E = f S P over the slots with skips kMinSkip..D*.
double expectedCount(const std::string& strand, const Count& count)
{
    const long long n = static_cast<long long>(strand.size());
    const int l = static_cast<int>(count.term.size());
    // A term of l letters at skip d spans (l - 1) d + 1 positions, so d can be at most (n - 1) /
    // (l - 1), and it stays below maxDistance. The term needs at least two letters, or this
    // divides by zero. Example: n = 100, l = 3, maxDistance 120 gives min(119, 49) = 49.
    const long long topSkip = std::min<long long>(count.maxDistance - 1, (n - 1) / (l - 1));
    long long slots = 0;
    for (long long d = kMinSkip; d <= topSkip; ++d)
        slots += n - (l - 1) * d;
    std::map<char, int> needed;
    for (char c : count.term)
        ++needed[c];
    // In a uniform permutation of the strand, the chance that l given positions spell the term is
    // the product over its letters of (count of that letter)_k, divided by (n)_l.
    long double probability = 1 / fallingFactorial(static_cast<long double>(n), l);
    for (const auto& [letter, k] : needed)
        probability *= fallingFactorial(static_cast<long double>(std::count(strand.begin(), strand.end(), letter)), k);
    const std::string reversed(count.term.rbegin(), count.term.rend());
    // Completa reads both ways, doubling the slots, unless the term is a palindrome, whose
    // reversed reading falls on the same slots.
    const int f = count.direction == Direction::Completa && reversed != count.term ? 2 : 1;
    return static_cast<double>(f * slots * probability);
}

struct MeanCase
{
    const char* name;
    Count count;
};

void PrintTo(const MeanCase& c, std::ostream* out)
{
    *out << c.name;
}

class LetterPermutationMean : public testing::TestWithParam<MeanCase>
{};

// 3000 runs on two threads. The sample variance uses kRuns - 1 and the standard error is
// sqrt(variance / kRuns). The mean must lie within three of them of the exact expectation.
TEST_P(LetterPermutationMean, LiesWithinThreeStandardErrorsOfTheExpectedCount)
{
    const fixtures::SmallCorpus corpus = fixtures::syntheticCorpus(12, 7);
    const Count& count = GetParam().count;
    constexpr int kRuns = 3000;
    const ControlRunResult result =
        runControls(readySource(corpus, ControlKind::Letras), settingsOf(0x5EED, kRuns, 2), countOf(count), nullptr);
    ASSERT_EQ(result.values.size(), static_cast<size_t>(kRuns));
    double sum = 0;
    double squares = 0;
    for (double value : result.values) {
        sum += value;
        squares += value * value;
    }
    const double mean = sum / kRuns;
    const double variance = (squares - kRuns * mean * mean) / (kRuns - 1);
    const double standardError = std::sqrt(variance / kRuns);
    const double expected = expectedCount(corpus.strand, count);
    // Requires more than five expected occurrences, so the comparison has something to measure.
    EXPECT_GT(expected, 5) << "too few expected occurrences to test anything";
    EXPECT_LT(std::abs(mean - expected), 3 * standardError)
        << "mean " << mean << ", E " << expected << ", standard error " << standardError;
}

// "ese" exercises a letter needed twice, (count)_2. "aca" is a palindrome, so f is 1. "0ae"
// contains a marker digit, counted because the letter strand keeps the markers.
INSTANTIATE_TEST_SUITE_P(Terms, LetterPermutationMean,
                         testing::Values(MeanCase{"Completa", {"sal", 120, Direction::Completa}},
                                         MeanCase{"RepeatedLetter", {"ese", 200, Direction::Directa}},
                                         MeanCase{"Palindrome", {"aca", 200, Direction::Completa}},
                                         MeanCase{"WithMarkerDigit", {"0ae", 150, Direction::Inversa}}),
                         [](const testing::TestParamInfo<MeanCase>& info) { return info.param.name; });

// --- p and the sequential stop ------------------------------------------------------------------------------------

// A statistic that hands in its value late and unevenly, so that two threads finish runs out of order.
ControlStatistic unevenly(ControlStatistic statistic)
{
    return [statistic](const ControlSample& sample) {
        // The delay is 200 µs times (run * 7) % 5, so runs 0 to 4 wait 0, 400, 800, 200 and 600
        // µs. The pattern repeats every five runs, making neighbouring runs finish out of order.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * ((sample.run * 7) % 5)));
        return statistic(sample);
    };
}

struct StopCase
{
    const char* name;
    int stopAt;
    double realValue; // taken as the value at this rank of the sorted reference counts when negative
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class SequentialStop : public testing::TestWithParam<StopCase>
{};

TEST_P(SequentialStop, GivesTheSameRunsAndPOnOneTwoOrThreeThreads)
{
    const fixtures::SmallCorpus corpus = fixtures::shippedOpening(6);
    const Count count{"dios", 200, Direction::Completa};
    constexpr int kRuns = 40;
    constexpr uint64_t kSeed = 99;
    const std::vector<double> all = referenceCounts(corpus, ControlKind::Letras, count, kSeed, kRuns);
    std::vector<double> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    const StopCase& c = GetParam();
    // -20 takes sorted[20], the 21st smallest of the 40 counts. 1e9 is above any count, and 0 is
    // at or below every count.
    const double real = c.realValue >= 0 ? c.realValue : sorted[static_cast<size_t>(-c.realValue)];

    // The stop by hand: the run that brings the h-th value >= the real one.
    int atLeast = 0;
    int stoppedAfter = 0;
    // stoppedAfter becomes the number of runs done when the stopAt-th value at or above real
    // arrives. It stays 0 when stopAt is 0 or that value never comes.
    for (int run = 0; run < kRuns && stoppedAfter == 0; ++run) {
        atLeast += all[static_cast<size_t>(run)] >= real;
        if (c.stopAt > 0 && atLeast == c.stopAt)
            stoppedAfter = run + 1;
    }
    const ControlSource source = readySource(corpus, ControlKind::Letras);
    for (int threads : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        SearchProgress progress;
        const ControlRunResult result =
            runControls(source, settingsOf(kSeed, kRuns, threads, real, c.stopAt), unevenly(countOf(count)), &progress);
        // A stopped run gives p = stopAt / runs done, e.g. the third hit after 10 runs gives 0.3.
        // A completed one gives (1 + atLeast) / (runs + 1), e.g. 19 hits of 40 give 20/41.
        if (stoppedAfter > 0) {
            EXPECT_EQ(result.status, ControlRunStatus::Stopped);
            EXPECT_EQ(result.values, std::vector<double>(all.begin(), all.begin() + stoppedAfter));
            EXPECT_EQ(result.atLeast, c.stopAt);
            EXPECT_EQ(result.p, static_cast<double>(c.stopAt) / stoppedAfter);
        } else {
            EXPECT_EQ(result.status, ControlRunStatus::Completed);
            EXPECT_EQ(result.values, all);
            EXPECT_EQ(result.atLeast, atLeast);
            EXPECT_EQ(result.p, (1.0 + atLeast) / (kRuns + 1));
        }
        // position must equal the runs handed in, maximum the planned runs, and hits the count at
        // or above the real value.
        EXPECT_EQ(progress.position.load(), static_cast<int>(result.values.size()));
        EXPECT_EQ(progress.maximum.load(), kRuns);
        EXPECT_EQ(progress.hits.load(), result.atLeast);
    }
}

// NeverReached asks for 50 hits in 40 runs. EveryValueAsHigh stops on the fifth run with p = 1.
// NothingAsHigh completes with atLeast 0 and p = 1/41.
INSTANTIATE_TEST_SUITE_P(Cases, SequentialStop,
                         testing::Values(StopCase{"StopsAtTheThird", 3, -20}, StopCase{"StopsAtTheFirst", 1, -35},
                                         StopCase{"NeverReached", 50, -20}, StopCase{"NoStop", 0, -20},
                                         StopCase{"NothingAsHigh", 2, 1e9}, StopCase{"EveryValueAsHigh", 5, 0}),
                         [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// --- Failures, cancel and settings ---------------------------------------------------------------------------------

// Run `failing` gives nothing without being cancelled; the others give their run number.
ControlStatistic failingAt(int failing)
{
    return [failing](const ControlSample& sample) -> std::optional<double> {
        // The delay of 100 µs times (run * 3) % 4 lets later runs finish before earlier ones on
        // two threads. Because each value is its run number, the stop rule can be traced by hand.
        std::this_thread::sleep_for(std::chrono::microseconds(100 * ((sample.run * 3) % 4)));
        if (sample.run == failing)
            return std::nullopt;
        return sample.run;
    };
}

struct FailureCase
{
    const char* name;
    int stopAt;
    double realValue;
    ControlRunStatus status;
    size_t values;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedStatistic : public testing::TestWithParam<FailureCase>
{};

// Run 6 fails in every case. With no stop, runs 0 to 5 give six values and failedRun is 6. With
// real 3 and stopAt 2, runs 3 and 4 reach it, so the run stops after five values with p = 2/5.
// With stopAt 4 the fourth hit would be run 6, which fails first.
TEST_P(FailedStatistic, EndsTheResultAtTheFailedRunUnlessAnEarlierRunSettledIt)
{
    const FailureCase& c = GetParam();
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Letras);
    for (int threads : {1, 2}) {
        const ControlRunResult result =
            runControls(source, settingsOf(1, 30, threads, c.realValue, c.stopAt), failingAt(6), nullptr);
        EXPECT_EQ(result.status, c.status) << threads << " threads";
        EXPECT_EQ(result.values.size(), c.values) << threads << " threads";
        EXPECT_EQ(result.p.has_value(), c.status == ControlRunStatus::Stopped) << threads << " threads";
        EXPECT_EQ(result.failedRun, c.status == ControlRunStatus::StatisticFailed ? 6 : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedStatistic,
                         testing::Values(FailureCase{"NoStop", 0, 0, ControlRunStatus::StatisticFailed, 6},
                                         FailureCase{"StopBeforeTheFailure", 2, 3, ControlRunStatus::Stopped, 5},
                                         FailureCase{"StopWouldComeAfter", 4, 3, ControlRunStatus::StatisticFailed, 6}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Former bug: running out of memory inside a worker ended the program instead of reaching the caller.
TEST(ThrowingStatistic, ReachesTheCallerOnOneOrTwoThreads)
{
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Letras);
    // The bad_alloc thrown in run 6 must come out of runControls as that exception on one thread
    // and on two.
    const ControlStatistic throwing = [](const ControlSample& sample) -> std::optional<double> {
        if (sample.run == 6)
            throw std::bad_alloc();
        return sample.run;
    };
    for (int threads : {1, 2})
        EXPECT_THROW(runControls(source, settingsOf(1, 30, threads), throwing, nullptr), std::bad_alloc)
            << threads << " threads";
}

// Runs before `from` give their run number at once; later ones wait for their cancel, however long it takes, so
// that the outcome does not depend on how fast the machine is (a runner that never passed the cancel on would
// leave the test waiting instead of failing it).
ControlStatistic waitingFrom(int from, std::atomic<int>& calls)
{
    // calls counts every statistic call. Runs from `from` on block until their sample's progress
    // reports the cancel, so sample.progress must be set for them.
    return [from, &calls](const ControlSample& sample) -> std::optional<double> {
        ++calls;
        if (sample.run < from)
            return sample.run;
        while (!sample.progress->cancelRequested())
            std::this_thread::sleep_for(1ms);
        return std::nullopt;
    };
}

class Cancel : public testing::TestWithParam<int>
{};

TEST_P(Cancel, ReachesABusyStatisticAndClaimsNoCompleteResult)
{
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Palabras);
    SearchProgress progress;
    std::atomic<int> calls{0};
    // The cancel comes only once runs 0 to 4 are handed in and 5 + threads calls were made, that
    // is, once every worker is parked in a waiting run.
    std::thread canceller([&] {
        while (progress.position.load() < 5 || calls.load() < 5 + GetParam())
            std::this_thread::sleep_for(1ms);
        progress.cancel = true;
    });
    const ControlRunResult result =
        runControls(source, settingsOf(3, 1000, GetParam()), waitingFrom(5, calls), &progress);
    canceller.join();
    EXPECT_EQ(result.status, ControlRunStatus::Cancelled);
    EXPECT_FALSE(result.p);
    EXPECT_EQ(result.values, (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(calls.load(), 5 + GetParam()) << "no run is started after the cancel";
}

INSTANTIATE_TEST_SUITE_P(Threads, Cancel, testing::Values(1, 2));

TEST(CancelBeforeTheStart, MakesNoRun)
{
    // With the cancel already set, no statistic call may happen, and the result has no values and
    // no p.
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Letras);
    SearchProgress progress;
    progress.cancel = true;
    std::atomic<int> calls{0};
    const ControlRunResult result = runControls(source, settingsOf(3, 100, 2), waitingFrom(0, calls), &progress);
    EXPECT_EQ(result.status, ControlRunStatus::Cancelled);
    EXPECT_TRUE(result.values.empty());
    EXPECT_FALSE(result.p);
    EXPECT_EQ(calls.load(), 0);
}

struct SettingsCase
{
    const char* name;
    int runs;
    int stopAt;
    int threads;
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

class InvalidSettings : public testing::TestWithParam<SettingsCase>
{};

// Each case has zero or negative runs, a negative stop or negative threads. The statistic must
// never be called and the status must be InvalidSettings.
TEST_P(InvalidSettings, RunNothing)
{
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Letras);
    ControlRunSettings settings = settingsOf(1, GetParam().runs, GetParam().threads, 0, GetParam().stopAt);
    bool called = false;
    const ControlRunResult result = runControls(
        source, settings,
        [&](const ControlSample&) -> std::optional<double> {
            called = true;
            return 0;
        },
        nullptr);
    EXPECT_EQ(result.status, ControlRunStatus::InvalidSettings);
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidSettings,
                         testing::Values(SettingsCase{"NoRuns", 0, 0, 1}, SettingsCase{"NegativeRuns", -5, 0, 1},
                                         SettingsCase{"NegativeStop", 10, -1, 1},
                                         SettingsCase{"NegativeThreads", 10, 0, -2}),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

TEST(ControlWorkers, NeverOverlapAndAreNumberedFromZero)
{
    const ControlSource source = readySource(fixtures::syntheticCorpus(3, 1), ControlKind::Letras);
    constexpr int kThreads = 3;
    // One counter per worker index. The atomic post-increment returns the previous value, so a
    // nonzero result means that worker index is already inside another call.
    std::array<std::atomic<int>, kThreads> busy{};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> outside{false};
    const ControlRunResult result = runControls(
        source, settingsOf(8, 60, kThreads),
        [&](const ControlSample& sample) -> std::optional<double> {
            // An index outside 0..kThreads-1 is recorded and returned early, before it could index
            // busy.
            if (sample.worker < 0 || sample.worker >= kThreads) {
                outside = true;
                return 0;
            }
            if (busy[static_cast<size_t>(sample.worker)]++ != 0)
                overlapped = true;
            // The 300 µs sleep keeps each call busy long enough for an overlap on the same index
            // to be seen.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            --busy[static_cast<size_t>(sample.worker)];
            return 0;
        },
        nullptr);
    EXPECT_EQ(result.status, ControlRunStatus::Completed);
    EXPECT_FALSE(outside);
    EXPECT_FALSE(overlapped);
}

} // namespace
} // namespace zelvor
