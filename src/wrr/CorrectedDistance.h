#pragma once

// The corrected distance c(w, w') of two words: how Ω, their proximity as ELSs, ranks among the 125 perturbations of
// the ELS spacing. Ω_xyz is computed for each perturbation from the two words' families under it; m counts the
// perturbations where both families have an ELS, v those among them with Ω_xyz >= Ω_000 (the unperturbed one counts
// itself), and c = v / m.

#include "wrr/Perturbation.h"
#include "wrr/SkipLimit.h"
#include "wrr/WrrProgress.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelvor::wrr {

class WordFamilies;

// Ω_xyz for each perturbation (indexed as perturbationAt), nothing where either word's family is empty.
using PerturbationOmegas = std::array<std::optional<double>, kPerturbationCount>;

struct CorrectedDistance
{
    double omega = 0;        // Ω_000 (0 when either unperturbed family is empty)
    int v = 0;               // perturbations with Ω_xyz >= Ω_000
    int m = 0;               // perturbations where both families have an ELS
    std::optional<double> c; // v / m; nothing when Ω_000 = 0 or m < 10

    bool operator==(const CorrectedDistance&) const = default;
};

// The least m for which c is defined.
inline constexpr int kFewestPerturbations = 10;

// v, m and c from the Ω of every perturbation.
CorrectedDistance rankPerturbations(const PerturbationOmegas& omegas);

// Everything known about one pair of words.
struct WordPairResult
{
    std::string word1;  // the strand letters of w
    std::string word2;  // and of w'
    int skipLimit1 = 0; // D(w)
    int skipLimit2 = 0; // D(w')
    CorrectedDistance distance;

    bool operator==(const WordPairResult&) const = default;
};

// Ω_xyz of every perturbation from the words' families (the fast way). Nothing when `progress` (may be null) asked
// to cancel; it is polled once per perturbation. Preconditions: both were found in the strand of `strandLength`
// letters.
std::optional<PerturbationOmegas> perturbationOmegas(const WordFamilies& first, const WordFamilies& second,
                                                     int strandLength, const WrrProgress* progress);

// c(w, w') from the words' families (the fast way). Nothing when cancelled. Preconditions: as for
// perturbationOmegas.
std::optional<WordPairResult> correctedDistance(const WordFamilies& first, const WordFamilies& second, int strandLength,
                                                const WrrProgress* progress);

// Ω_xyz of every perturbation found the straightforward way (findFamilyReference, omegaReference), for skip limits
// given. Slow: it is the reference of the fast computation. Preconditions: words of at least 3 letters.
PerturbationOmegas perturbationOmegasReference(std::string_view strand, std::string_view first, int skipLimit1,
                                               std::string_view second, int skipLimit2);

// c(w, w') the straightforward way, with the skip limits of `formula`. Preconditions: words of at least 3 letters,
// a strand of at least one letter.
WordPairResult correctedDistanceReference(std::string_view strand, std::string_view first, std::string_view second,
                                          SkipLimitFormula formula);

} // namespace zelvor::wrr
