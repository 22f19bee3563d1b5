#pragma once

#include "engine/Alphabet.h"
#include "engine/Text.h"
#include "files/FileCommands.h"
#include "wrr/Experiment.h"
#include "wrr/LetterIndex.h"
#include "wrr/PairList.h"
#include "wrr/WrrProgress.h"
#include "wrrwindow/ExperimentoControls.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>

class BackgroundWorker;
class PairTableModel;
class QSortFilterProxyModel;

// The word-pair experiment of Witztum, Rips and Rosenberg on a text: a list of people with their names and dates
// (a pairs file), the corrected distance c of every name of each person with every date of the same person, P1..P4
// over the pairs, and a seeded permutation test that ranks them among re-pairings of names with other people's dates.
// The computation runs on a worker thread with its progress shown and can be cancelled; the pairs are shown in a
// sortable table, the permutations' values in a histogram; the table exports as CSV, the whole experiment as JSON.
class TFormExperimento : public QDialog
{
    Q_OBJECT

public:
    // The window keeps its own copy of the text's letters and alphabet.
    explicit TFormExperimento(const zelvor::Text& text, QWidget* parent = nullptr);
    ~TFormExperimento() override;

    const ExperimentoControls& controls() const { return m_c; }
    // The open and export dialogs and their error boxes; tests answer them through its replaceable functions.
    FileCommands& files() { return m_files; }
    // Shows an error box; the tests read it instead.
    std::function<void(const QString& text)> showError;
    // Opens the guide at its chapter on the experiment ("A&yuda"); whoever opens the window hands it.
    std::function<void()> openGuide;

    // Reads a pairs file in the text's letters. On failure the error box names the file, the line and the reason,
    // and the list loaded before stays. Returns whether the file was loaded.
    bool loadList(const QString& file);
    // The list loaded, if any.
    const zelvor::wrr::PairList* list() const { return m_list.get(); }
    bool isRunning() const;
    // The last run's result as shown (kept pairs, P1..P4 and ranks), if any.
    const std::optional<zelvor::wrr::ExperimentResult>& result() const { return m_shown; }
    // The settings of the run shown.
    const zelvor::wrr::ExperimentSettings& usedSettings() const { return m_used; }
    // The index in result()->pairs of the pair on a row of the table, as it is sorted now.
    int pairOnRow(int row) const;

    // Every way of closing the window ends its computation first.
    void done(int result) override;

public slots:
    void BCargarClick();
    void BIniciarClick();
    void BCancelarClick();
    void BSemillaClick();
    void BExportarClick();
    void BAyudaClick();
    void BSalirClick();
    void ComboHistogramaChange();

signals:
    // A run ended: completed, cancelled or failed.
    void experimentFinished();

private:
    struct RunOutcome;

    void showText(const zelvor::Text& text);
    void showList(const QString& file, const zelvor::wrr::PairListResult& read);
    bool commitTypedValues();
    std::optional<zelvor::wrr::ExperimentSettings> settings();
    void setRunning(bool running);
    void showProgress();
    void runDone();
    void clearResult();
    void showResult();
    void showStatistics();
    void showHistogram();
    void newSeed();
    bool writeExport(const QString& file, const QString& filter);

    std::shared_ptr<const zelvor::wrr::LetterIndex> m_strand;
    zelvor::Alphabet m_alphabet;
    ExperimentoControls m_c;
    FileCommands m_files;
    BackgroundWorker* m_worker;
    PairTableModel* m_pairs;
    QSortFilterProxyModel* m_sortedPairs;

    std::shared_ptr<const zelvor::wrr::PairList> m_list;
    std::shared_ptr<const zelvor::wrr::PairList> m_shownList; // the list the shown result was computed on
    std::shared_ptr<zelvor::wrr::WrrProgress> m_progress;     // the running computation's
    std::shared_ptr<RunOutcome> m_outcome;                    // the worker's result
    std::optional<zelvor::wrr::ExperimentResult> m_shown;
    zelvor::wrr::ExperimentSettings m_used;        // of the result shown
    zelvor::wrr::ExperimentSettings m_runSettings; // of the run going on
    QElapsedTimer m_clock;
};
