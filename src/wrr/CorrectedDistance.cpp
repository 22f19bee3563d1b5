/*
 * Computes a word pair's corrected distance the fast way. perturbationOmegas builds one
 * FastProximity for the two word lengths and the strand, then fills Ω for every perturbation where
 * both words have a minimal family. rankPerturbations turns those Ω into Ω_000, v, m and c.
 * correctedDistance chains the two and adds the words and their skip limits.
 */
#include "CorrectedDistance.h"

#include "wrr/FastProximity.h"
#include "wrr/WordFamilies.h"

namespace zelvor::wrr {

CorrectedDistance rankPerturbations(const PerturbationOmegas& omegas)
{
    CorrectedDistance result;
    // Ω_000 is 0 when the unperturbed slot is empty.
    result.omega = omegas[kUnperturbed].value_or(0.0);
    for (const std::optional<double>& omega : omegas) {
        if (!omega)
            continue;
        ++result.m;
        // The unperturbed Ω counts itself here. With m = 125 and v = 3, c = 0.024.
        if (*omega >= result.omega)
            ++result.v;
    }
    // With Ω_000 = 0 every present Ω would pass the test, so c is left unset.
    if (result.omega > 0 && result.m >= kFewestPerturbations)
        result.c = static_cast<double>(result.v) / result.m;
    return result;
}

std::optional<PerturbationOmegas> perturbationOmegas(const WordFamilies& first, const WordFamilies& second,
                                                     int strandLength, const WrrProgress* progress)
{
    PerturbationOmegas omegas;
    // Built once per pair and reused for all perturbations.
    FastProximity proximity(first.wordLength(), second.wordLength(), strandLength);
    for (int index = 0; index < kPerturbationCount; ++index) {
        // Polled before each perturbation, so a cancel stops the loop at the next index.
        if (cancelRequested(progress))
            return std::nullopt;
        if (first.found(index) && second.found(index))
            omegas[static_cast<size_t>(index)] = proximity.omega(first.minimal(index), second.minimal(index));
    }
    return omegas;
}

std::optional<WordPairResult> correctedDistance(const WordFamilies& first, const WordFamilies& second, int strandLength,
                                                const WrrProgress* progress)
{
    const std::optional<PerturbationOmegas> omegas = perturbationOmegas(first, second, strandLength, progress);
    if (!omegas)
        return std::nullopt;
    WordPairResult result;
    result.word1 = first.word();
    result.word2 = second.word();
    result.skipLimit1 = first.skipLimit();
    result.skipLimit2 = second.skipLimit();
    result.distance = rankPerturbations(*omegas);
    return result;
}

} // namespace zelvor::wrr
