#pragma once

// The permutation test: with c known for every person's names against every person's dates, which person's dates go
// with which person's names is shuffled R times, P1..P4 recomputed each time, and the real values ranked among them.
//
// Permutation r (0 .. R - 1) is drawn by the generator of the control texts: xoshiro256** seeded by splitmix64 from
// seed xor (r · 0x9E3779B97F4A7C15), and a Fisher-Yates shuffle of the people 0 .. P - 1 (for i = P - 1 down to 1,
// swap i with below(i + 1)); person i's names then go with the dates of person order[i]. The identity is not one
// of the R (a draw may happen to give it): the real value is the (R + 1)-th, so its rank is
// 1 + (the permutations whose value is at most the real one), 1 for the smallest; ties count against it.

#include "wrr/PairStatistics.h"
#include "wrr/WrrProgress.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelvor::wrr {

// The tallies of every person's names against every person's dates, over all pairs and over the subset.
class PersonTallies
{
public:
    // Precondition: persons >= 1.
    explicit PersonTallies(int persons);

    int persons() const { return m_persons; }
    DistanceTally& all(int namesOf, int datesOf) { return m_all[at(namesOf, datesOf)]; }
    DistanceTally& subset(int namesOf, int datesOf) { return m_subset[at(namesOf, datesOf)]; }
    const DistanceTally& all(int namesOf, int datesOf) const { return m_all[at(namesOf, datesOf)]; }
    const DistanceTally& subset(int namesOf, int datesOf) const { return m_subset[at(namesOf, datesOf)]; }

    // The tallies of the pairing where person i's names go with person datesOf[i]'s dates, summed in person order.
    // Precondition: datesOf is a permutation of 0 .. persons - 1.
    std::pair<DistanceTally, DistanceTally> paired(std::span<const int> datesOf) const;

private:
    size_t at(int namesOf, int datesOf) const { return static_cast<size_t>(namesOf * m_persons + datesOf); }

    int m_persons;
    std::vector<DistanceTally> m_all;
    std::vector<DistanceTally> m_subset;
};

// Draws permutation `run` of `seed` into `order` (its size is the number of people).
void drawPermutation(uint64_t seed, uint64_t run, std::span<int> order);

struct PermutationSettings
{
    int runs = 0; // R >= 1
    uint64_t seed = 0;
    int threads = 0; // 0: one per hardware thread
    // Whether to keep every permutation's P1..P4 (for a histogram): 32 bytes a permutation.
    bool keepValues = true;
};

struct PermutationOutcome
{
    int runs = 0;
    uint64_t seed = 0;
    FourStatistics real{}; // P1..P4 of the real pairing
    // For each statistic: the rank of the real value among the R + 1 (1 = smallest) and rank / (R + 1); nothing when
    // the real value is undefined (no pairs). An undefined permutation value is never at most the real one.
    std::array<std::optional<long long>, 4> ranks;
    std::array<std::optional<double>, 4> relativeRanks;
    // Each permutation's P1..P4 in run order (NaN where undefined), when kept.
    std::array<std::vector<double>, 4> values;
};

// Runs the test on `workers` threads (the result does not depend on them). `progress` (may be null) goes through
// WrrStage::Permutations, one unit per permutation, and is polled every thousand or so. Nothing when cancelled.
// Precondition: settings.runs >= 1.
std::optional<PermutationOutcome> runPermutationTest(const PersonTallies& tallies, const PermutationSettings& settings,
                                                     WrrProgress* progress);

} // namespace zelvor::wrr
