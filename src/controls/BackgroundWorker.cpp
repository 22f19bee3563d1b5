#include "BackgroundWorker.h"

#include "platform/ThreadArithmetic.h"

#include <QThread>

#include <cassert>
#include <exception>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

void prepareWorkerThread()
{
    zelvor::matchMainThreadArithmetic();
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
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        m_job = std::move(job);
        m_failed = false;
    }
    m_pool.start([this] { runJob(); });
    m_pollTimer.start();
}

void BackgroundWorker::runJob()
{
    Job job;
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        job = std::move(m_job);
    }
    prepareWorkerThread();
    // An exception must not cross into Qt's thread pool: the window learns of it from `failed`.
    bool failed = false;
    try {
        if (beforeJob)
            beforeJob();
        job(&m_progress);
    } catch (const std::exception&) {
        failed = true;
    }
    job = nullptr; // its captures go on this thread, before the end is handed back
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        m_failed = failed;
    }
    // Queued by name, so that nothing is built here for the window thread to read; a destroyed worker no longer
    // receives it.
    QMetaObject::invokeMethod(this, "collect", Qt::QueuedConnection);
}

void BackgroundWorker::takeOver()
{
    const std::lock_guard<std::mutex> guard(m_handOff);
}

void BackgroundWorker::cancel()
{
    m_progress.cancel.store(true);
}

void BackgroundWorker::wait()
{
    m_pool.waitForDone();
    takeOver();
}

void BackgroundWorker::poll()
{
    emit progressed(m_progress.position.load(std::memory_order_relaxed),
                    m_progress.maximum.load(std::memory_order_relaxed),
                    m_progress.hits.load(std::memory_order_relaxed));
}

void BackgroundWorker::collect()
{
    takeOver();
    m_pollTimer.stop();
    poll();
    m_running = false;
    emit finished();
}
