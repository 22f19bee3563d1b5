/*
 * Adjusts a family's p-values and returns them in input order. Holm and Benjamini–Hochberg walk
 * the p-values sorted by ascending(), write each result back at its entry's index, and carry a
 * running max or min so adjusted values never reverse the order of the raw ones.
 * Benjamini–Yekutieli scales the Benjamini–Hochberg result.
 */
#include "FamilyAdjustment.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace zelvor {

namespace {

// The indices of `pValues` from the smallest p to the largest; ties keep the entries' order.
std::vector<size_t> ascending(std::span<const double> pValues)
{
    std::vector<size_t> order(pValues.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return pValues[x] < pValues[y]; });
    return order;
}

} // namespace

std::vector<double> bonferroni(std::span<const double> pValues)
{
    const double m = static_cast<double>(pValues.size());
    std::vector<double> adjusted;
    for (double p : pValues)
        adjusted.push_back(std::min(1.0, m * p));
    return adjusted;
}

std::vector<double> holm(std::span<const double> pValues)
{
    const std::vector<size_t> order = ascending(pValues);
    const size_t m = pValues.size();
    std::vector<double> adjusted(m);
    double running = 0;
    for (size_t i = 0; i < m; ++i) {
        // Example p = {0.01, 0.04, 0.03}: 3·0.01 = 0.03, 2·0.03 = 0.06, then 1·0.04 = 0.04 is
        // raised to 0.06, giving {0.03, 0.06, 0.06}.
        running = std::max(running, std::min(1.0, static_cast<double>(m - i) * pValues[order[i]]));
        adjusted[order[i]] = running;
    }
    return adjusted;
}

std::vector<double> benjaminiHochberg(std::span<const double> pValues)
{
    const std::vector<size_t> order = ascending(pValues);
    const size_t m = pValues.size();
    std::vector<double> adjusted(m);
    double running = 1.0;
    for (size_t i = m; i-- > 0;) {
        // Largest first, from 1 so no result exceeds 1: for {0.01, 0.04, 0.03}, 3·0.04/3 = 0.04,
        // then 3·0.03/2 = 0.045 is lowered to 0.04, then 0.03, giving {0.03, 0.04, 0.04}.
        running = std::min(running, static_cast<double>(m) * pValues[order[i]] / static_cast<double>(i + 1));
        adjusted[order[i]] = running;
    }
    return adjusted;
}

std::vector<double> benjaminiYekutieli(std::span<const double> pValues)
{
    double harmonic = 0;
    for (size_t i = pValues.size(); i >= 1; --i) // smallest terms first, for the last bits of the sum
        harmonic += 1.0 / static_cast<double>(i);
    std::vector<double> adjusted = benjaminiHochberg(pValues);
    for (double& q : adjusted)
        q = std::min(1.0, q * harmonic);
    return adjusted;
}

bool tooFewControlRuns(long long runs, long long familySize)
{
    // Example: m = 10 needs R + 1 >= 200, so 199 runs pass and 198 warn.
    assert(runs >= 0 && familySize >= 0);
    // m / 0.05 = 20·m exactly, in integers.
    return runs + 1 < 20 * familySize;
}

} // namespace zelvor
