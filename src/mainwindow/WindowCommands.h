#pragma once

#include "files/FileCommands.h"
#include "files/Report.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainViewState.h"
#include "mainwindow/RunClock.h"
#include "statswindow/TrialLedger.h"

#include <QObject>

#include <functional>

class QDialog;
class SearchCommands;

namespace zelvor {
class SearchModel;
struct Text;
} // namespace zelvor

// The main window's commands that open the other windows or work with files: matrix, history, Bible, strand
// verification, statistics, help, about, print, save, save matrices, export and load matrices. It keeps the ledger
// of trials, which the windows tell about the statistics they show. Windows never open one another: each gets
// from here the functions that open the others, and gives back what the user chose there.
class WindowCommands : public QObject
{
    Q_OBJECT

public:
    WindowCommands(zelvor::SearchModel& model, MainViewState& view, MainControls& controls, SearchCommands& search,
                   const RunClock& clock, QWidget* window, const QString& programFolder);

    // " &Matriz": the matrix window on the selected hit; "&Salir" there hands its last matrix back.
    void openMatrix();
    void openHistory();
    void openBible();
    void openStrand();
    // "Estadística": the statistics of the hits shown.
    void openStatistics();
    void openHelp();
    void openAbout();
    void printReport();
    void saveReport();
    void saveMatrices();
    void exportResults();
    // "Cargar Matrices": the open dialog, then loadMatricesFile.
    void loadMatrices();
    // Reads, checks and replays a matrices file, as "Cargar Matrices" does with the file its dialog chose; a
    // file that cannot be read or is damaged gets its error box and replays nothing.
    void loadMatricesFile(const QString& file);

    FileCommands& files() { return m_files; }
    TrialLedger& ledger() { return m_ledger; }
    // Shows a window modally; tests replace it to look at the window instead of running its loop.
    std::function<void(QDialog&)> showModal;

private:
    void afterWindow();
    // The matrix window on matrix `start`, over `parent`: the background chosen there lasts for the run, and the
    // matrix it ended on when "&Salir" closed it becomes the selected hit.
    void showMatrixWindow(int start, QWidget* parent);
    // The word-pair experiment on `text`, over `parent`.
    void openExperiment(const zelvor::Text& text, QWidget* parent);
    // The guide at `chapter`, over `parent`.
    void showGuide(const QString& chapter, QWidget* parent);

    zelvor::SearchModel& m_model;
    MainViewState& m_view;
    MainControls& m_c;
    SearchCommands& m_search;
    const RunClock& m_clock;
    QWidget* m_window;
    QString m_programFolder;
    FileCommands m_files;
    TrialLedger m_ledger;
};
