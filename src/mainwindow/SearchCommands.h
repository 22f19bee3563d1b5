#pragma once

#include "files/MatricesFile.h"
#include "mainwindow/CommandStates.h"
#include "mainwindow/EntryView.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/ResultsView.h"
#include "mainwindow/SearchRunner.h"
#include "mainwindow/SettingsView.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The primary and secondary searches and the take-back commands as the main window runs them: the model's
// opening step on the window, the search on a worker thread, the model's closing step back on the window. It
// says when the model changed (resultsChanged, entryChanged); the views redraw themselves from the model then. It
// draws only what belongs to a running search: progress, the growing hit list, the status.
class SearchCommands : public QObject
{
    Q_OBJECT

public:
    SearchCommands(zelvor::SearchModel& model, MainControls& controls, CommandStates& states, ResultsView& results,
                   EntryView& entry, QWidget* window);

    // From a command's start to its end, a replay's searches all included.
    bool isRunning() const { return m_inProgress; }
    // Runs on the worker before each search; tests make a search fail through it.
    void setWorkerHook(std::function<void()> hook) { m_runner.beforeJob = std::move(hook); }
    const zelvor::RunReport& lastReport() const { return m_lastReport; }
    // The window's caption a primary search or a replay starts from (it names the text searched).
    void setCaption(const QString& caption) { m_caption = caption; }

    // "&Primaria HSU" (`notJoined` false) and "Primaria H&NU".
    void runPrimary(bool notJoined);
    // "S&ecundaria".
    void runSecondary();
    // "&Cancelar": the search stops at its next check and closes as usual; a replay stops after it.
    void cancel();
    // "B-1" .. "B-9".
    void takeBack(int command);
    // "Cargar Matrices": replays the searches of the checked matrices file `file` one after another, each on the
    // worker thread; the window ends as the last replayed search leaves it.
    void replay(std::vector<zelvor::ReplayStep> steps, const QString& file);
    // Leaving the program: stops a running search and waits for its worker.
    void stopForExit();

signals:
    // The model's results changed: every view of them redraws from it; the setting boxes that change take
    // `colour`.
    void resultsChanged(SettingsView::Colour colour);
    // The model's term entry changed.
    void entryChanged();
    // A search starts or ends counting its elapsed time; a primary search starts the count from zero.
    void searchStarted(bool primary);
    void searchEnded();
    // The closing step is over and the window is ready for the next term.
    void searchFinished();
    // A command ran out of memory: the model and the window are back as they were before it.
    void searchFailed();

private:
    // What a command puts back when it runs out of memory: the model and what the window shows of a run.
    struct Before
    {
        zelvor::SearchModel model;
        ResultsView::Shown shown;
        RunState state;
        QString title;
        bool fileLoaded;
        bool gaugeShown;
    };

    bool keepBefore();
    bool guarded(const std::function<void()>& step);
    void putBack();
    bool acceptsForm();
    void showOpening();
    void startPrimary(zelvor::PrimaryJob job);
    void startSecondary(zelvor::SecondaryJob job);
    void startWorker(SearchRunner::Job job, int maximum);
    void showProgress(int position, int maximum, int hits);
    void showNewHits();
    void workerDone();
    void startReplay(std::vector<zelvor::ReplayStep> steps, const QString& file);
    bool startNextReplayStep();
    void showReplayOpening();
    void close(const zelvor::RunReport& report);
    void closeGauge(int found);
    void readyEntry();
    void closeReplay();
    void takeBackNow(int command);

    zelvor::SearchModel& m_model;
    MainControls& m_c;
    CommandStates& m_states;
    ResultsView& m_results;
    EntryView& m_entry;
    QWidget* m_window;
    QString m_caption;
    SearchRunner m_runner;
    // The model's closing step of the search on the worker, with the result it leaves.
    std::function<zelvor::RunReport()> m_closeStep;
    zelvor::RunReport m_lastReport;
    std::optional<Before> m_before; // kept from a command's start until it ends
    bool m_primary = true;
    bool m_cancelRequested = false;
    bool m_inProgress = false;

    // The replay of a matrices file: the searches still to run, and what the run ones found.
    std::deque<zelvor::ReplayStep> m_replaySteps;
    QString m_replayFile; // empty when no replay runs
    bool m_replayCapped = false;
    bool m_replayOpened = false;
};
