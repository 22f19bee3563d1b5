/*
 * Copies what trials need from a SearchModel into a RunSnapshot, then builds queries, scorers and
 * matrix texts from that snapshot alone. After runSnapshot, the other functions read only the
 * snapshot and its shared strand, so worker threads can use them without the model.
 */
#include "RunSnapshot.h"

#include "engine/Matrix.h"
#include "platform/Sha256.h"
#include "stats/RunStatistics.h"
#include "stats/TermStatistics.h"

#include <cassert>
#include <utility>

namespace zelvor {

RunSnapshot runSnapshot(const SearchModel& model, std::string strandDigest)
{
    // Checked only in debug builds. Without a primary search there is no form or hit list to copy.
    assert(!model.primaryForm().empty() && !model.searchOpen());
    RunSnapshot run;
    run.strand = model.sharedResultsStrand();
    run.strandDigest = std::move(strandDigest);
    run.primaryForm = model.primaryForm();
    run.maxDistance = model.primaryDistance();
    // Slot 1 holds the primary search's settings, and slots 2 to 10 hold the secondary ones.
    run.direction = model.slot(1).direction;
    run.transformation = model.slot(1).type;
    run.joined = model.joined();
    run.secondaries = secondaryQueries(model);
    // H counts every primary hit, not only those in the matrix list.
    run.hits = static_cast<long long>(model.primaryHits().size());
    run.matrices = model.matrices();
    run.matrixHits.reserve(run.matrices.size());
    // Each list entry is an index into the primary hits, so the hit is copied now. at() throws if
    // an index is out of range.
    for (int hit : run.matrices)
        run.matrixHits.push_back(model.primaryHits().at(static_cast<size_t>(hit)));
    return run;
}

RunSnapshot runSnapshot(const SearchModel& model)
{
    // Hashes the whole strand text on every call. TrialCache uses the other overload to reuse a
    // digest.
    return runSnapshot(model, sha256Hex(model.resultsStrand().text()));
}

CountQuery countQuery(const RunSnapshot& run, int minSkip)
{
    return {run.strand->text(), run.primaryForm, minSkip, run.maxDistance, run.direction};
}

std::vector<ProximityTerm> proximityTerms(const RunSnapshot& run)
{
    std::vector<ProximityTerm> terms;
    terms.reserve(run.secondaries.size());
    for (const SecondaryQuery& secondary : run.secondaries)
        terms.push_back({secondary.term, secondary.direction});
    return terms;
}

ProximityScorer proximityScorer(const RunSnapshot& run)
{
    const std::string& strand = run.strand->text();
    // The scorer takes the form length, the secondary terms, and the strand's byte counts and
    // length, all derived from the snapshot.
    return ProximityScorer(static_cast<int>(run.primaryForm.size()), proximityTerms(run), countBytes(strand),
                           static_cast<long long>(strand.size()));
}

std::string matrixText(const RunSnapshot& run, size_t index)
{
    const Hit& hit = run.matrixHits.at(index);
    // The matrix is cut around the hit's start and skip, sized by the form length.
    return Crea_Matriz(*run.strand, hit.start, hit.skip, static_cast<int>(run.primaryForm.size()), run.joined);
}

std::vector<std::string> matrixTexts(const RunSnapshot& run)
{
    std::vector<std::string> texts;
    texts.reserve(run.matrixHits.size());
    for (size_t i = 0; i < run.matrixHits.size(); ++i)
        texts.push_back(matrixText(run, i));
    return texts;
}

long long matrixNumber(const RunSnapshot& run, size_t index)
{
    // Converts the 0-based hit index to a 1-based number: list entry index 7 gives matrix 8.
    return run.matrices.at(index) + 1LL;
}

BestOfHSearches bestOfHSearches(const RunSnapshot& run)
{
    BestOfHSearches searches;
    searches.primaryForm = run.primaryForm;
    searches.maxDistance = run.maxDistance;
    searches.direction = run.direction;
    searches.joined = run.joined;
    searches.secondaries = run.secondaries;
    // Stored through a shared pointer, so copies of these searches share one scorer.
    searches.scorer = std::make_shared<const ProximityScorer>(proximityScorer(run));
    return searches;
}

} // namespace zelvor
