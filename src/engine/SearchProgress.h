#pragma once

#include "engine/Hits.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace zelvor {

// The hits of a running search handed over as they become final, for a watcher that shows them before the search
// ends. Off until the watcher turns it on; the fast searches then add every merged batch, in the order of their
// result, so what was taken so far is always the beginning of the result.
class HitFeed
{
public:
    void enable()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_enabled = true;
    }
    bool enabled() const
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_enabled;
    }
    // Off and empty.
    void reset()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_enabled = false;
        m_hits.clear();
        m_matrixHits.clear();
    }
    template <class Iterator> void add(Iterator first, Iterator last)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_enabled)
            pending(*first).insert(pending(*first).end(), first, last);
    }
    // The hits added since the last take.
    std::vector<Hit> takeHits() { return take(m_hits); }
    std::vector<MatrixHit> takeMatrixHits() { return take(m_matrixHits); }

private:
    std::vector<Hit>& pending(const Hit&) { return m_hits; }
    std::vector<MatrixHit>& pending(const MatrixHit&) { return m_matrixHits; }
    template <class T> std::vector<T> take(std::vector<T>& from)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(from, {});
    }

    mutable std::mutex m_lock;
    bool m_enabled = false;
    std::vector<Hit> m_hits;
    std::vector<MatrixHit> m_matrixHits;
};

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
    // The hits themselves, when the watcher asks for them.
    HitFeed feed;

    bool cancelRequested() const { return cancel.load(std::memory_order_relaxed); }
    void report(int at, int found)
    {
        position.store(at, std::memory_order_relaxed);
        hits.store(found, std::memory_order_relaxed);
    }
};

} // namespace zelvor
