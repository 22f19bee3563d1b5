#pragma once

#include <atomic>

namespace zelvor {

// Shared between a running search and whoever watches it (the window, on another thread). The search only
// stores relaxed values and reads the cancel flag once per start position, so watching costs the scan nothing.
struct SearchProgress
{
    // Set by the watcher; the search stops at its next check and keeps what it found so far.
    std::atomic<bool> cancel{false};
    // Progress in the units of `maximum`: primary searches count start positions over both passes, secondary
    // searches count matrices.
    std::atomic<int> position{0};
    std::atomic<int> maximum{0};
    // Hits (primary) or accepted matrices (secondary) so far.
    std::atomic<int> hits{0};

    bool cancelRequested() const { return cancel.load(std::memory_order_relaxed); }
    void report(int at, int found)
    {
        position.store(at, std::memory_order_relaxed);
        hits.store(found, std::memory_order_relaxed);
    }
};

} // namespace zelvor
