#pragma once

// After many tests something always looks significant: the p-values of a family of m tests (one run of the
// program, or the whole ledger) adjusted for their number. Every function takes the p-values in the entries'
// order and returns the adjusted values in that same order. Preconditions: every p in [0, 1]. An empty family
// gives an empty result.

#include <span>
#include <vector>

namespace zelvor {

// min(1, m·p).
std::vector<double> bonferroni(std::span<const double> pValues);

// Holm's step-down: with p₍₁₎ <= … <= p₍ₘ₎, p̃₍ᵢ₎ = max over j <= i of min(1, (m - j + 1)·p₍ⱼ₎).
std::vector<double> holm(std::span<const double> pValues);

// Benjamini–Hochberg: q₍ᵢ₎ = min over j >= i of min(1, m·p₍ⱼ₎ / j).
std::vector<double> benjaminiHochberg(std::span<const double> pValues);

// Benjamini–Yekutieli (any dependence between the tests): min(1, q_BH · sum over i <= m of 1/i).
std::vector<double> benjaminiYekutieli(std::span<const double> pValues);

// A Monte Carlo p from R control runs is at least 1/(R + 1), so in a family of m tests it cannot survive the
// adjustment at 0.05 unless R + 1 >= m / 0.05. True when the program should warn: R + 1 < m / 0.05.
// Preconditions: runs >= 0, familySize >= 0.
bool tooFewControlRuns(long long runs, long long familySize);

} // namespace zelvor
