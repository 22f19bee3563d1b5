#pragma once

// Progress and cancel of a word-pair computation, shared between the computation and whoever watches it (a window,
// on another thread). The computation only stores relaxed values and polls the cancel flag between small pieces of
// work (one word's families, one pair, a block of permutations), so a cancel takes effect within a fraction of a
// second and watching costs the computation nothing.

#include <atomic>

namespace zelvor::wrr {

// What the computation is doing; `done` and `total` count its units.
enum class WrrStage
{
    Families,     // the ELS families of the words (units: words)
    Distances,    // the corrected distances (units: pairs)
    Permutations, // the permutation test (units: permutations)
};

struct WrrProgress
{
    // Set by the watcher; the computation stops at its next check and reports that it was cancelled.
    std::atomic<bool> cancel{false};
    std::atomic<WrrStage> stage{WrrStage::Families};
    std::atomic<long long> done{0};
    std::atomic<long long> total{0};

    bool cancelRequested() const { return cancel.load(std::memory_order_relaxed); }
    void begin(WrrStage now, long long units)
    {
        stage.store(now, std::memory_order_relaxed);
        done.store(0, std::memory_order_relaxed);
        total.store(units, std::memory_order_relaxed);
    }
    void advance(long long units) { done.fetch_add(units, std::memory_order_relaxed); }
};

// The same for a progress that may be null (nobody watches).
inline bool cancelRequested(const WrrProgress* progress)
{
    return progress && progress->cancelRequested();
}

} // namespace zelvor::wrr
