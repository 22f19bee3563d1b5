#include "SearchRunner.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Often enough for the counter and bar to move smoothly, rarely enough to cost the window nothing.
constexpr int kPollMilliseconds = 40;

// The search and the threads it starts yield to the window thread, so that the window stays responsive even on
// a machine whose every core the search keeps busy. Linux gives each thread its own nice value, inherited by the
// threads it creates; elsewhere Qt's thread priority does the same.
void yieldToWindow()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace

SearchRunner::SearchRunner(QObject* parent) : QObject(parent)
{
    // One thread of its own: a thread whose priority was lowered cannot raise it again, so it serves searches only.
    m_pool.setMaxThreadCount(1);
    m_pollTimer.setInterval(kPollMilliseconds);
    connect(&m_pollTimer, &QTimer::timeout, this, &SearchRunner::poll);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &SearchRunner::collect);
}

SearchRunner::~SearchRunner()
{
    cancel();
    waitForWorker();
}

void SearchRunner::start(Job job, bool feedHits)
{
    m_progress.cancel.store(false);
    m_progress.position.store(0);
    m_progress.maximum.store(0);
    m_progress.hits.store(0);
    m_progress.feed.reset();
    if (feedHits)
        m_progress.feed.enable();
    m_running = true;
    m_failed = false;
    m_watcher.setFuture(QtConcurrent::run(&m_pool, [this, job = std::move(job)] {
        yieldToWindow();
        // An exception must not cross into Qt's thread pool: the window learns of it and puts its model back.
        try {
            if (beforeJob)
                beforeJob();
            job(&m_progress);
        } catch (const std::exception&) {
            m_failed = true;
        }
    }));
    m_pollTimer.start();
}

void SearchRunner::cancel()
{
    m_progress.cancel.store(true);
}

void SearchRunner::waitForWorker()
{
    m_watcher.waitForFinished();
}

void SearchRunner::poll()
{
    emit progressed(m_progress.position.load(std::memory_order_relaxed),
                    m_progress.maximum.load(std::memory_order_relaxed),
                    m_progress.hits.load(std::memory_order_relaxed));
}

void SearchRunner::collect()
{
    m_pollTimer.stop();
    poll();
    m_running = false;
    emit finished();
}
