#pragma once

#include "engine/SearchModel.h"
#include "montecarlo/ControlRunner.h"
#include "stats/MatrixProximity.h"
#include "stats/TermStatistics.h"
#include "statswindow/EstadisticaControls.h"
#include "trials/ControlTrial.h"
#include "trials/LedgerFiles.h"
#include "trials/RunSnapshot.h"
#include "trials/TrialCache.h"
#include "trials/TrialFamily.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>

class LedgerTableModel;
class MatrixTableModel;
class QSortFilterProxyModel;
class BackgroundWorker;
class TrialLedger;

// The statistics window: could the run's results be chance? The primary term's count against its expectation,
// the proximity score of every matrix of the list, the ledger of the trials made so far with their p-values adjusted
// for their number, and control texts that rank a statistic of the run among the same statistic on the strand
// rearranged. Every computation runs on a worker thread; the window stays responsive and shows what is running.
// It reads the run through a snapshot taken when it opens (RunSnapshot), and takes the term's count from the ledger's
// trials when a search already made it; the matrix window it opens works on the model.
class TFormEstadistica : public QDialog
{
    Q_OBJECT

public:
    // `programFolder` holds Datos/Palabras.Toh for the word control. Precondition: a primary search was run and no
    // search is open.
    TFormEstadistica(const zelvor::SearchModel& model, TrialLedger& ledger, const QString& programFolder,
                     QWidget* parent = nullptr);
    ~TFormEstadistica() override;

    const EstadisticaControls& controls() const { return m_c; }
    // Opens the matrix window on matrix `start` of the current list (a double click on a row); the main window
    // hands it, and takes back the matrix the user ends on there.
    std::function<void(int start)> openMatrix;
    // Shows an error box; the tests read it instead.
    std::function<void(const QString& text)> showError;
    // Opens the guide at its chapter on the statistics ("A&yuda"); the main window hands it.
    std::function<void()> openGuide;
    // Opens the word-pair experiment on the run's text ("E&xperimento de pares"); the main window hands it when that
    // text has an alphabet, and the button is enabled when the window shows with it.
    std::function<void()> openExperiment;

    bool isCounting() const;
    bool isScoring() const;
    bool isControlRunning() const;
    const std::optional<zelvor::TermStatistics>& termStatistics() const { return m_term; }
    const std::optional<zelvor::ControlRunResult>& controlResult() const { return m_controlResult; }
    const zelvor::LedgerHistory& ledgerHistory() const { return m_history; }
    // The list index of the matrix shown on a row of the table, as it is sorted now.
    int matrixOnRow(int row) const;

    // Every way of closing the window ends its computations first.
    void done(int result) override;

public slots:
    void ESaltoMinimoChange();
    void TMatricesDblClick(const QModelIndex& index);
    void BIniciarClick();
    void BCancelarClick();
    void BSemillaClick();
    void BSalirClick();
    void BAyudaClick();
    void BExperimentoClick();
    void ComboFamiliaChange();

signals:
    // The term's count (of the d_min shown) is on screen.
    void termCounted();
    // The matrices' scores are in the table.
    void matricesScored();
    // A control run ended: completed, stopped, cancelled or failed.
    void controlFinished();
    // The ledger table shows the ledger as read after the last change.
    void ledgerShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct CountOutcome;
    struct ControlOutcome;

    void showTerm();
    void startCount();
    void countDone();
    void showCountProgress(int position, int maximum);
    void fillMatrixRows();
    void startScoring();
    void scoringDone();
    void showLedger(const zelvor::LedgerHistory& history);
    void showFamily();
    void showLedgerProblem(const QString& text);
    void selectMeasures();
    void stopListeningToBoxes();
    bool commitTypedValues();
    std::optional<zelvor::ControlTrial> controlTrial();
    void showControlResult();
    void showReadings();
    void controlDone();
    void showControlProgress(int position, int maximum);
    void setControlRunning(bool running);
    void newSeed();

    TrialLedger& m_ledger;
    std::shared_ptr<zelvor::TrialCache> m_trials;
    std::shared_ptr<const zelvor::RunSnapshot> m_snapshot;
    QString m_programFolder;
    QString m_termLegend; // the primary term as its slot's legend shows it
    EstadisticaControls m_c;

    BackgroundWorker* m_countWorker;
    BackgroundWorker* m_scoreWorker;
    BackgroundWorker* m_controlWorker;

    std::optional<zelvor::TermStatistics> m_term;
    std::shared_ptr<CountOutcome> m_counted; // the worker's result
    int m_countedSkip = 0;
    bool m_recount = false;

    MatrixTableModel* m_matrices;
    QSortFilterProxyModel* m_sortedMatrices;
    std::shared_ptr<std::vector<zelvor::ProximityResult>> m_scores; // the worker's result

    LedgerTableModel* m_ledgerRows;
    QSortFilterProxyModel* m_sortedLedger;
    zelvor::LedgerHistory m_history;
    QString m_ledgerProblem;

    std::shared_ptr<ControlOutcome> m_control; // the worker's result
    std::optional<zelvor::ControlRunResult> m_controlResult;
    // The trials whose readings need their adjusted p: the term's count and the last control run shown, as the
    // ledger keys them (trialKey).
    std::string m_termTrial;
    std::string m_controlTrial;
    bool m_controlRepeated = false;
    QElapsedTimer m_controlClock;
};
