#pragma once

#include "engine/SearchProgress.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <mutex>

// Runs one long computation (a search, a count, the scores of the matrices, a control run) on a thread of its
// own, at a priority below the window's, and reports on the window thread: its progress, polled by a timer from
// the shared counters, and its end. The job reads nothing the window may change.
class BackgroundWorker : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(zelvor::SearchProgress*)>;

    explicit BackgroundWorker(int pollMilliseconds, QObject* parent = nullptr);
    // Cancels a running job and waits for it.
    ~BackgroundWorker() override;

    // Precondition: no job is running.
    void start(Job job);
    bool isRunning() const { return m_running; }
    // Whether the last job ended by an exception (running out of memory, above all) instead of returning: what
    // it left behind is incomplete. Read after `finished`.
    bool failed() const { return m_failed; }
    // Sets the job's cancel flag; it ends at its next check and `finished` comes as usual.
    void cancel();
    // Blocks until the job is done, without delivering `finished`.
    void wait();

    // Runs on the worker before each job; tests make a job fail through it.
    std::function<void()> beforeJob;

signals:
    void progressed(int position, int maximum, int hits);
    void finished();

protected:
    // The counters and the hit feed the job is handed; the feed is the caller's to set up before `start`.
    zelvor::SearchProgress& progress() { return m_progress; }

private slots:
    // On the window thread, queued by the worker when the job is over.
    void collect();

private:
    void poll();
    // On the worker.
    void runJob();
    // Takes over, on the window thread, what the worker handed back.
    void takeOver();

    zelvor::SearchProgress m_progress;
    QThreadPool m_pool;
    QTimer m_pollTimer;
    bool m_running = false;
    // The job goes to the worker, and its end comes back, under this lock: besides the two values it guards, it
    // orders everything each side wrote before (what the job was given, what it left), visibly to
    // ThreadSanitizer, which cannot see the locks inside Qt.
    std::mutex m_handOff;
    Job m_job;             // the job handed over, until the worker takes it
    bool m_failed = false; // written by the worker, read after `finished`
};

// Readies a thread of Qt's pools for the program's work: lowers its priority below the window thread's (the threads
// it starts afterwards inherit it: Linux keeps a nice value per thread), so that a computation on every core leaves
// the window responsive, and makes it round floating point as every other thread does.
void prepareWorkerThread();
