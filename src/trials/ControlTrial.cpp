#include "ControlTrial.h"

#include "stats/ControlStatistics.h"
#include "stats/RunStatistics.h"

namespace zelvor {

const char* controlMeasureName(ControlMeasure measure)
{
    return measure == ControlMeasure::TermCount ? "X" : "best_score";
}

ControlStatistic controlStatistic(const SearchModel& model, const ControlTrial& trial)
{
    if (trial.measure == ControlMeasure::TermCount)
        return countStatistic(primaryCountQuery(model, trial.minSkip));
    return bestOfHStatistic(model);
}

LedgerEntry controlLedgerEntry(const SearchModel& model, const ControlTrial& trial, double p)
{
    LedgerEntry entry;
    entry.strandSha256 = resultsStrandDigest(model);
    entry.kind = TrialKind::Control;
    entry.terms.push_back(model.primaryForm());
    entry.direction = model.slot(1).direction;
    entry.maxDistance = model.primaryDistance();
    entry.transformation = model.slot(1).type;
    entry.statistic = controlMeasureName(trial.measure);
    entry.value = trial.realValue;
    entry.p = p;
    entry.control = controlName(trial.control);
    entry.controlRuns = trial.runs;
    entry.seed = trial.seed;
    if (trial.measure == ControlMeasure::TermCount) {
        entry.minSkip = trial.minSkip;
        return entry;
    }
    entry.minSkip = 1;
    for (const ProximityTerm& term : secondaryTerms(model))
        entry.terms.push_back(term.form);
    entry.hits = pickedFrom(model);
    if (trial.matrix) {
        const MatrixList& matrices = model.matrices();
        if (*trial.matrix >= 0 && static_cast<size_t>(*trial.matrix) < matrices.size())
            entry.matrix = matrices[static_cast<size_t>(*trial.matrix)] + 1;
    }
    return entry;
}

} // namespace zelvor
