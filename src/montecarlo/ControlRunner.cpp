#include "ControlRunner.h"

#include "montecarlo/ControlShuffler.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace zelvor {

namespace {

constexpr std::chrono::milliseconds kCancelPoll{20};

int workerCount(int requested, int runs)
{
    const int threads = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(threads, 1, runs);
}

// The shared state of one call: workers claim runs in increasing order and hand their values in; the values are
// settled strictly in run order, which is what makes the result independent of the threads. Everything below is
// guarded by m_lock.
class Coordinator
{
public:
    Coordinator(const ControlSource& source, const ControlRunSettings& settings, const ControlStatistic& statistic,
                SearchProgress* progress, int workers)
        : m_source(source), m_settings(settings), m_statistic(statistic), m_progress(progress), m_limit(settings.runs),
          m_values(static_cast<size_t>(settings.runs)), m_done(static_cast<size_t>(settings.runs), false),
          m_current(static_cast<size_t>(workers), -1), m_workerProgress(static_cast<size_t>(workers)), m_active(workers)
    {}

    ControlRunResult run();

private:
    std::vector<std::thread> startWorkers();
    void work(int worker);
    std::optional<int> claim(int worker);
    void record(int worker, int run, std::optional<double> value);
    void settle();
    void cancelFrom(int run);
    void watchCancel(std::unique_lock<std::mutex>& lock);
    void noticeCancel();
    ControlRunResult result() const;

    const ControlSource& m_source;
    const ControlRunSettings& m_settings;
    const ControlStatistic& m_statistic;
    SearchProgress* m_progress;

    std::mutex m_lock;
    std::condition_variable m_workersLeft;
    int m_next = 0; // the next run to claim
    int m_limit;    // runs from here on are not needed: R, or lowered by the stop or by a failed run
    int m_settled = 0;
    int m_atLeast = 0;
    bool m_stopped = false;
    bool m_cancelled = false;
    int m_failedRun = -1;
    std::vector<double> m_values;
    std::vector<bool> m_done;
    std::vector<int> m_current; // the run each worker is making, -1 between runs
    std::vector<SearchProgress> m_workerProgress;
    int m_active;
    std::exception_ptr m_failure; // the first exception of a worker
};

ControlRunResult Coordinator::run()
{
    if (m_progress) {
        m_progress->maximum.store(m_settings.runs, std::memory_order_relaxed);
        m_progress->report(0, 0);
    }
    std::vector<std::thread> pool = startWorkers();
    {
        std::unique_lock<std::mutex> lock(m_lock);
        watchCancel(lock);
    }
    for (std::thread& thread : pool)
        thread.join();
    if (m_failure)
        std::rethrow_exception(m_failure);
    return result();
}

// One worker per thread the system starts; the runs of a worker it cannot start are shared by the others. None at
// all ends the call with the reason.
std::vector<std::thread> Coordinator::startWorkers()
{
    std::vector<std::thread> pool;
    pool.reserve(m_workerProgress.size());
    for (size_t worker = 0; worker < m_workerProgress.size(); ++worker) {
        try {
            pool.emplace_back([this, worker] { work(static_cast<int>(worker)); });
        } catch (...) {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_active -= static_cast<int>(m_workerProgress.size() - worker);
            if (pool.empty())
                throw;
            break;
        }
    }
    return pool;
}

// Waits for the workers to finish, watching for a cancel of the caller's meanwhile.
void Coordinator::watchCancel(std::unique_lock<std::mutex>& lock)
{
    while (m_active > 0) {
        m_workersLeft.wait_for(lock, kCancelPoll);
        noticeCancel();
    }
}

// Passes a cancel of the caller's on to every busy worker.
void Coordinator::noticeCancel()
{
    if (!m_cancelled && m_progress && m_progress->cancelRequested()) {
        m_cancelled = true;
        cancelFrom(0);
    }
}

// An exception of a worker (running out of memory, above all) cancels every run and is rethrown by run() once
// all workers have ended.
void Coordinator::work(int worker)
{
    try {
        ControlShuffler shuffler(m_source);
        SearchProgress& own = m_workerProgress[static_cast<size_t>(worker)];
        while (const std::optional<int> run = claim(worker)) {
            const std::string_view text = shuffler.make(m_settings.seed, static_cast<uint64_t>(*run));
            const std::optional<double> value = m_statistic(ControlSample{text, *run, worker, &own});
            record(worker, *run, value);
        }
    } catch (...) {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!m_failure)
            m_failure = std::current_exception();
        m_cancelled = true;
        cancelFrom(0);
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    --m_active;
    m_workersLeft.notify_one();
}

std::optional<int> Coordinator::claim(int worker)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    noticeCancel();
    if (m_cancelled || m_next >= m_limit)
        return std::nullopt;
    m_current[static_cast<size_t>(worker)] = m_next;
    m_workerProgress[static_cast<size_t>(worker)].cancel.store(false, std::memory_order_relaxed);
    return m_next++;
}

void Coordinator::record(int worker, int run, std::optional<double> value)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_current[static_cast<size_t>(worker)] = -1;
    if (run >= m_limit)
        return; // not needed any more, whatever the statistic made of it
    if (!value) {
        if (m_workerProgress[static_cast<size_t>(worker)].cancelRequested())
            return; // the caller cancelled
        // Runs after a failed one are not needed: the result ends there unless an earlier run settles it.
        m_failedRun = run;
        m_limit = run;
        cancelFrom(run);
        return;
    }
    m_values[static_cast<size_t>(run)] = *value;
    m_done[static_cast<size_t>(run)] = true;
    settle();
}

// Takes the finished runs that follow the settled ones, in run order, and stops at the h-th value >= the real one.
void Coordinator::settle()
{
    while (m_settled < m_limit && m_done[static_cast<size_t>(m_settled)]) {
        if (m_values[static_cast<size_t>(m_settled)] >= m_settings.realValue)
            ++m_atLeast;
        ++m_settled;
        if (m_settings.stopAt > 0 && m_atLeast == m_settings.stopAt) {
            m_stopped = true;
            m_limit = m_settled;
            cancelFrom(m_limit);
        }
    }
    if (m_progress)
        m_progress->report(m_settled, m_atLeast);
}

// Cancels the workers busy with run `run` or a later one.
void Coordinator::cancelFrom(int run)
{
    for (size_t worker = 0; worker < m_current.size(); ++worker) {
        if (m_current[worker] >= run)
            m_workerProgress[worker].cancel.store(true, std::memory_order_relaxed);
    }
}

ControlRunResult Coordinator::result() const
{
    ControlRunResult result;
    result.values.assign(m_values.begin(), m_values.begin() + m_settled);
    result.atLeast = m_atLeast;
    if (m_stopped) {
        result.status = ControlRunStatus::Stopped;
        result.p = static_cast<double>(m_atLeast) / m_settled;
    } else if (m_settled == m_settings.runs) {
        result.status = ControlRunStatus::Completed;
        result.p = (1.0 + m_atLeast) / (m_settings.runs + 1.0);
    } else if (m_failedRun >= 0 && m_settled == m_failedRun) {
        result.status = ControlRunStatus::StatisticFailed;
        result.failedRun = m_failedRun;
    } else {
        result.status = ControlRunStatus::Cancelled;
    }
    return result;
}

} // namespace

ControlRunResult runControls(const ControlSource& source, const ControlRunSettings& settings,
                             const ControlStatistic& statistic, SearchProgress* progress)
{
    if (settings.runs < 1 || settings.stopAt < 0 || settings.threads < 0)
        return {};
    Coordinator coordinator(source, settings, statistic, progress, workerCount(settings.threads, settings.runs));
    return coordinator.run();
}

} // namespace zelvor
