#pragma once

#include <algorithm>
#include <atomic>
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

// Runs `task(i)` for i in 0..count-1 on `threads` threads, in no particular order.
template <class Task> void runOnThreads(int count, int threads, Task&& task)
{
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed))
            task(i);
    };
    const int helpers = std::clamp(threads, 1, std::max(count, 1)) - 1;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
}

// Computes blocks 0..count-1 on `threads` threads and merges their outputs strictly in block order.
//
// `compute(block, stop)` returns the block's output, or std::nullopt when it gave the block up (it may poll `stop`,
// which is set once the run is over, and any cancel flag of its own). `merge(block, output)` runs under a lock, one
// block at a time, in increasing block order, on whichever thread completed the block that let the merge advance;
// it returns false to end the run. A given-up block also ends the run: what was merged is always the outputs of
// blocks 0..k-1 for some k. Returns k.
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

    // The calling thread takes the first block itself: a run that ends early (at the cap) then never waits for a
    // helper to be scheduled.
    const int first = next.fetch_add(1, std::memory_order_relaxed);
    const int helpers = std::clamp(threads, 1, std::max(count, 1)) - 1;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back([&] { work(next.fetch_add(1, std::memory_order_relaxed)); });
    work(first);
    for (std::thread& thread : pool)
        thread.join();
    return merged;
}

} // namespace zelvor
