// The experiment over a list on a small random strand: each pair's c is the one computed alone, P1..P4 come from the
// list's own pairs (P3, P4 from the marked ones), and the permutation test is reproducible from its seed, the same on
// one thread and on two, drawn as documented, with the identity tying with the real value. Cancel and bad settings.

#include "wrr/Experiment.h"
#include "montecarlo/ControlRandom.h"
#include "wrr/WordFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>

namespace zelvor::wrr {
namespace {

// Tests runExperiment on a 3000-letter random strand over eight letters, with a four-person list
// drawn from the same seeded generator, so every test sees the same strand and list. The fixture's
// run helper sets only permutations, seed and threads and leaves every other ExperimentSettings
// field at its default. Each pair is checked against correctedDistance computed on its own, and
// the totals and statistics are rebuilt from those pairs. Permutation outcomes are compared across
// thread counts and seeds, and ranks are recounted from the kept values. drawPermutation is
// matched to a hand-written Fisher–Yates shuffle, and the last tests cover cancellation and
// refused settings.
constexpr std::string_view kLetters = "abcdefgh";

// Each letter is the generator's next value modulo 8, an index into kLetters, so a given generator
// state always yields the same string.
std::string randomLetters(std::mt19937& random, int length)
{
    std::string letters;
    for (int i = 0; i < length; ++i)
        letters += kLetters[random() % kLetters.size()];
    return letters;
}

// Four people with two names each and one date (the last two), of 5 or 6 letters (longer ones rarely occur in so
// short a strand); the first name of each is marked.
PairList randomList(std::mt19937& random)
{
    PairList list;
    for (int person = 0; person < 4; ++person) {
        ListedPerson listed{"persona " + std::to_string(person), {}, {}};
        for (int n = 0; n < 2; ++n) {
            // random() % 2 picks a length of 5 or 6. The draw happens before the letters, so it
            // changes which letters follow.
            const std::string word = randomLetters(random, 5 + static_cast<int>(random() % 2));
            // The letters and the written form are the same word, the third field is 0, and only
            // the first name (n == 0) carries the subset mark.
            listed.names.push_back({word, word, 0, n == 0});
        }
        // person / 3 is 1 only for person 3, so the list yields 2 + 2 + 2 + 2·2 = 10 name–date
        // pairs.
        for (int d = 0; d < 1 + person / 3; ++d) {
            const std::string word = randomLetters(random, 5 + static_cast<int>(random() % 2));
            listed.dates.push_back({word, word, 0, false});
        }
        list.persons.push_back(listed);
    }
    return list;
}

class ExperimentOnRandomStrand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The strand is drawn first and the list after it from the same generator with seed 5, so
        // the list depends on the strand's draw as well.
        std::mt19937 random(5);
        // The LetterIndex is held in an optional so that it can be built here, from the drawn
        // letters.
        m_strand.emplace(randomLetters(random, 3000));
        m_list = randomList(random);
    }

    ExperimentResult run(int permutations, uint64_t seed, int threads, WrrProgress* progress = nullptr) const
    {
        ExperimentSettings settings;
        settings.permutations = permutations;
        settings.seed = seed;
        settings.threads = threads;
        return runExperiment(*m_strand, m_list, settings, progress);
    }

    std::optional<LetterIndex> m_strand;
    PairList m_list;
};

TEST_F(ExperimentOnRandomStrand, PairsAreTheListsOwnEachComputedAlone)
{
    // With 0 permutations no permutation test runs, so result.permutations stays empty.
    const ExperimentResult result = run(0, 0, 2);
    ASSERT_EQ(result.status, ExperimentStatus::Completed) << result.message;
    ASSERT_EQ(result.pairs.size(), 2u + 2 + 2 + 2 * 2);
    EXPECT_FALSE(result.permutations);
    // Tallied person by person, then summed in person order: the order that fixes the rounding of ln prod c.
    DistanceTally all;
    DistanceTally subset;
    // at walks result.pairs in person, then name, then date order, which is the order the
    // experiment must report them in.
    size_t at = 0;
    for (int p = 0; p < 4; ++p) {
        DistanceTally personAll;
        DistanceTally personSubset;
        const ListedPerson& person = m_list.persons[static_cast<size_t>(p)];
        for (size_t n = 0; n < person.names.size(); ++n) {
            for (size_t d = 0; d < person.dates.size(); ++d) {
                const ExperimentPair& pair = result.pairs[at++];
                EXPECT_EQ(std::tuple(pair.person, pair.name, pair.date), std::tuple(p, int(n), int(d)));
                EXPECT_EQ(pair.subset, n == 0);
                const std::string& name = person.names[n].letters;
                const std::string& date = person.dates[d].letters;
                // Each word's families are rebuilt independently with the printed skip limit, so
                // the experiment's pair is compared with a computation that shares nothing with
                // its run.
                const auto families = [this](const std::string& word) {
                    return *WordFamilies::find(*m_strand, word, skipLimit(*m_strand, word, SkipLimitFormula::Printed),
                                               nullptr);
                };
                // Equality here also requires the experiment's default formula to give the printed
                // skip limits.
                EXPECT_EQ(pair.result, *correctedDistance(families(name), families(date), m_strand->length(), nullptr));
                // Pairs whose c is undefined add nothing to either tally. Subset pairs are added
                // to both tallies.
                if (const CorrectedDistance& c = pair.result.distance; c.c) {
                    personAll.add(c.v, c.m);
                    if (pair.subset)
                        personSubset.add(c.v, c.m);
                }
            }
        }
        all += personAll;
        subset += personSubset;
    }
    // At least 8 of the 10 pairs must have a defined c for the totals to be worth comparing.
    EXPECT_GE(all.pairs, 8) << "a list whose c's are undefined proves little";
    EXPECT_EQ(result.all, all);
    EXPECT_EQ(result.subset, subset);
    EXPECT_EQ(result.statistics, fourStatistics(all, subset));
}

TEST_F(ExperimentOnRandomStrand, OriginalFormulaChangesTheSkipLimits)
{
    ExperimentSettings settings;
    settings.formula = SkipLimitFormula::Original;
    const ExperimentResult original = runExperiment(*m_strand, m_list, settings, nullptr);
    const ExperimentResult printed = run(0, 0, 1);
    ASSERT_EQ(original.status, ExperimentStatus::Completed);
    EXPECT_EQ(original.formula, SkipLimitFormula::Original);
    const std::string& word = m_list.persons[0].names[0].letters;
    // Pair 0 is person 0's first name with its date, so skipLimit1 belongs to that name.
    EXPECT_EQ(original.pairs[0].result.skipLimit1, skipLimit(*m_strand, word, SkipLimitFormula::Original));
    EXPECT_LE(original.pairs[0].result.skipLimit1, printed.pairs[0].result.skipLimit1);
}

TEST_F(ExperimentOnRandomStrand, PermutationTestIsReproducibleAndIndependentOfThreads)
{
    // Same seed, one thread and two: the drawn values and ranks must match exactly.
    const ExperimentResult one = run(3000, 17, 1);
    const ExperimentResult two = run(3000, 17, 2);
    ASSERT_EQ(one.status, ExperimentStatus::Completed);
    ASSERT_TRUE(one.permutations && two.permutations);
    EXPECT_EQ(one.pairs, two.pairs);
    EXPECT_EQ(one.permutations->values, two.permutations->values);
    EXPECT_EQ(one.permutations->ranks, two.permutations->ranks);
    // The test's real values are P1..P4 of the unpermuted list.
    EXPECT_EQ(one.permutations->real, one.statistics);

    // Another seed changes the drawn values but not the statistics, which do not depend on the
    // seed.
    const ExperimentResult other = run(3000, 18, 2);
    EXPECT_NE(other.permutations->values, one.permutations->values);
    EXPECT_EQ(other.statistics, one.statistics);
}

// Each rank is 1 + the permutations at or below the real value; a drawn identity ties with it exactly.
TEST_F(ExperimentOnRandomStrand, RanksCountTiesAgainstTheRealValue)
{
    const int runs = 3000;
    const ExperimentResult result = run(runs, 4, 2);
    ASSERT_TRUE(result.permutations);
    const PermutationOutcome& test = *result.permutations;
    int identities = 0;
    std::vector<int> order(4);
    for (int r = 0; r < runs; ++r) {
        // drawPermutation(4, r) draws with seed 4, matching run(runs, 4, 2), over the four
        // persons. It reproduces the experiment's run r, so identities counts the runs that draw
        // the identity order.
        drawPermutation(4, static_cast<uint64_t>(r), order);
        identities += order == std::vector<int>{0, 1, 2, 3} ? 1 : 0;
    }
    // With 3000 runs and 24 orders about 125 identities are expected. At least one is needed for
    // the tie check to mean anything.
    ASSERT_GT(identities, 0);
    for (size_t s = 0; s < 4; ++s) {
        const std::vector<double>& values = test.values[s];
        ASSERT_EQ(values.size(), static_cast<size_t>(runs));
        const auto atMost = std::count_if(values.begin(), values.end(), [&](double v) { return v <= test.real[s]; });
        const auto equal = std::count(values.begin(), values.end(), test.real[s]);
        ASSERT_TRUE(test.ranks[s]);
        // For example, if 10 drawn values are at or below the real value, the rank is 11.
        EXPECT_EQ(*test.ranks[s], 1 + atMost);
        // An identity draw reproduces the real value bit for bit, so exact ties are at least as
        // many as identities.
        EXPECT_GE(equal, identities);
        // The relative rank is the rank over runs + 1; a rank of 301 gives 301 / 3001.
        EXPECT_EQ(*test.relativeRanks[s], static_cast<double>(1 + atMost) / (runs + 1));
    }
}

TEST(PermutationDraw, IsFisherYatesOnTheControlGenerator)
{
    for (uint64_t run : {0ull, 1ull, 999999ull}) {
        std::vector<int> drawn(30);
        drawPermutation(123, run, drawn);
        std::vector<int> expected(30);
        std::iota(expected.begin(), expected.end(), 0);
        Xoshiro256StarStar random = Xoshiro256StarStar::forRun(123, run);
        // i runs from 29 down to 1 and swaps with random.below(i + 1), an index in [0, i].
        // Stopping at 1 keeps the unsigned i from wrapping.
        for (size_t i = expected.size() - 1; i >= 1; --i)
            std::swap(expected[i], expected[random.below(i + 1)]);
        EXPECT_EQ(drawn, expected) << "run " << run;
    }
}

TEST(PermutationTest, UndefinedRealValueHasNoRank)
{
    // Only the all tallies are filled; no subset tally is touched.
    PersonTallies tallies(2);
    tallies.all(0, 0).add(1, 125);
    tallies.all(1, 1).add(2, 125);
    tallies.all(0, 1).add(100, 125);
    // No pair is in the subset: P3 and P4 are undefined, and so are their ranks.
    const std::optional<PermutationOutcome> test = runPermutationTest(tallies, {50, 1, 1, false}, nullptr);
    ASSERT_TRUE(test);
    EXPECT_TRUE(test->ranks[0] && test->ranks[1]);
    EXPECT_FALSE(test->ranks[2] || test->ranks[3] || test->relativeRanks[2]);
    // Ranks exist although values[0] is empty, so the ranks are counted without keeping the drawn
    // values.
    EXPECT_TRUE(test->values[0].empty());
}

TEST_F(ExperimentOnRandomStrand, CancelStopsEveryStage)
{
    WrrProgress before;
    before.cancel = true;
    // A cancel already set before the call stops the run even with no permutations asked for.
    EXPECT_EQ(run(0, 0, 2, &before).status, ExperimentStatus::Cancelled);

    // Cancelled once the permutations have begun: the pairs are kept.
    WrrProgress during;
    ExperimentSettings settings;
    // 50 million permutations cannot finish before the cancel arrives. With values not kept, none
    // of them is stored.
    settings.permutations = 50'000'000;
    settings.keepPermutationValues = false;
    ExperimentResult result;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        result = runExperiment(*m_strand, m_list, settings, &during);
        finished = true;
    });
    // The loop waits until permutations are under way, with at least one done. It also stops once
    // the worker has finished, so it cannot hang if the run ends early.
    while (!finished && (during.stage.load() != WrrStage::Permutations || during.done.load() == 0))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    during.cancel = true;
    worker.join();
    EXPECT_EQ(result.status, ExperimentStatus::Cancelled);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(result.pairs.size(), 10u);
    // done below total shows that the run stopped before drawing every permutation.
    EXPECT_LT(during.done.load(), during.total.load());
}

TEST_F(ExperimentOnRandomStrand, BadSettingsRunNothing)
{
    // A negative permutation count or thread count is refused before anything runs.
    EXPECT_EQ(run(-1, 0, 1).status, ExperimentStatus::InvalidSettings);
    EXPECT_EQ(run(0, 0, -1).status, ExperimentStatus::InvalidSettings);
    // A list with no people is refused as settings, and the result carries a message.
    const ExperimentResult empty = runExperiment(*m_strand, PairList{}, ExperimentSettings{}, nullptr);
    EXPECT_EQ(empty.status, ExperimentStatus::InvalidSettings);
    EXPECT_FALSE(empty.message.empty());
}

} // namespace
} // namespace zelvor::wrr
