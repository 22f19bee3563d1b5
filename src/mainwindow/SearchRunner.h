#pragma once

#include "SearchModel.h"
#include "SearchProgress.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>

// Runs one search of the model on a worker thread and reports its progress on the window thread. While it
// runs, the model belongs to the worker: the window reads only the shared progress counters, polled by a
// timer, and learns the result from `finished`.
class SearchRunner : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<zelvor::RunReport(zelvor::SearchProgress*)>;

    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    void start(Job job);
    bool isRunning() const { return m_running; }
    // Asks the search to stop at its next check; it keeps what it found so far and finishes as usual.
    void cancel();
    // Blocks until the worker is done, without delivering `finished`; for leaving the program.
    void waitForWorker();

    const zelvor::RunReport& lastReport() const { return m_report; }

signals:
    void progressed(int position, int maximum, int hits);
    void finished();

private:
    void poll();
    void collect();

    zelvor::SearchProgress m_progress;
    QThreadPool m_pool;
    QFutureWatcher<zelvor::RunReport> m_watcher;
    QTimer m_pollTimer;
    zelvor::RunReport m_report;
    bool m_running = false;
};
