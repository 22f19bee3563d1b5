/*
 * Ranks the P1..P4 of the real pairing, person i's names with person i's dates, among those of R
 * shuffled pairings. runPermutationTest first sums the identity pairing through
 * PersonTallies::paired, then splits the runs into blocks of kBlock that runParallel hands to
 * workers. Each block redraws its runs with drawPermutation, keyed by seed and run number alone.
 * It counts the values at most the real ones into its own slot of atMost and optionally stores
 * each value at its run's index. The per-block counts are summed afterwards to give the ranks.
 */
#include "PermutationTest.h"

#include "montecarlo/ControlRandom.h"
#include "wrr/ParallelWork.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

namespace zelvor::wrr {

namespace {

// Permutations between two looks at the cancel flag and two progress reports.
constexpr int kBlock = 1024;

FourStatistics statisticsOf(const std::pair<DistanceTally, DistanceTally>& tallies)
{
    return fourStatistics(tallies.first, tallies.second);
}

} // namespace

PersonTallies::PersonTallies(int persons)
    : m_persons(persons), m_all(static_cast<size_t>(persons * persons)),
      m_subset(static_cast<size_t>(persons * persons))
{
    assert(persons >= 1);
}

std::pair<DistanceTally, DistanceTally> PersonTallies::paired(std::span<const int> datesOf) const
{
    assert(static_cast<int>(datesOf.size()) == m_persons);
    std::pair<DistanceTally, DistanceTally> sum;
    // Tallies are added in person order, so logSum rounds the same way for a given pairing
    // whatever thread computes it.
    for (int person = 0; person < m_persons; ++person) {
        sum.first += all(person, datesOf[static_cast<size_t>(person)]);
        sum.second += subset(person, datesOf[static_cast<size_t>(person)]);
    }
    return sum;
}

void drawPermutation(uint64_t seed, uint64_t run, std::span<int> order)
{
    // Resetting to 0 .. P - 1 before shuffling makes the result depend only on seed and run, not
    // on what order held before.
    std::iota(order.begin(), order.end(), 0);
    Xoshiro256StarStar random = Xoshiro256StarStar::forRun(seed, run);
    shuffleInPlace(order, random);
}

std::optional<PermutationOutcome> runPermutationTest(const PersonTallies& tallies, const PermutationSettings& settings,
                                                     WrrProgress* progress)
{
    assert(settings.runs >= 1);
    PermutationOutcome outcome;
    outcome.runs = settings.runs;
    outcome.seed = settings.seed;
    std::vector<int> identity(static_cast<size_t>(tallies.persons()));
    std::iota(identity.begin(), identity.end(), 0);
    outcome.real = statisticsOf(tallies.paired(identity));
    if (settings.keepValues) {
        for (std::vector<double>& values : outcome.values)
            values.resize(static_cast<size_t>(settings.runs));
    }

    // Rounds up: R = 2500 gives 3 blocks, the last covering runs 2048 .. 2499.
    const long long blocks = (settings.runs + kBlock - 1) / kBlock;
    const int workers = workerCount(settings.threads, blocks);
    // Per block, so the counts are summed in one order whatever thread made each block.
    std::vector<std::array<long long, 4>> atMost(static_cast<size_t>(blocks));
    // One scratch order per worker. runParallel never overlaps calls with the same worker, so the
    // orders are never shared; only their size matters, since each draw rewrites them.
    std::vector<std::vector<int>> orders(static_cast<size_t>(workers), identity);
    if (progress)
        progress->begin(WrrStage::Permutations, settings.runs);
    const auto work = [&](long long block, int worker) {
        std::vector<int>& order = orders[static_cast<size_t>(worker)];
        std::array<long long, 4> count{};
        // Clamped so the last block stops at R.
        const int end = static_cast<int>(std::min<long long>(settings.runs, (block + 1) * kBlock));
        for (int run = static_cast<int>(block * kBlock); run < end; ++run) {
            drawPermutation(settings.seed, static_cast<uint64_t>(run), order);
            const FourStatistics values = statisticsOf(tallies.paired(order));
            for (size_t s = 0; s < values.size(); ++s) {
                // A NaN value compares false, so an undefined permutation never counts. Ties do
                // count, which pushes the real value's rank up.
                if (values[s] <= outcome.real[s])
                    ++count[s];
                if (settings.keepValues)
                    outcome.values[s][static_cast<size_t>(run)] = values[s];
            }
        }
        atMost[static_cast<size_t>(block)] = count;
        // Reports the runs this block covered, 452 for the last block when R = 2500.
        if (progress)
            progress->advance(end - block * kBlock);
    };
    // A cancel leaves some blocks undone, so no partial ranks are returned.
    if (!runParallel(blocks, workers, progress, work))
        return std::nullopt;

    for (size_t s = 0; s < outcome.ranks.size(); ++s) {
        // A NaN real value leaves that statistic's rank and relative rank empty.
        if (std::isnan(outcome.real[s]))
            continue;
        // With no permutation at most the real value the rank is 1. With all R of them it is R +
        // 1, and the relative rank, rank / (R + 1), then reaches 1.
        long long rank = 1;
        for (const std::array<long long, 4>& count : atMost)
            rank += count[s];
        outcome.ranks[s] = rank;
        outcome.relativeRanks[s] = static_cast<double>(rank) / (settings.runs + 1.0);
    }
    return outcome;
}

} // namespace zelvor::wrr
