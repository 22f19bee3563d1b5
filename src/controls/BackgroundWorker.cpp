#include "BackgroundWorker.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <cassert>
#include <exception>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

void yieldToWindowThread()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

BackgroundWorker::BackgroundWorker(int pollMilliseconds, QObject* parent) : QObject(parent)
{
    // One thread of its own: a thread whose priority was lowered cannot raise it again.
    m_pool.setMaxThreadCount(1);
    m_pollTimer.setInterval(pollMilliseconds);
    connect(&m_pollTimer, &QTimer::timeout, this, &BackgroundWorker::poll);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &BackgroundWorker::collect);
}

BackgroundWorker::~BackgroundWorker()
{
    cancel();
    wait();
}

void BackgroundWorker::start(Job job)
{
    assert(!m_running);
    m_progress.cancel.store(false);
    m_progress.position.store(0);
    m_progress.maximum.store(0);
    m_progress.hits.store(0);
    m_running = true;
    m_failed = false;
    m_watcher.setFuture(QtConcurrent::run(&m_pool, [this, job = std::move(job)] {
        yieldToWindowThread();
        // An exception must not cross into Qt's thread pool: the window learns of it from `failed`.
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

void BackgroundWorker::cancel()
{
    m_progress.cancel.store(true);
}

void BackgroundWorker::wait()
{
    m_watcher.waitForFinished();
}

void BackgroundWorker::poll()
{
    emit progressed(m_progress.position.load(std::memory_order_relaxed),
                    m_progress.maximum.load(std::memory_order_relaxed),
                    m_progress.hits.load(std::memory_order_relaxed));
}

void BackgroundWorker::collect()
{
    m_pollTimer.stop();
    poll();
    m_running = false;
    emit finished();
}
