#pragma once

// A control run of the present run's statistics, as the statistics window makes it and the ledger records it.

#include "engine/SearchModel.h"
#include "montecarlo/ControlKind.h"
#include "montecarlo/ControlRunner.h"
#include "stats/Ledger.h"

#include <cstdint>
#include <optional>

namespace zelvor {

// What is measured on each control text.
enum class ControlMeasure
{
    TermCount, // the primary term's count over skips d_min .. D* (countStatistic)
    BestOfH,   // the best proximity score among the matrices the run's searches leave (bestOfHStatistic)
};

// The ledger's name of a measure: "X" (as for a term's count) or "best_score".
const char* controlMeasureName(ControlMeasure measure);

struct ControlTrial
{
    ControlMeasure measure = ControlMeasure::TermCount;
    int minSkip = 2;           // TermCount: d_min
    std::optional<int> matrix; // BestOfH: the current list's index of the matrix whose score is the real value
    double realValue = 0;      // the measure on the real strand (the chosen matrix's score for BestOfH)
    ControlKind control = ControlKind::Letras;
    int runs = 99; // R
    uint64_t seed = 0;
};

// The statistic of a measure for the run in `model` (it keeps its own copy of what it needs).
// Preconditions: a primary search was run; for BestOfH at least one secondary slot holds a term.
ControlStatistic controlStatistic(const SearchModel& model, const ControlTrial& trial);

// The ledger entry of a finished control run with Monte Carlo p `p`; its time is left for the ledger to stamp.
// A count records its term and d_min; a best-of-H score records every term, H and the chosen matrix, with d_min 1,
// since the searches it repeats on each control text start at skip 1.
LedgerEntry controlLedgerEntry(const SearchModel& model, const ControlTrial& trial, double p);

} // namespace zelvor
