#pragma once

#include "SearchProgress.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>

// Runs one search job on a worker thread and reports its progress on the window thread. The job reads nothing
// the window may change: the window reads only the shared progress counters, polled by a timer, and learns that
// the job is done from `finished`.
class SearchRunner : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(zelvor::SearchProgress*)>;

    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    // `feedHits`: the search hands its hits over as they become final (takeHits, takeMatrixHits).
    void start(Job job, bool feedHits);
    bool isRunning() const { return m_running; }
    // Whether the last job ended by an exception (running out of memory, above all) instead of returning: what
    // it left behind is incomplete. Read after `finished`.
    bool failed() const { return m_failed; }
    // Asks the search to stop at its next check; it keeps what it found so far and finishes as usual.
    void cancel();
    // Blocks until the worker is done, without delivering `finished`; for leaving the program.
    void waitForWorker();
    // The hits handed over since the last take.
    std::vector<zelvor::Hit> takeHits() { return m_progress.feed.takeHits(); }
    std::vector<zelvor::MatrixHit> takeMatrixHits() { return m_progress.feed.takeMatrixHits(); }

    // Runs on the worker before each job; tests make a job fail through it.
    std::function<void()> beforeJob;

signals:
    void progressed(int position, int maximum, int hits);
    void finished();

private:
    void poll();
    void collect();

    zelvor::SearchProgress m_progress;
    QThreadPool m_pool;
    QFutureWatcher<void> m_watcher;
    QTimer m_pollTimer;
    bool m_running = false;
    bool m_failed = false; // written by the worker, read after the watcher says it is done
};
