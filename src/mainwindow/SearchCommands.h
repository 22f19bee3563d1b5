#pragma once

#include "CommandStates.h"
#include "EntryView.h"
#include "MainControls.h"
#include "ResultsView.h"
#include "SearchRunner.h"

#include <QObject>

#include <string>
#include <vector>

class QWidget;

// The primary and secondary searches and the take-back commands as the main window runs them: the opening
// step on the window, the search on a worker thread, the closing step back on the window.
class SearchCommands : public QObject
{
    Q_OBJECT

public:
    SearchCommands(zelvor::SearchModel& model, MainControls& controls, CommandStates& states, QWidget* window);

    bool isRunning() const { return m_runner.isRunning(); }
    const zelvor::RunReport& lastReport() const { return m_runner.lastReport(); }

    // "&Primaria HSU" (`notJoined` false) and "Primaria H&NU".
    void runPrimary(bool notJoined);
    // "S&ecundaria".
    void runSecondary();
    // "&Cancelar": the search stops at its next check and closes as usual.
    void cancel();
    // "B-1" .. "B-9".
    void takeBack(int command);
    // "Cargar Matrices": replays the checked lines of the matrices file `file` on the worker thread, one search
    // after another; the window ends as the last replayed search leaves it.
    void replay(std::vector<std::string> lines, const QString& file);
    // Leaving the program: stops a running search and waits for its worker.
    void stopForExit();

signals:
    // A search starts or ends counting its elapsed time; a primary search starts the count from zero.
    void searchStarted(bool primary);
    void searchEnded();
    // The closing step is over and the window is ready for the next term.
    void searchFinished();

private:
    bool acceptsForm();
    void openPrimary(bool notJoined);
    void openSecondary();
    void openCommon();
    void startWorker(SearchRunner::Job job, int maximum);
    void showProgress(int position, int maximum, int hits);
    void close();
    void closeGauge(int found);
    void readyEntry();

    zelvor::SearchModel& m_model;
    MainControls& m_c;
    CommandStates& m_states;
    QWidget* m_window;
    ResultsView m_view;
    EntryView m_entryView;
    SearchRunner m_runner;
    void closeReplay();

    bool m_primary = true;
    QString m_replayFile; // the matrices file being replayed, empty otherwise
};
