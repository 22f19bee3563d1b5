#pragma once

// A control trial: one statistic of the run, on the real strand, ranked among the same statistic on R control texts
// (the strand's letters, words or verses shuffled), as the statistics window and zelvor-cli --control both run and
// record it.

#include "engine/SearchProgress.h"
#include "engine/Strand.h"
#include "montecarlo/ControlKind.h"
#include "montecarlo/ControlRunner.h"
#include "montecarlo/ControlSource.h"
#include "stats/Ledger.h"
#include "trials/RunSnapshot.h"
#include "trials/TrialCache.h"
#include "trials/TrialEntries.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

// What is measured on each control text.
enum class ControlMeasure
{
    TermCount, // the primary term's count over skips d_min .. D* (countStatistic)
    BestOfH,   // the best proximity score among the matrices the run's searches leave (bestOfHStatistic)
};

// The statistic a measure's trial records: TrialStatistic::Count or TrialStatistic::BestScore.
TrialStatistic measureStatistic(ControlMeasure measure);
// Its name in the ledger: "X" or "best_score".
const char* controlMeasureName(ControlMeasure measure);

struct ControlTrial
{
    ControlMeasure measure = ControlMeasure::TermCount;
    int minSkip = kCountMinSkip; // TermCount: d_min
    // BestOfH: the matrix whose score is the real value (0-based, in the current list); none for the best-scoring.
    std::optional<size_t> matrix;
    ControlKind control = ControlKind::Letras;
    int runs = 99; // R
    uint64_t seed = 0;
    int stopAt = 0;  // h: stop at the h-th control value at least the real one; 0 makes all R runs
    int threads = 0; // K; 0: one per hardware thread
};

enum class ControlTrialStatus
{
    Ran,         // the runs were made; `runs` says how they ended (a p only when completed or stopped)
    NotPrepared, // the control texts cannot be made (the word control without its file, say)
    NotScored,   // BestOfH: the matrix to judge does not score (or, with none chosen, no matrix of the list does)
    Cancelled,   // cancelled before the runs began (while the real strand was counted)
};

struct ControlTrialResult
{
    ControlTrialStatus status = ControlTrialStatus::Cancelled;
    std::string message;          // why it did not run, Spanish, Windows-1252; empty when Ran
    double realValue = 0;         // the measure on the real strand
    std::optional<size_t> matrix; // BestOfH: the matrix judged (0-based, in the current list)
    ControlRunResult runs;
    std::optional<LedgerEntry> entry; // the trial, when the runs gave a p
};

// The control texts of `kind` made from `strand`: a text's words and verses from its own index; the corpus file's
// word control reads `programFolder`/Datos/Palabras.Toh. Failure: as prepareControl.
ControlSetup prepareTrialControl(const Strand& strand, ControlKind kind, const std::filesystem::path& programFolder);

// Runs `trial` on the control texts of `source` (made from the run's strand): works out the real value (the count
// from `cache`, or the judged matrix's score), makes the runs on `trial.threads` threads and, when they give a p,
// the trial's entry. `progress` may be null; setting its cancel ends the trial. Preconditions: a primary search was
// run; for BestOfH the run has a secondary term.
ControlTrialResult runControlTrial(TrialCache& cache, const RunSnapshot& run, const ControlSource& source,
                                   const ControlTrial& trial, SearchProgress* progress);

// prepareTrialControl() from the run's strand, then runControlTrial(). Failure: NotPrepared with the reason.
ControlTrialResult runControlTrial(TrialCache& cache, const RunSnapshot& run, const ControlTrial& trial,
                                   const std::filesystem::path& programFolder, SearchProgress* progress);

// The statistic `trial` computes on each control text.
ControlStatistic controlStatistic(const RunSnapshot& run, const ControlTrial& trial);

// The ledger entry of a control trial whose runs gave a p: statistic "X" with the term and its d_min, or
// "best_score" with every term, d_min 1, H and the judged matrix's number; the control, the runs made and the seed.
// Precondition: result.runs.p.
LedgerEntry controlEntry(const RunSnapshot& run, const ControlTrial& trial, const ControlTrialResult& result);

} // namespace zelvor
