/*
 * Runs control trials. The real value comes from the trial cache's count for TermCount or from
 * judgedMatrix's score for BestOfH. runControls then ranks that value among the same statistic on
 * the control texts, and controlEntry records the trial when the runs give a p. The overload
 * taking programFolder first makes the control texts with prepareTrialControl and returns
 * NotPrepared if they cannot be made.
 */
#include "ControlTrial.h"

#include "montecarlo/WordFile.h"
#include "stats/ControlStatistics.h"
#include "trials/BestMatrix.h"

#include <cassert>
#include <utility>
#include <vector>

namespace zelvor {

namespace {

// The real value of a best-of-H trial: the chosen matrix's score, or the best score of the list.
ControlTrialResult judgedMatrix(const RunSnapshot& run, const std::optional<size_t>& chosen)
{
    ControlTrialResult result;
    // Every early return below leaves NotScored with its message; only the end of the function
    // sets Ran.
    result.status = ControlTrialStatus::NotScored;
    if (!chosen) {
        const std::optional<ScoredMatrix> best = bestMatrix(run);
        if (!best) {
            result.message = "Ninguna matriz de la lista se puede puntuar con estos t\xE9rminos.";
            return result;
        }
        result.matrix = best->index;
        result.realValue = best->proximity.score;
    } else {
        const ProximityScorer scorer = proximityScorer(run);
        // A chosen index past the end of the list is treated as a matrix that does not score, so
        // it gets the same message instead of being read.
        const ProximityResult scored = *chosen < run.matrixHits.size()
                                           ? scorer.score(matrixText(run, *chosen))
                                           : ProximityResult{ProximityStatus::WrongMatrixSize, {}};
        if (scored.status != ProximityStatus::Scored) {
            // The message numbers matrices from 1, as the user sees them, hence *chosen + 1.
            result.message = "La matriz " + std::to_string(*chosen + 1) + " no se puede puntuar con estos t\xE9rminos.";
            return result;
        }
        result.matrix = chosen;
        result.realValue = scored.proximity.score;
    }
    result.status = ControlTrialStatus::Ran;
    return result;
}

} // namespace

TrialStatistic measureStatistic(ControlMeasure measure)
{
    return measure == ControlMeasure::TermCount ? TrialStatistic::Count : TrialStatistic::BestScore;
}

const char* controlMeasureName(ControlMeasure measure)
{
    return statisticName(measureStatistic(measure));
}

ControlSetup prepareTrialControl(const Strand& strand, ControlKind kind, const std::filesystem::path& programFolder)
{
    // A text's words and verses come from its own index; only the corpus file's words need the word file.
    std::optional<std::string> words;
    if (kind == ControlKind::Palabras && !strand.source())
        words = readWordFile(wordFilePath(programFolder));
    // When words is empty, nullopt is passed on and prepareControl decides whether the control can
    // be made without it.
    return prepareControl(strand, kind, words ? std::optional<std::string_view>(*words) : std::nullopt);
}

ControlStatistic controlStatistic(const RunSnapshot& run, const ControlTrial& trial)
{
    if (trial.measure == ControlMeasure::TermCount)
        return countStatistic(countQuery(run, trial.minSkip));
    return bestOfHStatistic(bestOfHSearches(run));
}

ControlTrialResult runControlTrial(TrialCache& cache, const RunSnapshot& run, const ControlSource& source,
                                   const ControlTrial& trial, SearchProgress* progress)
{
    // The default status is Cancelled, which the TermCount path returns as is when the cache
    // yields no count.
    ControlTrialResult result;
    if (trial.measure == ControlMeasure::BestOfH) {
        // For BestOfH, a matrix that does not score ends the trial with NotScored before any
        // control run.
        result = judgedMatrix(run, trial.matrix);
        if (result.status != ControlTrialStatus::Ran)
            return result;
    } else {
        // The real strand's count, on the same universe as the controls': the one its search or the window made.
        const std::optional<TermStatistics> real = cache.termStatistics(run, trial.minSkip, progress);
        if (!real)
            return result; // Cancelled
        result.realValue = static_cast<double>(real->observed);
    }
    ControlRunSettings settings;
    settings.seed = trial.seed;
    settings.runs = trial.runs;
    settings.stopAt = trial.stopAt;
    settings.threads = trial.threads;
    // The real value goes to the runners so that each control value can be compared with it, as
    // stopAt's early stop needs.
    settings.realValue = result.realValue;
    // Ran is set before the runs: result.runs tells whether they completed, stopped or were
    // cancelled, and the entry is added only when they gave a p.
    result.status = ControlTrialStatus::Ran;
    result.runs = runControls(source, settings, controlStatistic(run, trial), progress);
    if (result.runs.p)
        result.entry = controlEntry(run, trial, result);
    return result;
}

ControlTrialResult runControlTrial(TrialCache& cache, const RunSnapshot& run, const ControlTrial& trial,
                                   const std::filesystem::path& programFolder, SearchProgress* progress)
{
    ControlSetup setup = prepareTrialControl(*run.strand, trial.control, programFolder);
    if (setup.status != ControlSetupStatus::Ready) {
        ControlTrialResult result;
        result.status = ControlTrialStatus::NotPrepared;
        result.message = std::move(setup.message);
        return result;
    }
    return runControlTrial(cache, run, *setup.source, trial, progress);
}

LedgerEntry controlEntry(const RunSnapshot& run, const ControlTrial& trial, const ControlTrialResult& result)
{
    // Callers must pass only results whose runs gave a p, since it is dereferenced below.
    assert(result.runs.p);
    LedgerEntry entry = runEntry(run, TrialKind::Control);
    entry.statistic = controlMeasureName(trial.measure);
    entry.value = result.realValue;
    entry.p = *result.runs.p;
    entry.control = controlName(trial.control);
    entry.controlRuns = static_cast<long long>(result.runs.values.size());
    entry.seed = trial.seed;
    // A count trial records only its own d_min; the terms, hits and matrix below belong to
    // best-of-H entries.
    if (trial.measure == ControlMeasure::TermCount) {
        entry.minSkip = trial.minSkip;
        return entry;
    }
    // The searches a best-of-H run repeats on each control text start at skip 1, as the run's own did.
    entry.minSkip = kScoreMinSkip;
    entry.terms = allTerms(run);
    entry.hits = run.hits;
    // judgedMatrix sets the matrix on every result it lets run, so a BestOfH result from
    // runControlTrial always records its judged matrix.
    if (result.matrix)
        entry.matrix = matrixNumber(run, *result.matrix);
    return entry;
}

} // namespace zelvor
