#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zelvor {

// The number of threads a search uses: one per hardware thread, at most 8; `requested` > 0 overrides it.
inline int searchThreads(int requested)
{
    if (requested > 0)
        return requested;
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(hardware), 1, 8);
}

// The first exception thrown on any thread of one run, kept to be rethrown on the calling thread once every thread
// has ended: an allocation failure inside a search then reaches the search's caller, as it would on one thread,
// instead of ending the program.
class ThreadFailure
{
public:
    // Runs `body`, keeping the first exception of the run. Returns false when `body` threw.
    template <class Body> bool guard(Body&& body) noexcept
    {
        try {
            body();
            return true;
        } catch (...) {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (!m_first)
                m_first = std::current_exception();
            m_failed.store(true, std::memory_order_relaxed);
            return false;
        }
    }
    bool failed() const { return m_failed.load(std::memory_order_relaxed); }
    void rethrow() const
    {
        if (m_first)
            std::rethrow_exception(m_first);
    }

private:
    std::mutex m_lock;
    std::exception_ptr m_first;
    std::atomic<bool> m_failed{false};
};

// Starts up to `count` threads running `work`. A thread the system cannot start is done without: the calling
// thread and the others share its work.
template <class Work> std::vector<std::thread> startHelpers(int count, const Work& work) noexcept
{
    std::vector<std::thread> pool;
    try {
        pool.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i)
            pool.emplace_back(work);
    } catch (...) {
        // Fewer helpers; those started go on.
    }
    return pool;
}

// Runs `task(i)` for i in 0..count-1 on `threads` threads, in no particular order. The first exception a task
// throws ends the run and is rethrown here once every thread has ended.
template <class Task> void runOnThreads(int count, int threads, Task&& task)
{
    std::atomic<int> next{0};
    ThreadFailure failure;
    auto work = [&] {
        failure.guard([&] {
            for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count && !failure.failed();
                 i = next.fetch_add(1, std::memory_order_relaxed))
                task(i);
        });
    };
    std::vector<std::thread> pool = startHelpers(std::clamp(threads, 1, std::max(count, 1)) - 1, work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    failure.rethrow();
}

// Computes blocks 0..count-1 on `threads` threads and merges their outputs strictly in block order.
//
// `compute(block, stop)` returns the block's output, or std::nullopt when it gave the block up (it may poll `stop`,
// which is set once the run is over, and any cancel flag of its own). `merge(block, output)` runs under a lock, one
// block at a time, in increasing block order, on whichever thread completed the block that let the merge advance;
// it returns false to end the run. A given-up block also ends the run: what was merged is always the outputs of
// blocks 0..k-1 for some k. Returns k. The first exception `compute` or `merge` throws ends the run and is
// rethrown here once every thread has ended.
template <class Output, class Compute, class Merge>
int mergeBlocksInOrder(int count, int threads, Compute&& compute, Merge&& merge)
{
    std::vector<std::optional<Output>> ready(static_cast<size_t>(std::max(count, 0)));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    int merged = 0;

    // Computes `block`, then the next unclaimed ones, until the run is over.
    auto work = [&](int block) {
        for (; block < count && !stop.load(std::memory_order_relaxed);
             block = next.fetch_add(1, std::memory_order_relaxed)) {
            std::optional<Output> output = compute(block, static_cast<const std::atomic<bool>&>(stop));
            const std::lock_guard<std::mutex> guard(lock);
            if (!output || stop.load(std::memory_order_relaxed)) {
                stop.store(true, std::memory_order_relaxed);
                return;
            }
            ready[static_cast<size_t>(block)] = std::move(output);
            while (merged < count && ready[static_cast<size_t>(merged)]) {
                std::optional<Output> taken = std::move(ready[static_cast<size_t>(merged)]);
                ready[static_cast<size_t>(merged)].reset();
                const bool goOn = merge(merged, std::move(*taken));
                ++merged;
                if (!goOn) {
                    stop.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        }
    };

    ThreadFailure failure;
    auto guarded = [&](int block) {
        if (!failure.guard([&] { work(block); }))
            stop.store(true, std::memory_order_relaxed);
    };

    // The calling thread takes the first block itself: a run that ends early (at the cap) then never waits for a
    // helper to be scheduled.
    const int first = next.fetch_add(1, std::memory_order_relaxed);
    const int helpers = std::clamp(threads, 1, std::max(count, 1)) - 1;
    std::vector<std::thread> pool =
        startHelpers(helpers, [&] { guarded(next.fetch_add(1, std::memory_order_relaxed)); });
    guarded(first);
    for (std::thread& thread : pool)
        thread.join();
    failure.rethrow();
    return merged;
}

} // namespace zelvor
