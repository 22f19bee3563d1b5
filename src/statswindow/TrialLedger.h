#pragma once

#include "engine/SearchModel.h"
#include "stats/MatrixProximity.h"
#include "trials/LedgerFiles.h"
#include "trials/TrialCache.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The ledger of trials as the windowed program keeps it: one file per strand (LedgerFiles) in the user's data
// folder. The main window tells it about its searches and the windows about the statistics they show; it works out
// the entries, and appends them, on a worker thread of its own, one after another in the order asked, so the window
// never waits for a count or a file. Problems with the files come back as Spanish texts.
//
// A trial is appended once per run of the program: the same statistic shown again unchanged (reopening a window,
// going back to a matrix, a search repeated with the same settings, a control run with the same seed) is the same
// test, not a new one, and is not appended again. Trials of earlier runs do not count: each run judges its own
// family, and its entries carry its session id.
class TrialLedger : public QObject
{
    Q_OBJECT

public:
    // Keeps the files in `folder`; an empty folder means defaultFolder(), into which the ledger files of the
    // folder earlier versions used are moved first.
    explicit TrialLedger(const QString& folder = {}, QObject* parent = nullptr);

    // The program's folder in the user's data folder: "zelvor" in QStandardPaths::GenericDataLocation
    // (~/.local/share/zelvor here, %LOCALAPPDATA%\zelvor on Windows; the tests send it to a test folder).
    static QString defaultFolder();
    // Where earlier versions kept the ledger: the application's own data folder, named after its caption.
    static QString earlierFolder();
    // Cancels a count in progress and waits for the worker.
    ~TrialLedger() override;

    QString folder() const { return m_folder; }
    // This run of the program: a random id of 16 hex digits, drawn once.
    static const std::string& sessionId();

    // What the trials of this run of the program compute once and share: each strand's digest and each term's
    // count. The windows that show statistics take their counts from here.
    const std::shared_ptr<zelvor::TrialCache>& trials() const { return m_trials; }

    // A search's closing step is over. A primary search that was not cancelled records its term's count from
    // skip 2; a secondary search that found matrices records the best-scoring matrix of the new list, charged for
    // the hits it was picked from (searchTrials). Both are worked out on the worker from a snapshot of the run.
    void searchClosed(const zelvor::SearchModel& model, bool primary, bool cancelled, int found);
    // What became of a trial asked to be recorded.
    enum class Recording
    {
        Appended,
        Repeated, // this run of the program had already recorded the same trial: nothing was written
        Failed    // no file could take it; problem() says why
    };

    // A statistic shown by a window: stamped with this run's session and appended unless already recorded.
    // `done`, when given, is told on the window thread what became of it.
    void record(zelvor::LedgerEntry entry, std::function<void(Recording)> done = {});
    // A statistic whose entry `make` works out on the worker (from a snapshot of the run it holds).
    void record(std::function<zelvor::LedgerEntry()> make);
    // A matrix of the current list shown with its score.
    void matrixShown(const zelvor::SearchModel& model, int matrixIndex, const zelvor::MatrixProximity& proximity);
    // Reads the ledger of the strand whose SHA-256 is `strandDigest` (the run's, RunSnapshot::strandDigest);
    // `loaded` brings it, after everything asked before.
    void load(const std::string& strandDigest);
    // Blocks until the worker has done everything asked so far (for leaving, and for tests).
    void waitForIdle();

    // The Spanish text of the last problem met with the files, or empty.
    const QString& lastProblem() const { return m_lastProblem; }

private slots:
    // On the window thread: runs the calls the worker queued for it, in order.
    void deliver();

signals:
    // An entry was appended to `file`.
    void recorded(const QString& file);
    void loaded(const zelvor::LedgerHistory& history);
    // A problem with the ledger's files, in Spanish: each damaged file is reported once per run.
    void problem(const QString& text);

private:
    void moveEarlierFolder();
    void post(std::function<void()> job);
    // On the worker: runs the next job posted.
    void runNext();
    // Runs `call` on the window thread, after everything the worker did before.
    void toWindow(std::function<void()> call);
    // Appends on the worker.
    Recording append(const zelvor::LedgerEntry& entry);
    void report(const zelvor::TrialAppend& appended);
    void reportDamage(const std::vector<zelvor::DamagedLedger>& damaged, const std::filesystem::path& next);

    QString m_folder;
    std::shared_ptr<zelvor::TrialCache> m_trials = std::make_shared<zelvor::TrialCache>();
    QThreadPool m_pool;
    // The jobs go to the worker, and the calls it makes on the window thread come back, under this lock: it also
    // orders everything each side wrote before, visibly to ThreadSanitizer, which cannot see the locks inside Qt.
    std::mutex m_handOff;
    std::deque<std::function<void()>> m_jobs;   // posted, not yet taken by the worker
    std::vector<std::function<void()>> m_calls; // for the window thread, not yet delivered
    zelvor::SearchProgress m_count;             // of the term counts on the worker: cancelled when the program leaves
    std::mutex m_lock;                          // guards m_recorded
    std::set<std::string> m_recorded;           // trialKey of every entry appended in this run
    std::set<QString> m_reportedDamage;         // files already reported (window thread)
    QString m_lastProblem;
    QString m_moveProblem; // why the earlier folder could not be moved, told with the first load()
};
