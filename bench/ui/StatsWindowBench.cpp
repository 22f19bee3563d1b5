// The statistics window on the shipped corpus (MOISES up to distance 10000, "Completa", then AARON): how long the
// ledger takes to record the searches' trials, how long the window takes to build and to show the term's count (the
// one the search's trial made) and every matrix's score, how long its event loop goes without serving a 10 ms timer
// meanwhile and during control runs on every core, the runs per minute of each statistic, and how long "&Cancelar"
// takes to end a control run. Fails when a gap reaches 50 ms or a cancel 200 ms.
//
//   zelvor_stats_ui_bench [runs]      (runs offscreen unless QT_QPA_PLATFORM says otherwise; runs defaults to 200)

#include "engine/SearchModel.h"
#include "statswindow/TFormEstadistica.h"
#include "statswindow/TrialLedger.h"
#include "trials/ControlTrial.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kGapLimit = 50;
constexpr qint64 kCancelLimit = 200;

// Watches the event loop through a 10 ms timer and keeps the longest interval between two of its ticks.
class GapWatch
{
public:
    GapWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_timer.start();
    }
    qint64 longest() const { return std::max(m_longest, m_sinceTick.elapsed()); }
    void reset()
    {
        m_longest = 0;
        m_sinceTick.restart();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

// Serves the event loop until `done` holds.
void waitUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

void waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

zelvor::SearchModel searchedCorpus()
{
    zelvor::SearchModel model;
    model.loadCorpusFolder(QFile::encodeName(QApplication::applicationDirPath()).toStdString());
    model.setTypedTerm("MOISES");
    model.runPrimary(false, nullptr);
    model.setTypedTerm("AARON");
    model.runSecondary(nullptr);
    return model;
}

struct Measures
{
    qint64 longestGap = 0;
    qint64 slowestCancel = 0;
};

// A control run of `runs` runs of `measure` to its end, then one cancelled after a second.
void measureControl(TFormEstadistica& window, zelvor::ControlMeasure measure, int runs, GapWatch& watch,
                    Measures& measures)
{
    const EstadisticaControls& c = window.controls();
    c.ComboEstadistico->setCurrentIndex(static_cast<int>(measure));
    c.ERepeticiones->setValue(runs);
    watch.reset();
    QElapsedTimer clock;
    clock.start();
    c.BIniciar->click();
    waitUntil([&] { return !window.isControlRunning(); });
    const qint64 took = clock.elapsed();
    measures.longestGap = std::max(measures.longestGap, watch.longest());
    std::printf("%-11s %d runs in %6lld ms (%7.0f per minute), longest gap %3lld ms, p = %s\n",
                zelvor::controlMeasureName(measure), runs, static_cast<long long>(took),
                runs * 60000.0 / std::max<qint64>(took, 1), static_cast<long long>(watch.longest()),
                qPrintable(c.PControlP->text()));

    c.ERepeticiones->setValue(1000000);
    c.BIniciar->click();
    waitFor(1000);
    clock.restart();
    c.BCancelar->click();
    waitUntil([&] { return !window.isControlRunning(); });
    const qint64 cancel = clock.elapsed();
    measures.slowestCancel = std::max(measures.slowestCancel, cancel);
    std::printf("%-11s cancel: ended %lld ms after the click\n", zelvor::controlMeasureName(measure),
                static_cast<long long>(cancel));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    zelvor::SearchModel model = searchedCorpus();
    QTemporaryDir folder;
    TrialLedger ledger(folder.path());
    QElapsedTimer clock;
    // The main window tells the ledger about each search; the primary search's trial counts its term.
    clock.start();
    ledger.searchClosed(model, true, false, static_cast<int>(model.primaryHits().size()));
    ledger.searchClosed(model, false, false, static_cast<int>(model.matrices().size()));
    ledger.waitForIdle();
    std::printf("the searches' trials recorded in %lld ms (%d count made, strand hashed %d times)\n",
                static_cast<long long>(clock.elapsed()), ledger.trials()->countsMade(),
                ledger.trials()->strandsHashed());
    GapWatch watch;
    Measures measures;
    clock.restart();
    TFormEstadistica window(model, ledger, QApplication::applicationDirPath());
    window.showError = [](const QString& text) { std::printf("error: %s\n", qPrintable(text)); };
    const qint64 built = clock.elapsed();
    window.show();
    waitUntil([&] { return !window.isCounting() && !window.isScoring(); });
    measures.longestGap = watch.longest();
    std::printf("window built in %lld ms; count and %zu scores shown after %lld ms, longest gap %lld ms; %d counts "
                "made in all\n",
                static_cast<long long>(built), model.matrices().size(), static_cast<long long>(clock.elapsed()),
                static_cast<long long>(measures.longestGap), ledger.trials()->countsMade());

    for (zelvor::ControlMeasure measure : {zelvor::ControlMeasure::TermCount, zelvor::ControlMeasure::BestOfH})
        measureControl(window, measure, runs, watch, measures);
    ledger.waitForIdle();

    std::printf("Longest gap between 10 ms ticks: %lld ms (limit %lld ms); slowest cancel %lld ms (limit %lld ms)\n",
                static_cast<long long>(measures.longestGap), static_cast<long long>(kGapLimit),
                static_cast<long long>(measures.slowestCancel), static_cast<long long>(kCancelLimit));
    return measures.longestGap < kGapLimit && measures.slowestCancel < kCancelLimit ? 0 : 1;
}
