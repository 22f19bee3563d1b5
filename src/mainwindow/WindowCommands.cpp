/*
 * Opens the program's other windows modally and runs its file commands. Each window is built on
 * the stack, shown through showModal and dropped when it closes; afterWindow then gives the focus
 * back to the main window. A window that can open another gets a lambda holding `this` and the
 * window itself, so the second window opens over the first, and the result comes back here while
 * the first is still alive. The selected hit and the background live in m_view, and every score a
 * matrix window shows goes into m_ledger. Matrix, statistics and loading return at once while
 * m_search reports a running search.
 */
#include "WindowCommands.h"

#include "controls/Cp1252Text.h"
#include "engine/SearchModel.h"
#include "files/TFormHistoricos.h"
#include "mainwindow/SearchCommands.h"
#include "mainwindow/SearchedText.h"
#include "mainwindow/TermEntry.h"
#include "matrixview/TFormMatriz.h"
#include "stats/RunStatistics.h"
#include "statswindow/TFormEstadistica.h"
#include "windows/TFormAcercaDe.h"
#include "windows/TFormAyuda.h"
#include "windows/TFormBiblia.h"
#include "windows/TFormHebra.h"
#include "wrrwindow/TFormExperimento.h"

#include <QLabel>
#include <QListWidget>

#include <memory>

// The QObject parent is the window, so these commands are destroyed with it; m_files is built with
// the window as well.
WindowCommands::WindowCommands(zelvor::SearchModel& model, MainViewState& view, MainControls& controls,
                               SearchCommands& search, const RunClock& clock, QWidget* window,
                               const QString& programFolder)
    : QObject(window), m_model(model), m_view(view), m_c(controls), m_search(search), m_clock(clock), m_window(window),
      m_programFolder(programFolder), m_files(window)
{
    // exec runs the dialog's own event loop and returns only once it closes, so each command's
    // next lines read the state of a closed window.
    showModal = [](QDialog& dialog) { dialog.exec(); };
}

void WindowCommands::afterWindow()
{
    // Focus goes back to the ETeclado control after every window or file command.
    m_c.ETeclado->setFocus();
}

void WindowCommands::openMatrix()
{
    if (m_search.isRunning())
        return;
    showMatrixWindow(m_view.indiceSeleccion, m_window);
    afterWindow();
}

void WindowCommands::showMatrixWindow(int start, QWidget* parent)
{
    TFormMatriz matrix(m_model, start, m_view.modoFondo, m_clock.dateText(), m_clock.timeText(), parent);
    // The lambda holds `matrix` by reference, which holds only while showModal(matrix) runs; the
    // history window can open only from inside that loop.
    matrix.openHistory = [this, &matrix] {
        TFormHistoricos history(m_model, &matrix);
        showModal(history);
    };
    // Every score the window shows is a trial.
    connect(&matrix, &TFormMatriz::scoreShown, &m_ledger,
            [this](int matrixIndex, const zelvor::MatrixProximity& proximity) {
                // The ledger gets the model, the matrix index and its proximity for each score the
                // window shows.
                m_ledger.matrixShown(m_model, matrixIndex, proximity);
            });
    showModal(matrix);
    // Copied back after the window closes, so the next matrix window starts with the background
    // chosen in this one.
    m_view.modoFondo = matrix.modoFondo();
    // Only "&Salir" hands the matrix last shown back as the selected hit; the close box leaves the selection.
    if (matrix.result() == QDialog::Accepted && m_c.ListBuscar->count() > 0) {
        m_view.indiceSeleccion = matrix.Indice_Matriz();
        // The list row follows the new index so that the main window shows the same hit.
        m_c.ListBuscar->setCurrentRow(m_view.indiceSeleccion);
    }
}

void WindowCommands::openHistory()
{
    TFormHistoricos history(m_model, m_window);
    showModal(history);
    afterWindow();
}

void WindowCommands::openBible()
{
    m_c.PAviso->setText(QStringLiteral("Cargando  Biblia ..."));
    m_c.PAviso->show();
    // repaint draws the notice at once: building TFormBiblia below blocks the event loop, so
    // without it the label would not be painted before it is hidden again.
    m_c.PAviso->repaint();
    TFormBiblia bible(m_model, m_window);
    // The matrix opens over the Bible window, at the main window's current selection.
    bible.openMatrix = [this, &bible] { showMatrixWindow(m_view.indiceSeleccion, &bible); };
    m_c.PAviso->hide();
    showModal(bible);
    afterWindow();
}

void WindowCommands::openStrand()
{
    TFormHebra strand(m_model.strand(), m_window);
    showModal(strand);
    afterWindow();
}

void WindowCommands::openStatistics()
{
    // With no hits in the list there are no statistics to show, so nothing opens.
    if (m_search.isRunning() || m_c.ListBuscar->count() == 0)
        return;
    TFormEstadistica statistics(m_model, m_ledger, m_programFolder, m_window);
    statistics.openMatrix = [this, &statistics](int start) { showMatrixWindow(start, &statistics); };
    statistics.openGuide = [this, &statistics] { showGuide(TFormAyuda::statisticsChapter(), &statistics); };
    // The experiment reads the text through its alphabet: a chosen text is its own, the corpus file's letters are
    // read as the Spanish one; a strand of another kind has none to offer.
    std::shared_ptr<const zelvor::Text> shared = m_model.strand().sourceText();
    if (!shared) {
        if (std::optional<zelvor::Text> text = searchedText(m_model))
            shared = std::make_shared<const zelvor::Text>(std::move(*text));
    }
    // When there is no text, openExperiment is left unset.
    if (shared)
        statistics.openExperiment = [this, &statistics, shared] { openExperiment(*shared, &statistics); };
    showModal(statistics);
    afterWindow();
}

void WindowCommands::openExperiment(const zelvor::Text& text, QWidget* parent)
{
    TFormExperimento experiment(text, parent);
    experiment.openGuide = [this, &experiment] { showGuide(TFormAyuda::experimentChapter(), &experiment); };
    showModal(experiment);
}

void WindowCommands::showGuide(const QString& chapter, QWidget* parent)
{
    TFormAyuda help(parent);
    // The chapter is set before the loop starts, so the guide opens on it.
    help.showChapter(chapter);
    showModal(help);
}

void WindowCommands::openHelp()
{
    TFormAyuda help(m_window);
    showModal(help);
    afterWindow();
}

void WindowCommands::openAbout()
{
    // The about window gets the application's own folder, not m_programFolder.
    TFormAcercaDe about(QCoreApplication::applicationDirPath(), m_window);
    showModal(about);
    afterWindow();
}

void WindowCommands::printReport()
{
    m_files.printReport(m_model, m_clock.reportClock());
    afterWindow();
}

void WindowCommands::saveReport()
{
    m_files.saveReport(m_model, m_clock.reportClock(), m_programFolder);
    afterWindow();
}

void WindowCommands::saveMatrices()
{
    m_files.saveMatrices(m_model);
    afterWindow();
}

void WindowCommands::exportResults()
{
    // Once secondary terms were searched, the hits carry their matrix's proximity score.
    m_files.exportResults(m_model, {zelvor::currentMatrixScoreLookup(m_model)});
    afterWindow();
}

void WindowCommands::loadMatrices()
{
    if (m_search.isRunning())
        return;
    const QString file = m_files.askMatricesFile();
    // An empty name loads nothing.
    if (!file.isEmpty())
        loadMatricesFile(file);
}

void WindowCommands::loadMatricesFile(const QString& file)
{
    // Checked again because loadMatricesFile is also called directly, not only through
    // loadMatrices.
    if (m_search.isRunning())
        return;
    std::optional<std::vector<std::string>> lines = m_files.readMatricesFile(file, m_model);
    // An unreadable or damaged file gives no lines and nothing is replayed; otherwise the lines
    // become replay steps, and the file name goes with them.
    if (lines)
        m_search.replay(zelvor::replaySteps(*lines), file);
}
