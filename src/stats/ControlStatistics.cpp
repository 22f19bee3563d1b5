/*
 * Builds the ControlStatistic functions that a control run calls on each control text.
 * countStatistic() counts one term with the run's query shape. bestOfHStatistic() repeats the
 * run's primary search, narrows the resulting matrices through the secondary searches in order,
 * and returns the best proximity score among what is left. bestOfHSearches() gathers from a
 * SearchModel all that repetition needs, so the statistic no longer depends on the model. Each
 * search runs on one thread, and a cancelled search gives no value.
 */
#include "ControlStatistics.h"

#include "engine/Matrix.h"
#include "engine/SearchTuning.h"
#include "stats/RunStatistics.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zelvor {

ControlStatistic countStatistic(const CountQuery& shape)
{
    const std::string term(shape.term);
    // shape is captured by value and term holds its own text; each call copies shape, points it at
    // the sample's text and at term, and counts.
    return [term, shape](const ControlSample& sample) -> std::optional<double> {
        CountQuery query = shape;
        query.strand = sample.text;
        query.term = term;
        const CountResult counted = countOccurrences(query, sample.progress, 1);
        // Any status other than Counted gives no value for this text.
        if (counted.status != CountStatus::Counted)
            return std::nullopt;
        return static_cast<double>(counted.count);
    };
}

BestOfHSearches bestOfHSearches(const SearchModel& model)
{
    BestOfHSearches run;
    run.primaryForm = model.primaryForm();
    run.maxDistance = model.primaryDistance();
    run.direction = model.slot(1).direction;
    run.joined = model.joined();
    run.secondaries = secondaryQueries(model);
    // Shared and const, so every copy of the statistic uses one scorer.
    run.scorer = std::make_shared<const ProximityScorer>(runProximityScorer(model));
    return run;
}

namespace {

// The matrices the run's searches leave on `text`, or nothing when cancelled.
std::optional<std::vector<std::string>> matricesLeft(const BestOfHSearches& run, std::string_view text,
                                                     SearchProgress* progress)
{
    PrimaryTuning primaryTuning;
    // One thread per search, here and for the secondaries.
    primaryTuning.threads = 1;
    const PrimaryResult hits =
        primarySearchTuned({text, run.primaryForm, run.maxDistance, run.direction}, progress, primaryTuning);
    if (hits.cancelled)
        return std::nullopt;
    const Strand strand{std::string(text)};
    std::vector<std::string> matrices;
    matrices.reserve(hits.hits.size());
    const int length = static_cast<int>(run.primaryForm.size());
    // One matrix per primary hit, in hit order, so a secondary hit's matrixIndex indexes this
    // list.
    for (const Hit& hit : hits.hits)
        matrices.push_back(Crea_Matriz(strand, hit.start, hit.skip, length, run.joined));
    SecondaryTuning secondaryTuning;
    secondaryTuning.threads = 1;
    for (const SecondaryQuery& query : run.secondaries) {
        // Rebuilt for each query, since the previous one may have narrowed matrices.
        const LineList list(matrices);
        const SecondaryResult kept = secondarySearchTuned(list, query, progress, secondaryTuning);
        if (kept.cancelled)
            return std::nullopt;
        // As in the program, a term that finds nothing, or reaches the cap, leaves the list as it was.
        if (kept.hits.empty() || kept.capped)
            continue;
        std::vector<std::string> narrowed;
        narrowed.reserve(kept.hits.size());
        for (const MatrixHit& hit : kept.hits)
            narrowed.push_back(std::move(matrices[static_cast<size_t>(hit.matrixIndex)]));
        matrices = std::move(narrowed);
    }
    return matrices;
}

} // namespace

ControlStatistic bestOfHStatistic(const SearchModel& model)
{
    return bestOfHStatistic(bestOfHSearches(model));
}

ControlStatistic bestOfHStatistic(BestOfHSearches searches)
{
    assert(searches.scorer);
    // Held by shared_ptr so copies of the returned function share one BestOfHSearches instead of
    // copying its queries.
    auto run = std::make_shared<const BestOfHSearches>(std::move(searches));
    return [run](const ControlSample& sample) -> std::optional<double> {
        const std::optional<std::vector<std::string>> matrices = matricesLeft(*run, sample.text, sample.progress);
        if (!matrices)
            return std::nullopt;
        // Starts at 0, so a text that leaves no matrix, or none that scores, gives 0.
        double best = 0;
        for (const std::string& matrix : *matrices) {
            const ProximityResult scored = run->scorer->score(matrix);
            // Matrices whose status is not Scored are passed over: scores 0.2, unscored, 0.6 give
            // 0.6.
            if (scored.status == ProximityStatus::Scored)
                best = std::max(best, scored.proximity.score);
        }
        return best;
    };
}

} // namespace zelvor
