/*
 * Computes the same Ω and c the slow way, finding each family directly under every perturbation
 * and measuring proximity with omegaReference. The ranking is the shared rankPerturbations, so the
 * two ways differ only in how Ω is found. There is no progress and no cancelling here.
 */
#include "CorrectedDistance.h"

#include "wrr/FamilyReference.h"
#include "wrr/ProximityReference.h"

namespace zelvor::wrr {

PerturbationOmegas perturbationOmegasReference(std::string_view strand, std::string_view first, int skipLimit1,
                                               std::string_view second, int skipLimit2)
{
    PerturbationOmegas omegas;
    for (int index = 0; index < kPerturbationCount; ++index) {
        const Perturbation perturbation = perturbationAt(index);
        // Both families are found afresh for every one of the perturbations.
        const std::vector<Els> a = findFamilyReference(strand, first, skipLimit1, perturbation);
        const std::vector<Els> b = findFamilyReference(strand, second, skipLimit2, perturbation);
        // As in the fast way, a perturbation with either family empty stays without Ω, and so is
        // left out of m.
        if (!a.empty() && !b.empty())
            omegas[static_cast<size_t>(index)] = omegaReference(
                a, static_cast<int>(first.size()), b, static_cast<int>(second.size()), static_cast<int>(strand.size()));
    }
    return omegas;
}

WordPairResult correctedDistanceReference(std::string_view strand, std::string_view first, std::string_view second,
                                          SkipLimitFormula formula)
{
    // The letter index is built only to find the two skip limits.
    const LetterIndex index{std::string(strand)};
    WordPairResult result;
    result.word1 = std::string(first);
    result.word2 = std::string(second);
    result.skipLimit1 = skipLimit(index, first, formula);
    result.skipLimit2 = skipLimit(index, second, formula);
    result.distance =
        rankPerturbations(perturbationOmegasReference(strand, first, result.skipLimit1, second, result.skipLimit2));
    return result;
}

} // namespace zelvor::wrr
