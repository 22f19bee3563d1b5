#pragma once

// The ELSs of one word under all 125 perturbations, found in one pass: the first k - 3 letters lie at an even
// spacing in every family, so each (n, d) they allow is found once (from the occurrences of the first two letters)
// and then tried with the 125 placings of the last three.

#include "wrr/Els.h"
#include "wrr/FastProximity.h"
#include "wrr/LetterIndex.h"
#include "wrr/Perturbation.h"
#include "wrr/WrrProgress.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::wrr {

// The shortest word whose ELSs can be perturbed with two even letters before the three that move.
inline constexpr int kShortestWord = 5;

class WordFamilies
{
public:
    // The families of `word` (strand letters, at least 5) with 2 <= |d| <= skipLimit, each equal to
    // findFamilyReference's. Nothing when `progress` asked to cancel (it is polled every few thousand starts).
    static std::optional<WordFamilies> find(const LetterIndex& strand, std::string_view word, int skipLimit,
                                            const WrrProgress* progress);

    const std::string& word() const { return m_word; }
    int wordLength() const { return static_cast<int>(m_word.size()); }
    int skipLimit() const { return m_skipLimit; }
    // Whether the family of the perturbation (0..124, perturbationAt) has an ELS.
    bool found(int perturbation) const { return !family(perturbation).empty(); }
    // Every ELS of the family, in (n, d) order, with its domain.
    const std::vector<Els>& family(int perturbation) const { return m_families[static_cast<size_t>(perturbation)]; }
    // Those with a domain, in the same order, ready for the proximity.
    const std::vector<ProximityEls>& minimal(int perturbation) const
    {
        return m_minimal[static_cast<size_t>(perturbation)];
    }

private:
    WordFamilies(std::string word, int skipLimit) : m_word(std::move(word)), m_skipLimit(skipLimit) {}
    void tryPlacings(std::string_view strand, int start, int skip);
    bool finish(int strandLength, const WrrProgress* progress);

    std::string m_word;
    int m_skipLimit;
    std::array<std::vector<Els>, kPerturbationCount> m_families;
    std::array<std::vector<ProximityEls>, kPerturbationCount> m_minimal;
};

} // namespace zelvor::wrr
