/*
 * Spreads numbered pieces over threads that each pull the next index from a shared atomic counter,
 * with the calling thread acting as worker 0. Shared flags record whether a cancel skipped any
 * piece and whether a piece threw. The first exception is kept under a mutex and rethrown after
 * all threads are joined.
 */
#include "ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zelvor::wrr {

int workerCount(int requested, long long pieces)
{
    const long long threads = requested > 0 ? requested : static_cast<long long>(std::thread::hardware_concurrency());
    // Requested 0 on 8 hardware threads with 3 pieces gives 3. Zero pieces still gives 1, and so
    // does a hardware_concurrency of 0.
    return static_cast<int>(std::clamp<long long>(threads, 1, std::max<long long>(1, pieces)));
}

bool runParallel(long long pieces, int workers, const WrrProgress* progress,
                 const std::function<void(long long piece, int worker)>& work)
{
    std::atomic<long long> next{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> skipped{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto run = [&](int worker) {
        try {
            while (!stop.load(std::memory_order_relaxed)) {
                // Relaxed order suffices because only the uniqueness of each index matters, so
                // each piece is taken exactly once.
                const long long piece = next.fetch_add(1, std::memory_order_relaxed);
                if (piece >= pieces)
                    return;
                if (cancelRequested(progress)) {
                    skipped = true;
                    return;
                }
                work(piece, worker);
            }
            // Reached only when stop ended the loop, so the remaining pieces count as skipped.
            skipped = true;
        } catch (...) {
            const std::lock_guard<std::mutex> guard(failureLock);
            // Only the first exception is kept; later ones are dropped.
            if (!failure)
                failure = std::current_exception();
            stop = true;
        }
    };
    std::vector<std::thread> threads;
    for (int worker = 1; worker < workers; ++worker) {
        try {
            threads.emplace_back(run, worker);
        } catch (...) {
            break; // a thread the system cannot start leaves its pieces to the others
        }
    }
    // The caller works too, so with workers = 1 no thread is started.
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    return !skipped.load();
}

} // namespace zelvor::wrr
