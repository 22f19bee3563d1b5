/*
 * Builds a table of corrected distances in two parallel stages. findAll finds each word's families
 * once, with its own skip limit. distanceTable then computes c for each pair from those families.
 * Each piece writes only its own slot of a preallocated vector, so the order of results follows
 * `words` and `pairs` whatever the number of threads. A cancel in either stage, or a failed run,
 * gives nothing.
 */
#include "DistanceTable.h"

#include "wrr/ParallelWork.h"
#include "wrr/WordFamilies.h"

#include <cassert>

namespace zelvor::wrr {

namespace {

std::optional<std::vector<WordFamilies>> findAll(const LetterIndex& strand, const std::vector<std::string>& words,
                                                 SkipLimitFormula formula, int threads, WrrProgress* progress)
{
    if (progress)
        progress->begin(WrrStage::Families, static_cast<long long>(words.size()));
    // Optional slots, since WordFamilies is built only by find; a piece fills only the slot of its
    // own index.
    std::vector<std::optional<WordFamilies>> found(words.size());
    const auto work = [&](long long piece, int) {
        const std::string& word = words[static_cast<size_t>(piece)];
        found[static_cast<size_t>(piece)] =
            WordFamilies::find(strand, word, skipLimit(strand, word, formula), progress);
        if (progress)
            progress->advance(1);
    };
    const int workers = workerCount(threads, static_cast<long long>(words.size()));
    // Checked again after the run, since a cancel during the last pieces may not show up as a
    // failed run.
    if (!runParallel(static_cast<long long>(words.size()), workers, progress, work) || cancelRequested(progress))
        return std::nullopt;
    std::vector<WordFamilies> families;
    families.reserve(words.size());
    for (std::optional<WordFamilies>& one : found) {
        // After a run that was neither failed nor cancelled, every piece has filled its slot.
        assert(one);
        families.push_back(std::move(*one));
    }
    return families;
}

} // namespace

std::optional<std::vector<WordPairResult>> distanceTable(const LetterIndex& strand,
                                                         const std::vector<std::string>& words,
                                                         const std::vector<WordPair>& pairs, SkipLimitFormula formula,
                                                         int threads, WrrProgress* progress)
{
    // Families come first: each pair uses two of them by index, so a word shared by many pairs is
    // searched once.
    const std::optional<std::vector<WordFamilies>> families = findAll(strand, words, formula, threads, progress);
    if (!families)
        return std::nullopt;
    if (progress)
        progress->begin(WrrStage::Distances, static_cast<long long>(pairs.size()));
    // Default results fill the slots of pieces skipped by a cancel; those are never returned.
    std::vector<WordPairResult> results(pairs.size());
    const auto work = [&](long long piece, int) {
        // The indices must lie within `words`; they are used unchecked.
        const auto [first, second] = pairs[static_cast<size_t>(piece)];
        const std::optional<WordPairResult> result =
            correctedDistance((*families)[static_cast<size_t>(first)], (*families)[static_cast<size_t>(second)],
                              strand.length(), progress);
        if (!result)
            return; // cancelled: runParallel skips the rest
        results[static_cast<size_t>(piece)] = *result;
        if (progress)
            progress->advance(1);
    };
    const int workers = workerCount(threads, static_cast<long long>(pairs.size()));
    if (!runParallel(static_cast<long long>(pairs.size()), workers, progress, work) || cancelRequested(progress))
        return std::nullopt;
    return results;
}

} // namespace zelvor::wrr
