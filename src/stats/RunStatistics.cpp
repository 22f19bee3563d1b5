/*
 * Reads the current run out of a SearchModel and hands it to the statistics: the primary term's
 * count and statistics, the secondary terms, and the proximity scores of the current matrices.
 * Every count, byte tally and digest uses the results strand, the text the hits were found in.
 */
#include "RunStatistics.h"

#include "platform/Sha256.h"

#include <cassert>
#include <memory>
#include <utility>

namespace zelvor {

CountQuery primaryCountQuery(const SearchModel& model, int minSkip)
{
    assert(!model.primaryForm().empty());
    // Slot 1's direction and the primary search's distance D make the count cover the same
    // universe the primary search did.
    return {model.resultsStrand().text(), model.primaryForm(), minSkip, model.primaryDistance(),
            model.slot(1).direction};
}

std::optional<TermStatistics> countedTermStatistics(const CountQuery& query, SearchProgress* progress, int threads)
{
    const CountResult counted = countOccurrences(query, progress, threads);
    // Anything but Counted, whether a cancel or a term shorter than two bytes, yields nothing, so
    // a partial count never becomes a statistic.
    if (counted.status != CountStatus::Counted)
        return std::nullopt;
    const std::string_view strand = query.strand;
    return termStatistics(counted.count, countBytes(strand), static_cast<long long>(strand.size()), query.term,
                          query.minSkip, query.maxDistance, query.direction);
}

std::optional<TermStatistics> primaryTermStatistics(const SearchModel& model, int minSkip, SearchProgress* progress,
                                                    int threads)
{
    return countedTermStatistics(primaryCountQuery(model, minSkip), progress, threads);
}

std::vector<ProximityTerm> secondaryTerms(const SearchModel& model)
{
    std::vector<ProximityTerm> terms;
    for (SecondaryQuery& query : secondaryQueries(model))
        terms.push_back({std::move(query.term), query.direction});
    return terms;
}

std::vector<SecondaryQuery> secondaryQueries(const SearchModel& model)
{
    std::vector<SecondaryQuery> queries;
    const int primaryLength = static_cast<int>(model.primaryForm().size());
    for (int k = 2; k <= kSlotCount; ++k) {
        const TermSlot& slot = model.slot(k);
        // Slots with a zero count hold no term and are skipped, so slot k is not always index k -
        // 2 of the result.
        if (slot.count)
            queries.push_back({slot.form, slot.direction, slot.rule, primaryLength});
    }
    return queries;
}

ProximityScorer runProximityScorer(const SearchModel& model)
{
    const std::string& strand = model.resultsStrand().text();
    return ProximityScorer(static_cast<int>(model.primaryForm().size()), secondaryTerms(model), countBytes(strand),
                           static_cast<long long>(strand.size()));
}

std::vector<std::string> currentMatrixTexts(const SearchModel& model)
{
    std::vector<std::string> texts;
    texts.reserve(model.matrices().size());
    for (int hit : model.matrices())
        texts.push_back(model.matrixTextOf(hit));
    return texts;
}

std::map<int, double> currentMatrixScores(const SearchModel& model, int threads)
{
    std::map<int, double> scores;
    const ProximityScorer scorer = runProximityScorer(model);
    // A scorer that cannot score (no term, a bad length) gives an empty map, which the lookup
    // turns into an empty function.
    if (scorer.status() != ProximityStatus::Scored)
        return scores;
    const std::vector<ProximityResult> scored = scorer.scoreAll(currentMatrixTexts(model), threads);
    for (size_t i = 0; i < scored.size(); ++i) {
        if (scored[i].status == ProximityStatus::Scored)
            scores[model.matrices()[i]] = scored[i].proximity.score;
    }
    return scores;
}

std::function<std::optional<double>(int)> currentMatrixScoreLookup(const SearchModel& model)
{
    // The map is shared by every copy of the returned function, so copying the function never
    // copies the scores.
    auto scores = std::make_shared<const std::map<int, double>>(currentMatrixScores(model));
    if (scores->empty())
        return {};
    return [scores](int matrix) -> std::optional<double> {
        const auto found = scores->find(matrix);
        return found == scores->end() ? std::nullopt : std::optional<double>(found->second);
    };
}

long long pickedFrom(const SearchModel& model)
{
    return static_cast<long long>(model.primaryHits().size());
}

std::string resultsStrandDigest(const SearchModel& model)
{
    return sha256Hex(model.resultsStrand().text());
}

} // namespace zelvor
