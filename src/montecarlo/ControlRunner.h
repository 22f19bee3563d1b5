#pragma once

// Runs a statistic over many control texts on several threads and ranks the real value among the control values.
// The result depends only on the source, the seed, R, h, the real value and the statistic: never on the number of
// threads or on timing.

#include "engine/SearchProgress.h"
#include "montecarlo/ControlSource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvor {

// One control run handed to the statistic.
struct ControlSample
{
    std::string_view text; // the control text, N bytes; valid only during the call
    int run = 0;           // r, 0-based
    // 0..K-1. Calls with the same worker never overlap, so a statistic may keep scratch space per worker.
    int worker = 0;
    // The worker's own, never null. Its cancel is set when the runner no longer needs this run (the user cancelled,
    // or an earlier run settled the result): pass it to the engine's searches, or poll it in a long statistic.
    SearchProgress* progress = nullptr;
};

// The statistic of one control text, or nothing when it gave up because sample.progress->cancel was set. Called
// from K threads at once; it must not throw. A statistic that needs a Strand builds one from sample.text.
using ControlStatistic = std::function<std::optional<double>(const ControlSample& sample)>;

struct ControlRunSettings
{
    uint64_t seed = 0;
    int runs = 0;    // R, at least 1
    int stopAt = 0;  // h: stop at the h-th control value >= the real value, in run order; 0: always make all R runs
    int threads = 0; // K; 0: one per hardware thread
    double realValue = 0; // the statistic on the real strand
};

enum class ControlRunStatus
{
    Completed,       // all R runs made: p = (1 + b) / (R + 1)
    Stopped,         // the h-th value >= the real one came at run r - 1: p = h / r
    Cancelled,       // cancelled before the result was settled: no p
    StatisticFailed, // the statistic gave nothing for run `failedRun` without being cancelled: no p
    InvalidSettings, // R < 1, h < 0 or K < 0: nothing ran
};

struct ControlRunResult
{
    ControlRunStatus status = ControlRunStatus::InvalidSettings;
    // The values of runs 0, 1, ... in run order: all R when completed, r when stopped (later runs are discarded);
    // when cancelled or failed, those of the runs before the first one that did not finish.
    std::vector<double> values;
    int atLeast = 0;         // b: how many of `values` are >= the real value (h when stopped); NaN never is
    std::optional<double> p; // only when Completed or Stopped
    int failedRun = -1;      // the run, when StatisticFailed
};

// Makes runs 0..R-1 of `source` under `settings.seed` on K threads (at most R), each run's statistic computed on its
// control text, and ranks `settings.realValue` among them.
//
// `progress` may be null. Its `maximum` is set to R; `position` counts the runs settled in run order and `hits` the
// values >= the real one among them. Setting its `cancel` ends the run: the worker progresses are cancelled within
// 20 ms, so the runner returns within 0.2 s when the statistic polls its sample's progress (the engine's searches
// do, once per start position) or takes less than that per run. Runs that the result does not need (after the
// stopping run, after a failed run) are cancelled the same way.
//
// An exception thrown while making a text or computing a statistic (running out of memory, above all) cancels every
// run and is rethrown here once every worker has ended; a worker the system cannot start leaves its runs to the
// others.
ControlRunResult runControls(const ControlSource& source, const ControlRunSettings& settings,
                             const ControlStatistic& statistic, SearchProgress* progress);

} // namespace zelvor
