#include "TrialLedger.h"

#include "controls/BackgroundWorker.h"
#include "stats/RunStatistics.h"
#include "statswindow/StatisticTexts.h"
#include "trials/LedgerFolderMove.h"
#include "trials/SearchTrials.h"
#include "trials/TrialEntries.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <exception>
#include <utility>

namespace {

std::filesystem::path filePath(const QString& name)
{
    // As the system spells it: from UTF-16 on Windows, where a narrow string would be in the ANSI code page.
    return QFileInfo(name).filesystemFilePath();
}

const QString kOutOfMemory = QStringLiteral("No hay memoria suficiente para anotar el ensayo en el registro.");

} // namespace

TrialLedger::TrialLedger(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
    // One thread keeps the entries in the order they were asked for.
    m_pool.setMaxThreadCount(1);
    if (folder.isEmpty())
        moveEarlierFolder();
}

QString TrialLedger::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelvor");
}

QString TrialLedger::earlierFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Once, the first time this version runs: the ledger files leave the folder named after the window's caption.
void TrialLedger::moveEarlierFolder()
{
    const zelvor::LedgerFolderMove move = zelvor::moveLedgerFolder(filePath(earlierFolder()), filePath(m_folder));
    if (!move.error.empty() || !move.leftBehind.empty())
        m_moveProblem = StatisticTexts::unmovedLedgerText(filePath(earlierFolder()), filePath(m_folder));
}

TrialLedger::~TrialLedger()
{
    m_count.cancel.store(true);
    waitForIdle();
}

const std::string& TrialLedger::sessionId()
{
    static const std::string id = [] {
        const quint64 random = QRandomGenerator::system()->generate64();
        return QStringLiteral("%1").arg(random, 16, 16, QLatin1Char('0')).toStdString();
    }();
    return id;
}

// One worker thread takes the jobs in the order they were posted, one per start.
void TrialLedger::post(std::function<void()> job)
{
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        m_jobs.push_back(std::move(job));
    }
    m_pool.start([this] { runNext(); });
}

void TrialLedger::runNext()
{
    std::function<void()> job;
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
    }
    prepareWorkerThread();
    // An exception must not cross into Qt's thread pool, which would end the program: the trial goes unrecorded,
    // and the window says so.
    try {
        job();
    } catch (const std::exception&) {
        toWindow([this] {
            m_lastProblem = kOutOfMemory;
            emit problem(m_lastProblem);
        });
    }
    job = nullptr; // its captures go on this thread
    // What the job wrote reaches a waitForIdle() through the lock.
    const std::lock_guard<std::mutex> guard(m_handOff);
}

void TrialLedger::toWindow(std::function<void()> call)
{
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        m_calls.push_back(std::move(call));
    }
    // Queued by name, so that nothing is built here for the window thread to read.
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void TrialLedger::deliver()
{
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard<std::mutex> guard(m_handOff);
        calls.swap(m_calls);
    }
    for (const std::function<void()>& call : calls)
        call();
}

void TrialLedger::waitForIdle()
{
    m_pool.waitForDone();
    const std::lock_guard<std::mutex> guard(m_handOff);
}

void TrialLedger::searchClosed(const zelvor::SearchModel& model, bool primary, bool cancelled, int found)
{
    if (cancelled || (!primary && found == 0))
        return;
    post([this, run = m_trials->snapshot(model), primary] {
        for (const zelvor::LedgerEntry& trial :
             zelvor::searchTrials(*m_trials, *run, primary, zelvor::kSearchTrialMinSkip, &m_count))
            append(trial);
    });
}

void TrialLedger::record(zelvor::LedgerEntry entry, std::function<void(Recording)> done)
{
    post([this, entry = std::move(entry), done = std::move(done)] {
        const Recording recording = append(entry);
        if (done)
            toWindow([done, recording] { done(recording); });
    });
}

void TrialLedger::record(std::function<zelvor::LedgerEntry()> make)
{
    post([this, make = std::move(make)] { append(make()); });
}

void TrialLedger::matrixShown(const zelvor::SearchModel& model, int matrixIndex,
                              const zelvor::MatrixProximity& proximity)
{
    record([run = m_trials->snapshot(model), matrixIndex, proximity] {
        return zelvor::matrixEntry(*run, static_cast<size_t>(matrixIndex), proximity);
    });
}

void TrialLedger::load(const std::string& strandDigest)
{
    if (!m_moveProblem.isEmpty()) {
        m_lastProblem = std::exchange(m_moveProblem, QString());
        toWindow([this, text = m_lastProblem] { emit problem(text); });
    }
    post([this, strandDigest] {
        zelvor::LedgerHistory history = zelvor::readLedgerHistory(filePath(m_folder), strandDigest);
        toWindow([this, history = std::move(history)] {
            reportDamage(history.damaged, history.current);
            emit loaded(history);
        });
    });
}

// On the worker.
TrialLedger::Recording TrialLedger::append(const zelvor::LedgerEntry& entry)
{
    zelvor::LedgerEntry stamped = entry;
    stamped.session = sessionId();
    const std::string key = zelvor::trialKey(stamped);
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_recorded.count(key))
            return Recording::Repeated;
    }
    zelvor::TrialAppend appended = zelvor::appendTrial(filePath(m_folder), stamped.strandSha256, stamped);
    if (appended.status == zelvor::LedgerStatus::Ok) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_recorded.insert(key);
    }
    const Recording recording = appended.status != zelvor::LedgerStatus::Ok ? Recording::Failed
                                : appended.appended                         ? Recording::Appended
                                                                            : Recording::Repeated;
    toWindow([this, appended = std::move(appended)] { report(appended); });
    return recording;
}

void TrialLedger::report(const zelvor::TrialAppend& appended)
{
    reportDamage(appended.damaged, appended.file);
    if (appended.repaired) {
        m_lastProblem = StatisticTexts::repairedLedgerText(appended.file, *appended.repaired);
        emit problem(m_lastProblem);
    }
    if (appended.status == zelvor::LedgerStatus::Ok) {
        if (appended.appended)
            emit recorded(StatisticTexts::pathText(appended.file));
        return;
    }
    // Another program holding the file is said every time: it passes, and the next trial may get in.
    if (appended.status == zelvor::LedgerStatus::Busy) {
        m_lastProblem = StatisticTexts::busyLedgerText(appended.file);
        emit problem(m_lastProblem);
        return;
    }
    m_lastProblem = StatisticTexts::unwritableLedgerText(appended.file);
    if (m_reportedDamage.insert(StatisticTexts::pathText(appended.file)).second)
        emit problem(m_lastProblem);
}

void TrialLedger::reportDamage(const std::vector<zelvor::DamagedLedger>& damaged, const std::filesystem::path& next)
{
    for (const zelvor::DamagedLedger& file : damaged) {
        const QString text = StatisticTexts::damagedLedgerText(file, next);
        m_lastProblem = text;
        if (m_reportedDamage.insert(StatisticTexts::pathText(file.file)).second)
            emit problem(text);
    }
}
