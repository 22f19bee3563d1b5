/*
 * Dialog for one search run that counts its primary term, scores its matrices, runs control trials
 * and shows the trial ledger with its adjusted p-values. Each computation runs on its own
 * BackgroundWorker and writes into a shared outcome object; the worker's finished signal then
 * reads that object on the GUI thread. A finished count or control run is recorded in the
 * TrialLedger. The ledger's recorded signal reloads the history, loaded rebuilds the family shown
 * (session or whole ledger) and its Holm p-values, and showReadings rewrites the plain-language
 * readings from them. Closing cancels every worker and then waits for each of them.
 */
#include "TFormEstadistica.h"

#include "controls/BackgroundWorker.h"
#include "controls/Captions.h"
#include "controls/Colours.h"
#include "controls/ControlChart.h"
#include "controls/Cp1252Text.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/TermGlyphs.h"
#include "controls/WindowPanels.h"
#include "controls/WindowPlacement.h"
#include "engine/Formats.h"
#include "engine/Locations.h"
#include "montecarlo/ControlSource.h"
#include "montecarlo/WordFile.h"
#include "stats/RunStatistics.h"
#include "statswindow/LedgerTableModel.h"
#include "statswindow/MatrixTableModel.h"
#include "statswindow/StatisticReadings.h"
#include "statswindow/StatisticTexts.h"
#include "statswindow/TrialLedger.h"
#include "trials/TrialEntries.h"
#include "trials/TrialFamily.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <cmath>

namespace {

const QString kCaption = QStringLiteral(" Zelvor.     Estadística.");
// How often the computations' progress is shown: their counters move slowly beside a search's.
constexpr int kPollMilliseconds = 100;
const QString kOutOfMemory = QStringLiteral("No hay memoria suficiente para terminar el cálculo.");
const QString kCounting = QStringLiteral("Contando ...");

QLocale shownLocale()
{
    return LocaleTexts::displayLocale();
}

// The proxy is parented to the view, so it lives as long as the view. Sorting uses the row model's
// own sort role rather than the displayed text.
QSortFilterProxyModel* sorted(QAbstractItemModel* rows, QTableView* view, int sortRole)
{
    auto* proxy = new QSortFilterProxyModel(view);
    proxy->setSourceModel(rows);
    proxy->setSortRole(sortRole);
    view->setModel(proxy);
    return proxy;
}

} // namespace

// What a count left, written by the worker and read once it is done.
struct TFormEstadistica::CountOutcome
{
    // Empty when the worker was cancelled; countDone takes that as the window closing and returns.
    std::optional<zelvor::TermStatistics> figures; // empty when cancelled
    zelvor::LedgerEntry entry;                     // the count's trial
};

// What a control run left, written by the worker and read once it is done.
struct TFormEstadistica::ControlOutcome
{
    zelvor::ControlTrial trial;
    zelvor::ControlTrialResult result;
};

// The three workers and both row models are parented to the dialog, and each worker reports
// progress every kPollMilliseconds.
TFormEstadistica::TFormEstadistica(const zelvor::SearchModel& model, TrialLedger& ledger, const QString& programFolder,
                                   QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_trials(ledger.trials()), m_snapshot(m_trials->snapshot(model)),
      m_programFolder(programFolder), m_countWorker(new BackgroundWorker(kPollMilliseconds, this)),
      m_scoreWorker(new BackgroundWorker(kPollMilliseconds, this)),
      m_controlWorker(new BackgroundWorker(kPollMilliseconds, this)), m_matrices(new MatrixTableModel(this)),
      m_ledgerRows(new LedgerTableModel(this))
{
    setObjectName("FormEstadistica");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFonts::msSansSerif());
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Colours::kSilver);
    setPalette(silver);
    setAutoFillBackground(true);
    m_c = buildEstadisticaControls(this);
    resize(920, 720);
    m_sortedMatrices = sorted(m_matrices, m_c.TMatrices, MatrixTableModel::SortRole);
    m_sortedLedger = sorted(m_ledgerRows, m_c.TRegistro, LedgerTableModel::SortRole);
    // Oldest trials come first, so scrollToBottom in showFamily brings the newest one into view.
    m_c.TRegistro->sortByColumn(LedgerTableModel::Time, Qt::AscendingOrder);
    // On a text with an alphabet of its own its terms are shown in its letters, in a font that has them.
    const zelvor::Alphabet* alphabet = m_snapshot->strand->alphabet();
    m_ledgerRows->setAlphabet(alphabet);
    for (QWidget* shown : std::initializer_list<QWidget*>{m_c.ETermino, m_c.TRegistro, m_c.PControlUsado})
        TermGlyphs::applyFont(shown, alphabet);

    // Plain text keeps file names and runner messages from being read as rich text.
    showError = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, Captions::kError, text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };

    connect(m_c.ESaltoMinimo, &QSpinBox::valueChanged, this, &TFormEstadistica::ESaltoMinimoChange);
    connect(m_c.TMatrices, &QTableView::doubleClicked, this, &TFormEstadistica::TMatricesDblClick);
    connect(m_c.BIniciar, &QPushButton::clicked, this, &TFormEstadistica::BIniciarClick);
    connect(m_c.BCancelar, &QPushButton::clicked, this, &TFormEstadistica::BCancelarClick);
    connect(m_c.BSemilla, &QPushButton::clicked, this, &TFormEstadistica::BSemillaClick);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormEstadistica::BSalirClick);
    connect(m_c.BAyuda, &QPushButton::clicked, this, &TFormEstadistica::BAyudaClick);
    connect(m_c.BExperimento, &QPushButton::clicked, this, &TFormEstadistica::BExperimentoClick);
    connect(m_c.ComboFamilia, &QComboBox::activated, this, &TFormEstadistica::ComboFamiliaChange);
    // Both check boxes only show or hide an adjusted-p column, and showFamily rebuilds from the
    // current history.
    connect(m_c.CBonferroni, &QCheckBox::toggled, this, &TFormEstadistica::showFamily);
    connect(m_c.CYekutieli, &QCheckBox::toggled, this, &TFormEstadistica::showFamily);
    connect(m_countWorker, &BackgroundWorker::progressed, this,
            [this](int position, int maximum, int) { showCountProgress(position, maximum); });
    connect(m_countWorker, &BackgroundWorker::finished, this, &TFormEstadistica::countDone);
    connect(m_scoreWorker, &BackgroundWorker::finished, this, &TFormEstadistica::scoringDone);
    connect(m_controlWorker, &BackgroundWorker::progressed, this,
            [this](int position, int maximum, int) { showControlProgress(position, maximum); });
    connect(m_controlWorker, &BackgroundWorker::finished, this, &TFormEstadistica::controlDone);
    connect(&m_ledger, &TrialLedger::loaded, this, &TFormEstadistica::showLedger);
    // Every recorded trial reloads the ledger, and the resulting loaded signal rebuilds the
    // family, so a new trial's adjusted p appears without other calls.
    connect(&m_ledger, &TrialLedger::recorded, this, [this] { m_ledger.load(m_snapshot->strandDigest); });
    connect(&m_ledger, &TrialLedger::problem, this, &TFormEstadistica::showLedgerProblem);

    m_termLegend = TermGlyphs::lineWithTerm(zelvor::slotLegend(model.slot(1), 1), model.slot(1).term, alphabet);
    // showTerm must run before startCount, because the count reads d_min from the box whose range
    // and value showTerm sets.
    showTerm();
    fillMatrixRows();
    selectMeasures();
    newSeed();
    m_ledger.load(m_snapshot->strandDigest);
    startCount();
    startScoring();
    centreOnScreen(this);
}

TFormEstadistica::~TFormEstadistica()
{
    // Cancelling all three first and only then waiting lets them wind down together rather than
    // one after another.
    stopListeningToBoxes();
    for (BackgroundWorker* worker : {m_countWorker, m_scoreWorker, m_controlWorker})
        worker->cancel();
    for (BackgroundWorker* worker : {m_countWorker, m_scoreWorker, m_controlWorker})
        worker->wait();
}

// A box closed with text typed in it commits that text as the focus leaves it; by then nothing may start a count.
void TFormEstadistica::stopListeningToBoxes()
{
    // Blocking the signals stops a pending edit, committed as focus leaves, from firing
    // valueChanged and starting a new count.
    for (QSpinBox* box : {m_c.ESaltoMinimo, m_c.ERepeticiones})
        box->blockSignals(true);
}

// Every close passes through here (accept, reject, Esc, the close button), so no worker outlives
// the dialog's use of its outcome.
void TFormEstadistica::done(int result)
{
    stopListeningToBoxes();
    for (BackgroundWorker* worker : {m_countWorker, m_scoreWorker, m_controlWorker})
        worker->cancel();
    for (BackgroundWorker* worker : {m_countWorker, m_scoreWorker, m_controlWorker})
        worker->wait();
    QDialog::done(result);
}

void TFormEstadistica::BSalirClick()
{
    reject();
}

void TFormEstadistica::BAyudaClick()
{
    if (openGuide)
        openGuide();
}

void TFormEstadistica::BExperimentoClick()
{
    if (openExperiment)
        openExperiment();
}

// Whoever opens the window hands it the experiment, or not, after making it.
void TFormEstadistica::showEvent(QShowEvent* event)
{
    // The button works only when an opener was handed over before the window was shown.
    m_c.BExperimento->setEnabled(static_cast<bool>(openExperiment));
    QDialog::showEvent(event);
}

bool TFormEstadistica::isCounting() const
{
    return m_countWorker->isRunning();
}

bool TFormEstadistica::isScoring() const
{
    return m_scoreWorker->isRunning();
}

bool TFormEstadistica::isControlRunning() const
{
    return m_controlWorker->isRunning();
}

// --- Término primario --------------------------------------------------------------------------------------------

void TFormEstadistica::showTerm()
{
    const zelvor::RunSnapshot& run = *m_snapshot;
    m_c.ETermino->setText(m_termLegend);
    m_c.ETermino->setToolTip(TermGlyphs::ofBytes(run.primaryForm, run.strand->alphabet()));
    // Skips run to D*; d_min 2 leaves out the open text unless the strand is too short for any other skip.
    const long long largest = zelvor::largestSkip(
        run.strand->length(), static_cast<int>(std::max<size_t>(run.primaryForm.size(), 2)), run.maxDistance);
    // Without the blocker, setRange and setValue would emit valueChanged and start a count on
    // their own; the constructor starts it explicitly afterwards.
    const QSignalBlocker quiet(m_c.ESaltoMinimo);
    m_c.ESaltoMinimo->setRange(1, static_cast<int>(std::max(1LL, largest)));
    // d_min defaults to 2, or to 1 when the largest skip is 1.
    m_c.ESaltoMinimo->setValue(std::min(2, m_c.ESaltoMinimo->maximum()));
}

void TFormEstadistica::ESaltoMinimoChange()
{
    startCount();
}

// A count already running is cancelled, and the new one starts when it has ended.
void TFormEstadistica::startCount()
{
    // Changes made while a count runs collapse into one restart: countDone sees m_recount and
    // starts afresh with whatever the box holds then.
    if (m_countWorker->isRunning()) {
        m_recount = true;
        m_countWorker->cancel();
        return;
    }
    m_recount = false;
    m_countedSkip = m_c.ESaltoMinimo->value();
    // A fresh outcome for each count, so a cancelled worker can only write into the one it was
    // given.
    auto counted = std::make_shared<CountOutcome>();
    m_counted = counted;
    m_c.PContando->setText(kCounting);
    for (QLabel* shown : {m_c.PObservadas, m_c.PEsperadas, m_c.PRazon, m_c.PProbabilidad})
        shown->setText(QStringLiteral("..."));
    m_c.PDetalle->clear();
    m_c.PLecturaTermino->clear();
    // Clearing the key keeps showReadings from pairing the previous term figures with a ledger
    // entry while the new count runs.
    m_termTrial.clear();
    const int minSkip = m_countedSkip;
    // The search's own trial has usually counted the same already: the ledger's trials hand that count over.
    m_countWorker->start([trials = m_trials, run = m_snapshot, minSkip, counted](zelvor::SearchProgress* progress) {
        counted->figures = trials->termStatistics(*run, minSkip, progress);
        if (counted->figures)
            counted->entry = zelvor::termEntry(*run, minSkip, *counted->figures);
    });
}

void TFormEstadistica::showCountProgress(int position, int maximum)
{
    // Reports that arrive after the worker has stopped are dropped, and a zero maximum would
    // divide by zero.
    if (!m_countWorker->isRunning() || maximum <= 0)
        return;
    // The product is taken in 64 bits so position times 100 cannot overflow an int. For example,
    // 500 of 2000 gives 25 %.
    const qint64 percent = static_cast<qint64>(position) * 100 / maximum;
    m_c.PContando->setText(QStringLiteral("%1 %2 %").arg(kCounting).arg(percent));
}

void TFormEstadistica::countDone()
{
    // The cancelled count's figures are discarded unread, and the pending restart takes over.
    if (m_recount) {
        startCount();
        return;
    }
    m_c.PContando->clear();
    if (m_countWorker->failed()) {
        showError(kOutOfMemory);
        return;
    }
    if (!m_counted->figures)
        return; // cancelled: the window is closing
    m_term = m_counted->figures;
    const zelvor::TermStatistics& term = *m_term;
    const QLocale locale = shownLocale();
    m_c.PObservadas->setText(StatisticTexts::count(term.observed, locale));
    m_c.PEsperadas->setText(StatisticTexts::expected(term.expected, locale));
    m_c.PRazon->setText(StatisticTexts::decimal(term.ratio, 3, locale));
    m_c.PProbabilidad->setText(StatisticTexts::probability(term.p, locale));
    // The box's maximum is the largest skip that showTerm computed, so the detail line names the
    // skip range actually counted.
    const long long largest = m_c.ESaltoMinimo->maximum();
    m_c.PDetalle->setText(
        QStringLiteral("Saltos %1 a %2:  %3 posiciones,  cada una con P = %4")
            .arg(m_countedSkip)
            .arg(largest)
            .arg(StatisticTexts::count(term.positions, locale), StatisticTexts::probability(term.probability, locale)));
    // The key is kept before recording, so that when the ledger reload reaches showReadings the
    // entry can be found in the family.
    m_termTrial = zelvor::trialKey(m_counted->entry);
    m_ledger.record(m_counted->entry);
    showReadings();
    emit termCounted();
}

// --- Matrices ----------------------------------------------------------------------------------------------------

void TFormEstadistica::fillMatrixRows()
{
    const zelvor::RunSnapshot& run = *m_snapshot;
    std::vector<MatrixTableModel::Row> rows;
    rows.reserve(run.matrices.size());
    for (size_t i = 0; i < run.matrices.size(); ++i) {
        // matrixHits is indexed with the same i as matrices, so the snapshot must hold at least as
        // many hits as matrices.
        const zelvor::Hit& found = run.matrixHits[i];
        MatrixTableModel::Row row;
        // Matrix numbers are shown counting from 1.
        row.hitNumber = run.matrices[i] + 1;
        row.position = found.start;
        row.location = Cp1252Text::toQt(zelvor::locationText(*run.strand, found.start, true));
        rows.push_back(std::move(row));
    }
    m_matrices->setRows(std::move(rows));
    m_c.TMatrices->sortByColumn(MatrixTableModel::Number, Qt::AscendingOrder);
    QHeaderView* header = m_c.TMatrices->horizontalHeader();
    // One width for each of the model's columns, in column order.
    const int widths[] = {34, 40, 114, 70, 76, 68};
    for (int column = 0; column < MatrixTableModel::ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
}

void TFormEstadistica::startScoring()
{
    const size_t matrices = m_snapshot->matrices.size();
    // With no secondaries no worker is started, so scoringDone never runs and the rows keep no
    // scores.
    if (m_snapshot->secondaries.empty()) {
        m_c.PMatrices->setText(
            QStringLiteral("%1 matrices.  Sin términos secundarios (m = 0): no hay puntuación.").arg(matrices));
        return;
    }
    m_c.PMatrices->setText(QStringLiteral("Puntuando %1 matrices ...").arg(matrices));
    auto scores = std::make_shared<std::vector<zelvor::ProximityResult>>();
    m_scores = scores;
    m_scoreWorker->start([run = m_snapshot, scores](zelvor::SearchProgress*) {
        *scores = zelvor::proximityScorer(*run).scoreAll(zelvor::matrixTexts(*run));
    });
}

void TFormEstadistica::scoringDone()
{
    if (m_scoreWorker->failed()) {
        showError(kOutOfMemory);
        return;
    }
    // A cancelled scoring leaves the vector short of one result per row, which marks the window as
    // closing.
    if (m_scores->size() != m_matrices->rows().size())
        return; // cancelled: the window is closing
    // H is passed as at least 1 even when the run recorded no hits.
    const long long hits = std::max<long long>(1, m_snapshot->hits);
    std::vector<std::optional<zelvor::MatrixProximity>> scores;
    scores.reserve(m_scores->size());
    for (const zelvor::ProximityResult& scored : *m_scores)
        scores.push_back(scored.status == zelvor::ProximityStatus::Scored ? std::optional(scored.proximity)
                                                                          : std::nullopt);
    m_matrices->setScores(scores, hits);
    // With the best score on top, the selected row 0 is the matrix that controlTrial picks up by
    // default.
    m_c.TMatrices->sortByColumn(MatrixTableModel::Score, Qt::DescendingOrder);
    m_c.TMatrices->selectRow(0);
    m_c.PMatrices->setText(QStringLiteral("%1 matrices, elegidas entre H = %2 coincidencias.  Doble click: ver una.")
                               .arg(m_matrices->rowCount())
                               .arg(hits));
    emit matricesScored();
}

int TFormEstadistica::matrixOnRow(int row) const
{
    // Maps a row of the sorted view to the matrix's index in the model's list, whatever the
    // current sort.
    return m_sortedMatrices->index(row, 0).data(MatrixTableModel::ListIndexRole).toInt();
}

void TFormEstadistica::TMatricesDblClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The list index comes from the role, not from the row, so a sorted view still opens the right
    // matrix.
    const int list = index.data(MatrixTableModel::ListIndexRole).toInt();
    const MatrixTableModel::Row& row = m_matrices->rows().at(static_cast<size_t>(list));
    // Only a scored matrix leaves a trial. The entry is built by the lambda handed to record
    // rather than here.
    if (row.proximity) {
        m_ledger.record([run = m_snapshot, list, proximity = *row.proximity] {
            return zelvor::matrixEntry(*run, static_cast<size_t>(list), proximity);
        });
    }
    if (openMatrix)
        openMatrix(list);
}

// --- Registro de pruebas -----------------------------------------------------------------------------------------

void TFormEstadistica::showLedger(const zelvor::LedgerHistory& history)
{
    m_history = history;
    // Only the last damaged file is reported. When none is damaged, m_ledgerProblem keeps whatever
    // text it held before.
    if (!history.damaged.empty())
        m_ledgerProblem = StatisticTexts::damagedLedgerText(history.damaged.back(), history.current);
    showFamily();
    emit ledgerShown();
}

void TFormEstadistica::ComboFamiliaChange()
{
    showFamily();
}

void TFormEstadistica::showFamily()
{
    // Index 0 is this run of the program; any other choice takes the whole ledger as the family.
    const bool session = m_c.ComboFamilia->currentIndex() == 0;
    zelvor::TrialFamily family =
        zelvor::trialFamily(m_history.entries, session ? std::optional(TrialLedger::sessionId()) : std::nullopt);
    const long long size = static_cast<long long>(family.members.size());
    // -1 means no member of the family has too few control runs; otherwise the count is the
    // smallest R among those that do.
    long long fewest = -1;
    for (size_t member : family.tooFewRuns) {
        const long long runs = m_history.entries[member].controlRuns.value_or(0);
        fewest = fewest < 0 ? runs : std::min(fewest, runs);
    }
    // The family moves into the row model, and showReadings reads it back from there.
    m_ledgerRows->setFamily(m_history.entries, std::move(family));
    m_c.TRegistro->setColumnHidden(LedgerTableModel::Bonferroni, !m_c.CBonferroni->isChecked());
    m_c.TRegistro->setColumnHidden(LedgerTableModel::BenjaminiYekutieli, !m_c.CYekutieli->isChecked());
    m_c.TRegistro->scrollToBottom();
    if (fewest >= 0)
        m_c.PAvisoControles->setText(
            QStringLiteral("Aviso: con %1 pruebas en la familia, un p de Monte Carlo de R = %2 controles no baja de "
                           "1/(R + 1) y no puede superar el ajuste al 0,05: harían falta R = %3 o más.")
                .arg(size)
                .arg(fewest)
                .arg(20 * size - 1));
    else
        m_c.PAvisoControles->clear();
    m_c.PAvisoRegistro->setText(m_ledgerProblem);
    // The file is named by the strand's digest: its start tells it apart, the hint gives the whole path.
    const QString file = StatisticTexts::pathText(m_history.current.filename());
    // Shows the name's first 12 characters and everything from its last dot. A name with no dot
    // gets -1 from lastIndexOf, so right() returns the whole name.
    m_c.PRegistro->setText(QStringLiteral("Registro %1...%2:  %3 pruebas en total")
                               .arg(file.left(12), file.right(file.size() - file.lastIndexOf('.')))
                               .arg(m_history.entries.size()));
    m_c.PRegistro->setToolTip(StatisticTexts::pathText(m_history.current));
    showReadings();
}

namespace {

// The adjusted p of the trial keyed `trial` (trialKey) in the family shown, once the ledger holds it.
std::optional<StatisticReadings::Adjusted> adjustedIn(const zelvor::TrialFamily& family,
                                                      const std::vector<zelvor::LedgerEntry>& entries,
                                                      const std::string& trial, bool session)
{
    // An empty key means the trial has not been counted or recorded yet, so there is nothing to
    // look up.
    if (trial.empty())
        return std::nullopt;
    for (size_t i = 0; i < family.members.size(); ++i) {
        // A linear search by trial key. holm is indexed in step with members, so the match's
        // position gives its adjusted p.
        if (zelvor::trialKey(entries[family.members[i]]) == trial)
            return StatisticReadings::Adjusted{family.holm[i], static_cast<long long>(family.members.size()), session};
    }
    return std::nullopt;
}

} // namespace

// The figures read out in plain words, with their adjusted p once the ledger holds their trials.
void TFormEstadistica::showReadings()
{
    const zelvor::TrialFamily& family = m_ledgerRows->family();
    const bool session = m_c.ComboFamilia->currentIndex() == 0;
    const QLocale locale = shownLocale();
    // The term reading waits for both the figures and their key. Without an adjusted p it is shown
    // unadjusted.
    if (m_term && !m_termTrial.empty())
        m_c.PLecturaTermino->setText(
            StatisticReadings::term(*m_term, adjustedIn(family, m_history.entries, m_termTrial, session), locale));
    // A control reading needs a run that finished with a p and a recorded entry. m_control is set
    // whenever m_controlResult is.
    if (!m_controlResult || !m_controlResult->p || m_controlTrial.empty())
        return;
    const ControlOutcome& outcome = *m_control;
    StatisticReadings::ControlRun run;
    run.values = m_controlResult->values;
    run.realValue = outcome.result.realValue;
    run.p = *m_controlResult->p;
    run.count = outcome.trial.measure == zelvor::ControlMeasure::TermCount;
    run.hits = m_snapshot->hits;
    QString text =
        StatisticReadings::control(run, adjustedIn(family, m_history.entries, m_controlTrial, session), locale);
    // Appended when the ledger answered that this run of the program had already recorded the same
    // control run.
    if (m_controlRepeated)
        text += StatisticReadings::repeatedControl();
    m_c.PLecturaControl->setText(text);
}

void TFormEstadistica::showLedgerProblem(const QString& text)
{
    // Kept so that later reloads, which rebuild the family, still show the problem.
    m_ledgerProblem = text;
    showFamily();
}

// --- Textos de control -------------------------------------------------------------------------------------------

void TFormEstadistica::selectMeasures()
{
    if (!m_snapshot->secondaries.empty())
        return;
    // Without secondary terms there is no score to take the best of.
    auto* items = qobject_cast<QStandardItemModel*>(m_c.ComboEstadistico->model());
    // The combo's rows follow ControlMeasure's order, so the enum value is the item's row. A model
    // of another type leaves every measure enabled.
    if (items)
        items->item(static_cast<int>(zelvor::ControlMeasure::BestOfH))->setEnabled(false);
}

void TFormEstadistica::newSeed()
{
    // A fresh 64-bit seed, as text, so the user can read it, copy it or replace it.
    m_c.ESemilla->setText(QString::number(QRandomGenerator::global()->generate64()));
}

void TFormEstadistica::BSemillaClick()
{
    newSeed();
}

// A value typed into a box counts even when the user went on without Enter or leaving the box: every box is read
// from its text, and a text out of range stops the run with the box's range.
bool TFormEstadistica::commitTypedValues()
{
    // Both spin boxes are re-read from their typed text. Any out-of-range text stops the run with
    // a message naming the box.
    const QString error =
        WindowPanels::commitTypedNumbers({{m_c.ESaltoMinimo, QStringLiteral("El salto mínimo d mín. tiene")},
                                          {m_c.ERepeticiones, QStringLiteral("Las repeticiones R tienen")}},
                                         shownLocale());
    if (!error.isEmpty())
        showError(error);
    return error.isEmpty();
}

std::optional<zelvor::ControlTrial> TFormEstadistica::controlTrial()
{
    bool valid = false;
    const qulonglong seed = m_c.ESemilla->text().toULongLong(&valid);
    // The field must parse as an unsigned 64-bit integer, the same range that newSeed writes.
    if (!valid) {
        showError(QStringLiteral("La semilla tiene que ser un número entero de 0 a 18446744073709551615."));
        m_c.ESemilla->setFocus();
        return std::nullopt;
    }
    zelvor::ControlTrial trial;
    // Both combos are listed in the order of their enums, so the current index casts straight to
    // the value.
    trial.measure = static_cast<zelvor::ControlMeasure>(m_c.ComboEstadistico->currentIndex());
    trial.minSkip = m_c.ESaltoMinimo->value();
    trial.control = static_cast<zelvor::ControlKind>(m_c.ComboControl->currentIndex());
    trial.runs = m_c.ERepeticiones->value();
    trial.seed = seed;
    const QModelIndexList selected = m_c.TMatrices->selectionModel()->selectedRows();
    // The matrix is taken from the selected row through the list-index role, so the sort order
    // does not matter. With no selection, trial.matrix stays unset.
    if (!selected.isEmpty())
        trial.matrix = static_cast<size_t>(selected.front().data(MatrixTableModel::ListIndexRole).toInt());
    return trial;
}

void TFormEstadistica::BIniciarClick()
{
    // A second start while one runs is ignored, and so is a start when a typed value fails.
    if (m_controlWorker->isRunning() || !commitTypedValues())
        return;
    std::optional<zelvor::ControlTrial> trial = controlTrial();
    if (!trial)
        return;
    auto outcome = std::make_shared<ControlOutcome>();
    outcome->trial = *trial;
    m_control = outcome;
    // These are cleared so that showReadings shows no control reading until this run's result and
    // key exist.
    m_controlResult.reset();
    m_controlTrial.clear();
    m_controlRepeated = false;
    m_c.PControlP->clear();
    m_c.PControlB->clear();
    m_c.PControlUsado->clear();
    m_c.PLecturaControl->clear();
    m_c.Histograma->clearValues();
    // The bar's maximum is R. showControlProgress ignores reports with any other maximum, such as
    // the real strand's own count.
    m_c.ProgressControl->setRange(0, trial->runs);
    m_c.ProgressControl->setValue(0);
    setControlRunning(true);
    m_controlClock.start();
    // The folder goes through QFileInfo, the reverse of what pathText does, so the path keeps the
    // system's own spelling.
    const std::filesystem::path programFolder = QFileInfo(m_programFolder).filesystemFilePath();
    m_controlWorker->start(
        [trials = m_trials, run = m_snapshot, programFolder, outcome](zelvor::SearchProgress* progress) {
            outcome->result = zelvor::runControlTrial(*trials, *run, outcome->trial, programFolder, progress);
        });
}

void TFormEstadistica::BCancelarClick()
{
    if (!m_controlWorker->isRunning())
        return;
    // The disabled button also stops showControlProgress from overwriting "Cancelando ..." with a
    // rate.
    m_controlWorker->cancel();
    m_c.BCancelar->setEnabled(false);
    m_c.PRitmo->setText(QStringLiteral("Cancelando ..."));
}

// The runner counts the runs settled against R; before them the real strand's own count reports in other units.
void TFormEstadistica::showControlProgress(int position, int maximum)
{
    if (!m_controlWorker->isRunning() || maximum != m_c.ProgressControl->maximum() || !m_c.BCancelar->isEnabled())
        return;
    m_c.ProgressControl->setValue(std::clamp(position, 0, maximum));
    const qint64 elapsed = m_controlClock.elapsed();
    // Runs per minute from the elapsed milliseconds: 300 runs after 12,000 ms gives 300 × 60,000 /
    // 12,000 = 1,500.
    if (position > 0 && elapsed > 0)
        m_c.PRitmo->setText(
            QStringLiteral("%1 por minuto")
                .arg(LocaleTexts::groupedNumber(qRound64(position * 60000.0 / elapsed), shownLocale())));
}

void TFormEstadistica::setControlRunning(bool running)
{
    m_c.BIniciar->setEnabled(!running);
    m_c.BCancelar->setEnabled(running);
    // The run's settings are locked while it runs. d_min stays free because the trial has already
    // copied it.
    for (QWidget* setting : std::initializer_list<QWidget*>{m_c.ComboControl, m_c.ERepeticiones, m_c.ESemilla,
                                                            m_c.BSemilla, m_c.ComboEstadistico})
        setting->setEnabled(!running);
    if (running)
        m_c.PRitmo->setText(QStringLiteral("Preparando ..."));
}

void TFormEstadistica::controlDone()
{
    setControlRunning(false);
    const zelvor::ControlTrialResult& outcome = m_control->result;
    m_c.ProgressControl->setValue(0);
    const bool ran = outcome.status == zelvor::ControlTrialStatus::Ran;
    // A cancelled run is not an error. Any other status except Ran shows the runner's message,
    // which is read as Windows-1252.
    if (m_controlWorker->failed() || (!ran && outcome.status != zelvor::ControlTrialStatus::Cancelled)) {
        m_c.PRitmo->clear();
        showError(m_controlWorker->failed() ? kOutOfMemory : Cp1252Text::toQt(outcome.message));
        emit controlFinished();
        return;
    }
    // Results are kept only from a run that finished. A cancelled run leaves m_controlResult
    // empty, so no reading appears.
    if (ran)
        m_controlResult = outcome.runs;
    // With no entry nothing reaches the ledger. failedRun counts from 0 and is shown counting from
    // 1.
    if (!outcome.entry) {
        m_c.PRitmo->clear();
        m_c.PControlB->setText(
            ran && outcome.runs.status == zelvor::ControlRunStatus::StatisticFailed
                ? QStringLiteral("El estadístico falló en el control %1.").arg(outcome.runs.failedRun + 1)
                : QStringLiteral("Cancelado: no queda nada en el registro."));
        emit controlFinished();
        return;
    }
    showControlResult();
    // The key is set before recording, so this reading shows the plain p at once and the adjusted
    // p after the ledger reloads.
    m_controlTrial = zelvor::trialKey(*outcome.entry);
    showReadings();
    // The ledger answers on its own time, perhaps after this window has closed.
    m_ledger.record(*outcome.entry, [window = QPointer<TFormEstadistica>(this)](TrialLedger::Recording recording) {
        if (!window)
            return;
        window->m_controlRepeated = recording == TrialLedger::Recording::Repeated;
        window->showReadings();
    });
    emit controlFinished();
}

// The run's p, how many controls reached the real value, and what the run was: control, R, seed and term.
void TFormEstadistica::showControlResult()
{
    const ControlOutcome& outcome = *m_control;
    const zelvor::ControlRunResult& result = outcome.result.runs;
    const QLocale locale = shownLocale();
    const zelvor::ControlTrial& trial = outcome.trial;
    const double realValue = outcome.result.realValue;
    const bool count = trial.measure == zelvor::ControlMeasure::TermCount;
    const QString real =
        count ? StatisticTexts::count(std::llround(realValue), locale) : StatisticTexts::decimal(realValue, 2, locale);
    m_c.PControlP->setText(StatisticTexts::probability(*result.p, locale));
    m_c.PControlB->setText(QStringLiteral("%1 de %2 controles llegan al valor real, %3")
                               .arg(result.atLeast)
                               .arg(result.values.size())
                               .arg(real));
    const zelvor::LedgerEntry& entry = *outcome.result.entry;
    QString used =
        QStringLiteral("%1, R = %2, semilla %3, %4 %5")
            .arg(QString::fromLatin1(zelvor::controlName(trial.control)))
            .arg(trial.runs)
            .arg(trial.seed)
            .arg(entry.terms.size() > 1 ? QStringLiteral("términos") : QStringLiteral("término"),
                 StatisticTexts::termTexts(entry, m_snapshot->strand->alphabet()).join(QStringLiteral(", ")));
    // A count names its d_min, while a best-of-H run names its matrix, shown as 0 when the entry
    // holds none.
    used += count ? QStringLiteral(", d mín. %1").arg(trial.minSkip)
                  : QStringLiteral(", matriz Mtz..%1").arg(entry.matrix.value_or(0));
    m_c.PControlUsado->setText(used);
    m_c.PControlUsado->setToolTip(used);
    // The histogram shows every control's value, with the real value marked as the caption tells.
    m_c.Histograma->showValues(result.values, realValue,
                               count ? QStringLiteral("X en los textos de control (rojo: el texto real)")
                                     : QStringLiteral("Mejor puntuación en los textos de control (rojo: la real)"));
}
