/*
 * Runs the word-pair experiment from a dialog. A pairs file is read into a shared, immutable list.
 * Iniciar commits the typed boxes, reads the settings and hands shared pointers to the letter
 * index, list and progress counters to a background worker. A polling slot reads the progress
 * counters, and runDone turns the worker's outcome into the table, P1..P4 with ranks, and the
 * histogram. The shown result is kept with the list it was computed on (m_shownList) and its
 * settings (m_used), so later boxes or lists never mix into what is shown or exported.
 */
#include "TFormExperimento.h"

#include "controls/BackgroundWorker.h"
#include "controls/Colours.h"
#include "controls/ControlChart.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/WindowPanels.h"
#include "controls/WindowPlacement.h"
#include "files/ExportTable.h"
#include "platform/FileReplace.h"
#include "wrr/WrrJson.h"
#include "wrrwindow/ExperimentTable.h"
#include "wrrwindow/ExperimentTexts.h"
#include "wrrwindow/PairTableModel.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <climits>

namespace {

const QString kCaption = QStringLiteral(" Zelvor.     Experimento de pares.");
const QString kErrorCaption = QStringLiteral("Zelvor.   Error.");
// How often the computation's progress is shown.
constexpr int kPollMilliseconds = 100;
const QString kOutOfMemory = QStringLiteral("No hay memoria suficiente para terminar el cálculo.");
// The most notices an error box lists; the window's list shows them all once a file loads.
constexpr size_t kNoticesInError = 8;

// The export dialog's file types, in its order.
const QString kCsvFilter = QStringLiteral("Tabla de pares (*.csv)");
const QString kSpanishCsvFilter = QStringLiteral("Tabla de pares, hoja de cálculo en español (*.csv)");
const QString kJsonFilter = QStringLiteral("Experimento completo (*.json)");

QLocale shownLocale()
{
    return LocaleTexts::displayLocale();
}

// The path a file name of the dialogs names, as the system spells it (see FileCommands).
std::filesystem::path localPath(const QString& file)
{
    // Converts through QFileInfo to the std::filesystem::path that readPairList and
    // writeFileSafely take.
    return QFileInfo(file).filesystemFilePath();
}

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString formulaName(zelvor::wrr::SkipLimitFormula formula)
{
    return formula == zelvor::wrr::SkipLimitFormula::Printed ? QStringLiteral("impresa") : QStringLiteral("original");
}

} // namespace

// What a run left, written by the worker and read once it is done.
struct TFormExperimento::RunOutcome
{
    // Left empty when the worker ends without assigning it; runDone treats that like a worker
    // failure.
    std::optional<zelvor::wrr::ExperimentResult> result;
};

// The letter index is built once here and shared by pointer with every run, so a run never
// rebuilds it.
TFormExperimento::TFormExperimento(const zelvor::Text& text, QWidget* parent)
    : QDialog(parent), m_strand(std::make_shared<const zelvor::wrr::LetterIndex>(text.letters)),
      m_alphabet(text.alphabet), m_files(this), m_worker(new BackgroundWorker(kPollMilliseconds, this)),
      m_pairs(new PairTableModel(this))
{
    setObjectName("FormExperimento");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFonts::msSansSerif());
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Colours::kSilver);
    setPalette(silver);
    setAutoFillBackground(true);
    m_c = buildExperimentoControls(this);
    resize(1000, 740);
    // The proxy sorts by SortRole, so the figure columns order by their numbers; it is parented to
    // the table view and goes with it.
    m_sortedPairs = new QSortFilterProxyModel(m_c.TPares);
    m_sortedPairs->setSourceModel(m_pairs);
    m_sortedPairs->setSortRole(PairTableModel::SortRole);
    m_c.TPares->setModel(m_sortedPairs);

    // The default error box uses plain text, so file names and reasons show literally.
    showError = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, kErrorCaption, text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };

    connect(m_c.BCargar, &QPushButton::clicked, this, &TFormExperimento::BCargarClick);
    connect(m_c.BIniciar, &QPushButton::clicked, this, &TFormExperimento::BIniciarClick);
    connect(m_c.BCancelar, &QPushButton::clicked, this, &TFormExperimento::BCancelarClick);
    connect(m_c.BSemilla, &QPushButton::clicked, this, &TFormExperimento::BSemillaClick);
    connect(m_c.BExportar, &QPushButton::clicked, this, &TFormExperimento::BExportarClick);
    connect(m_c.BAyuda, &QPushButton::clicked, this, &TFormExperimento::BAyudaClick);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormExperimento::BSalirClick);
    connect(m_c.ComboHistograma, &QComboBox::activated, this, &TFormExperimento::ComboHistogramaChange);
    connect(m_worker, &BackgroundWorker::progressed, this, &TFormExperimento::showProgress);
    connect(m_worker, &BackgroundWorker::finished, this, &TFormExperimento::runDone);

    // The order matters: showText needs the controls that buildExperimentoControls made, and
    // clearResult reads the still-empty m_list to ask for a list.
    showText(text);
    newSeed();
    clearResult();
    centreOnScreen(this);
}

TFormExperimento::~TFormExperimento()
{
    // Both the computation's own flag and the worker are told to stop, and wait() blocks until the
    // thread ends, so no run is left going when the window is destroyed.
    if (m_progress)
        m_progress->cancel.store(true);
    m_worker->cancel();
    m_worker->wait();
}

// Runs the same stop-and-wait as the destructor before the dialog closes.
void TFormExperimento::done(int result)
{
    if (m_progress)
        m_progress->cancel.store(true);
    m_worker->cancel();
    m_worker->wait();
    QDialog::done(result);
}

bool TFormExperimento::isRunning() const
{
    return m_worker->isRunning();
}

int TFormExperimento::pairOnRow(int row) const
{
    // Maps a view row through the proxy to column 0 and reads PairRole, the source row, which is
    // the pair's index in the shown result.
    return m_sortedPairs->index(row, 0).data(PairTableModel::PairRole).toInt();
}

void TFormExperimento::BSalirClick()
{
    reject();
}

void TFormExperimento::BAyudaClick()
{
    if (openGuide)
        openGuide();
}

void TFormExperimento::showText(const zelvor::Text& text)
{
    // An unnamed text still gets a label; the letter count comes from the letter index built in
    // the constructor.
    const QString name =
        text.about.name.empty() ? QStringLiteral("Texto sin nombre") : QString::fromStdString(text.about.name);
    const QString shown =
        QStringLiteral("%1:  %2 letras").arg(name, ExperimentTexts::count(m_strand->length(), shownLocale()));
    m_c.PTexto->setText(shown);
    m_c.PTexto->setToolTip(shown);
}

// --- The list ----------------------------------------------------------------------------------------------------

void TFormExperimento::BCargarClick()
{
    // No new list while a run goes on, even when the call does not come from the disabled button.
    if (isRunning())
        return;
    const QString file = m_files.chooseOpenFile({QStringLiteral(" Zelvor.  Abrir fichero  ( Lista de pares )."),
                                                 QStringLiteral("Listas de pares (*.tsv *.txt);;Todos (*)"),
                                                 QStringLiteral("tsv"),
                                                 {}});
    if (!file.isEmpty())
        loadList(file);
}

bool TFormExperimento::loadList(const QString& file)
{
    if (isRunning())
        return false;
    zelvor::wrr::PairListResult read = zelvor::wrr::readPairList(localPath(file), m_alphabet);
    if (read.status != zelvor::wrr::PairListStatus::Ok) {
        QString text = QStringLiteral("No se puede cargar la lista de pares %1\n%2").arg(file, fromUtf8(read.message));
        // At most kNoticesInError notices are listed; for example, 11 notices list the first 8 and
        // end with (y 3 avisos más).
        for (size_t i = 0; i < std::min(read.notices.size(), kNoticesInError); ++i)
            text += "\n" + fromUtf8(read.notices[i].message);
        if (read.notices.size() > kNoticesInError)
            text += QStringLiteral("\n(y %1 avisos más)").arg(read.notices.size() - kNoticesInError);
        showError(text);
        return false;
    }
    // Shared and immutable: the next run and the shown result each hold their own pointer to this
    // list.
    m_list = std::make_shared<const zelvor::wrr::PairList>(std::move(read.list));
    showList(file, read);
    // Any shown result belonged to the previous list, so it is cleared before Iniciar is enabled
    // for the new one.
    clearResult();
    m_c.BIniciar->setEnabled(true);
    return true;
}

void TFormExperimento::showList(const QString& file, const zelvor::wrr::PairListResult& read)
{
    m_c.PLista->setText(QFileInfo(file).fileName());
    m_c.PLista->setToolTip(file);
    long long names = 0;
    long long dates = 0;
    long long pairs = 0;
    for (const zelvor::wrr::ListedPerson& person : m_list->persons) {
        names += static_cast<long long>(person.names.size());
        dates += static_cast<long long>(person.dates.size());
        // Every name of a person pairs with every date of the same person: 2 names and 3 dates
        // give 6 pairs, and persons are never crossed.
        pairs += static_cast<long long>(person.names.size() * person.dates.size());
    }
    const QLocale locale = shownLocale();
    QString summary = QStringLiteral("%1 personas, %2 nombres y %3 fechas: %4 pares")
                          .arg(ExperimentTexts::count(static_cast<long long>(m_list->persons.size()), locale),
                               ExperimentTexts::count(names, locale), ExperimentTexts::count(dates, locale),
                               ExperimentTexts::count(pairs, locale));
    // Left-out entries are counted here and listed in full below, unlike the error box, which caps
    // them.
    if (!read.notices.empty())
        summary += QStringLiteral(";  %1 fuera (abajo)")
                       .arg(ExperimentTexts::count(static_cast<long long>(read.notices.size()), locale));
    m_c.PResumenLista->setText(summary);
    m_c.ListAvisos->clear();
    for (const zelvor::wrr::PairListNotice& notice : read.notices)
        m_c.ListAvisos->addItem(fromUtf8(notice.message));
}

// --- The run -----------------------------------------------------------------------------------------------------

void TFormExperimento::newSeed()
{
    // A fresh 64-bit seed from Qt's global generator, written in decimal so settings() can parse
    // it back exactly.
    m_c.ESemilla->setText(QString::number(QRandomGenerator::global()->generate64()));
}

void TFormExperimento::BSemillaClick()
{
    newSeed();
}

// A value typed into a box counts even when the user went on without Enter or leaving the box: every box is read
// from its text, and a text out of range stops the run with the box's range.
bool TFormExperimento::commitTypedValues()
{
    const QString error =
        WindowPanels::commitTypedNumbers({{m_c.EPermutaciones, QStringLiteral("Las permutaciones R tienen")},
                                          {m_c.EHilos, QStringLiteral("Los hilos tienen")}},
                                         shownLocale());
    if (!error.isEmpty())
        showError(error);
    return error.isEmpty();
}

std::optional<zelvor::wrr::ExperimentSettings> TFormExperimento::settings()
{
    bool valid = false;
    // Anything that is not a whole number in the unsigned 64-bit range fails here, and focus
    // returns to the box.
    const qulonglong seed = m_c.ESemilla->text().toULongLong(&valid);
    if (!valid) {
        showError(QStringLiteral("La semilla tiene que ser un número entero de 0 a 18446744073709551615."));
        m_c.ESemilla->setFocus();
        return std::nullopt;
    }
    zelvor::wrr::ExperimentSettings chosen;
    // Index 0 is the printed formula; any other index means the original one.
    chosen.formula = m_c.ComboFormula->currentIndex() == 0 ? zelvor::wrr::SkipLimitFormula::Printed
                                                           : zelvor::wrr::SkipLimitFormula::Original;
    chosen.permutations = m_c.EPermutaciones->value();
    chosen.seed = seed;
    chosen.threads = m_c.EHilos->value();
    // Keeping every permutation's P1..P4 is what lets the histogram draw them afterwards.
    chosen.keepPermutationValues = true;
    return chosen;
}

void TFormExperimento::BIniciarClick()
{
    // commitTypedValues runs before settings(), so the spin boxes' value() reflects what was
    // typed; if it fails, it has already shown its own error.
    if (isRunning() || !m_list || !commitTypedValues())
        return;
    const std::optional<zelvor::wrr::ExperimentSettings> chosen = settings();
    if (!chosen)
        return;
    // Clearing first means a run that ends with no pairs leaves nothing from the previous run on
    // screen.
    clearResult();
    // m_runSettings and m_shownList record what this run used; runDone copies the settings into
    // m_used only when a result is shown.
    m_runSettings = *chosen;
    m_shownList = m_list;
    m_progress = std::make_shared<zelvor::wrr::WrrProgress>();
    // The outcome is shared with the worker, which fills it on its thread; the window reads it
    // only in runDone, after the worker signals finished.
    auto outcome = std::make_shared<RunOutcome>();
    m_outcome = outcome;
    setRunning(true);
    m_clock.start();
    // The lambda captures its own shared pointers, so the letter index, list and progress stay
    // alive for the thread whatever the window's members later hold.
    m_worker->start([strand = m_strand, list = m_list, settings = *chosen, progress = m_progress,
                     outcome](zelvor::SearchProgress*) {
        outcome->result = zelvor::wrr::runExperiment(*strand, *list, settings, progress.get());
    });
}

// The computation polls its own cancel flag between small pieces of work.
void TFormExperimento::BCancelarClick()
{
    if (!isRunning())
        return;
    // Disabling Cancelar also tells showProgress to stop overwriting the Cancelando text while the
    // computation winds down.
    m_progress->cancel.store(true);
    m_worker->cancel();
    m_c.BCancelar->setEnabled(false);
    m_c.PEtapa->setText(QStringLiteral("Cancelando ..."));
}

void TFormExperimento::showProgress()
{
    if (!isRunning() || !m_c.BCancelar->isEnabled())
        return;
    const long long total = m_progress->total.load(std::memory_order_relaxed);
    // A total of zero or less means the stage has not set its count yet, so the bar keeps its
    // previous state.
    if (total <= 0)
        return;
    // The counters are read relaxed and one at a time, so done is clamped into 0..total; for
    // example, done 105 of total 100 shows as 100.
    const long long done = std::clamp(m_progress->done.load(std::memory_order_relaxed), 0LL, total);
    const zelvor::wrr::WrrStage stage = m_progress->stage.load(std::memory_order_relaxed);
    // Every stage counts fewer units than an int holds: words, pairs of words, at most a million permutations.
    const int maximum = static_cast<int>(std::min<long long>(total, INT_MAX));
    // The range is reset only when the stage's total changes, not on every poll.
    if (m_c.ProgressExperimento->maximum() != maximum)
        m_c.ProgressExperimento->setRange(0, maximum);
    m_c.ProgressExperimento->setValue(static_cast<int>(std::min<long long>(done, maximum)));
    m_c.PEtapa->setText(ExperimentTexts::stage(stage, done, total, shownLocale()));
}

void TFormExperimento::setRunning(bool running)
{
    // Iniciar needs both an idle run and a loaded list; the settings controls are frozen during a
    // run, so they match what is running.
    m_c.BIniciar->setEnabled(!running && m_list);
    m_c.BCancelar->setEnabled(running);
    for (QWidget* setting : std::initializer_list<QWidget*>{m_c.BCargar, m_c.EPermutaciones, m_c.ESemilla, m_c.BSemilla,
                                                            m_c.EHilos, m_c.ComboFormula})
        setting->setEnabled(!running);
    if (running) {
        // A 0..1 range at 0 shows an empty bar until the first progress poll sets the real total.
        m_c.ProgressExperimento->setRange(0, 1);
        m_c.ProgressExperimento->setValue(0);
        m_c.PEtapa->setText(QStringLiteral("Preparando ..."));
    }
}

void TFormExperimento::runDone()
{
    setRunning(false);
    m_c.ProgressExperimento->setRange(0, 1);
    m_c.ProgressExperimento->setValue(0);
    // A worker that failed or left no result is reported as lack of memory, and nothing from the
    // run is shown.
    if (m_worker->failed() || !m_outcome->result) {
        m_c.PEtapa->clear();
        showError(kOutOfMemory);
        emit experimentFinished();
        return;
    }
    zelvor::wrr::ExperimentResult& result = *m_outcome->result;
    const QLocale locale = shownLocale();
    switch (result.status) {
    case zelvor::wrr::ExperimentStatus::InvalidSettings:
        m_c.PEtapa->clear();
        showError(fromUtf8(result.message));
        break;
    case zelvor::wrr::ExperimentStatus::Cancelled:
        // Cancelled during the permutations, the pairs and P1..P4 are whole; only the ranks are missing.
        m_c.PEtapa->setText(result.pairs.empty()
                                ? QStringLiteral("Cancelado.")
                                : QStringLiteral("Cancelado en las permutaciones: los pares y P1-P4, sin rangos."));
        if (!result.pairs.empty()) {
            // A cancelled run with pairs is shown like a completed one, but showResult keeps
            // export off for it.
            m_used = m_runSettings;
            m_shown = std::move(result);
            showResult();
        }
        break;
    case zelvor::wrr::ExperimentStatus::Completed:
        m_c.PEtapa->setText(
            QStringLiteral("Terminado en %1 s.").arg(locale.toString(m_clock.elapsed() / 1000.0, 'f', 1)));
        m_used = m_runSettings;
        m_shown = std::move(result);
        showResult();
        break;
    }
    // Releases the window's hold on the outcome; experimentFinished is emitted on every path,
    // including failures.
    m_outcome.reset();
    emit experimentFinished();
}

// --- The result --------------------------------------------------------------------------------------------------

void TFormExperimento::clearResult()
{
    m_shown.reset();
    m_pairs->clear();
    // The hint depends on whether a list is loaded, which is why loadList sets m_list before
    // calling this.
    m_c.PPares->setText(m_list ? QStringLiteral("Pulse Iniciar para calcular las distancias de los pares.")
                               : QStringLiteral("Cargue una lista de pares."));
    for (int s = 0; s < 4; ++s) {
        m_c.PValor[s]->clear();
        m_c.PRango[s]->clear();
        m_c.PRelativo[s]->clear();
    }
    m_c.PN->clear();
    m_c.PUsado->clear();
    m_c.Histograma->clearValues();
    m_c.BExportar->setEnabled(false);
}

void TFormExperimento::showResult()
{
    const zelvor::wrr::ExperimentResult& result = *m_shown;
    // The table is built from m_shownList, the list this result was computed on, not whatever
    // m_list holds now.
    m_pairs->setPairs(result, *m_shownList, m_alphabet);
    // Each new result starts in the experiment's pair order, with columns fitted to the new
    // contents.
    m_c.TPares->sortByColumn(PairTableModel::Persona, Qt::AscendingOrder);
    m_c.TPares->resizeColumnsToContents();
    const QLocale locale = shownLocale();
    m_c.PPares->setText(QStringLiteral("%1 pares; c definida en %2.  Pulse un título para ordenar.")
                            .arg(ExperimentTexts::count(static_cast<long long>(result.pairs.size()), locale),
                                 ExperimentTexts::count(result.all.pairs, locale)));
    showStatistics();
    showHistogram();
    m_c.BExportar->setEnabled(result.status == zelvor::wrr::ExperimentStatus::Completed);
}

void TFormExperimento::showStatistics()
{
    const zelvor::wrr::ExperimentResult& result = *m_shown;
    const QLocale locale = shownLocale();
    const std::optional<zelvor::wrr::PermutationOutcome>& test = result.permutations;
    for (int s = 0; s < 4; ++s) {
        m_c.PValor[s]->setText(ExperimentTexts::probability(result.statistics[static_cast<size_t>(s)], locale));
        // Without a permutation test, the rank and relative rank cells stay blank while P1..P4 are
        // still shown.
        m_c.PRango[s]->setText(test ? ExperimentTexts::rank(test->ranks[static_cast<size_t>(s)], locale) : QString());
        m_c.PRelativo[s]->setText(
            test ? ExperimentTexts::probability(test->relativeRanks[static_cast<size_t>(s)], locale) : QString());
    }
    m_c.PN->setText(QStringLiteral("N = %1 pares con c definida;  %2 en el subconjunto (P3, P4).")
                        .arg(ExperimentTexts::count(result.all.pairs, locale),
                             ExperimentTexts::count(result.subset.pairs, locale)));
    const QString formula = QStringLiteral("fórmula de D %1").arg(formulaName(m_used.formula));
    // The seed shown is the one the test reports, not the box's current text, which may have
    // changed since.
    m_c.PUsado->setText(test ? QStringLiteral("R = %1, semilla %2, %3")
                                   .arg(ExperimentTexts::count(test->runs, locale))
                                   .arg(test->seed)
                                   .arg(formula)
                             : QStringLiteral("Sin permutaciones, %1").arg(formula));
    m_c.PUsado->setToolTip(m_c.PUsado->text());
}

void TFormExperimento::ComboHistogramaChange()
{
    showHistogram();
}

void TFormExperimento::showHistogram()
{
    // There is nothing to draw without a permutation test or when no permutation values were kept;
    // only values[0] is checked, for all four.
    if (!m_shown || !m_shown->permutations || m_shown->permutations->values[0].empty()) {
        m_c.Histograma->clearValues();
        return;
    }
    // The combo's index picks the statistic, clamped to 0..3, so an unset index of -1 draws P1.
    const size_t s = static_cast<size_t>(std::clamp(m_c.ComboHistograma->currentIndex(), 0, 3));
    const zelvor::wrr::PermutationOutcome& test = *m_shown->permutations;
    m_c.Histograma->showValues(test.values[s], test.real[s],
                               QStringLiteral("P%1 de las permutaciones (rojo: el emparejamiento real)").arg(s + 1));
}

// --- Export ------------------------------------------------------------------------------------------------------

void TFormExperimento::BExportarClick()
{
    // Only completed runs export; a cancelled result lacks its ranks.
    if (!m_shown || m_shown->status != zelvor::wrr::ExperimentStatus::Completed)
        return;
    const FileCommands::FileDialog dialog{QStringLiteral(" Zelvor   ( Exportar Experimento )."),
                                          QStringList{kCsvFilter, kSpanishCsvFilter, kJsonFilter}.join(";;"),
                                          QStringLiteral("csv"),
                                          {}};
    const FileCommands::ExportChoice choice = m_files.chooseExportFile(dialog);
    if (!choice.file.isEmpty())
        writeExport(choice.file, choice.filter);
}

// The file type chosen says what is written; a name without the type's extension gets it.
bool TFormExperimento::writeExport(const QString& chosen, const QString& filter)
{
    // The chosen filter text decides the format: the JSON filter writes the whole experiment, and
    // either CSV filter writes the pairs table.
    const bool json = filter == kJsonFilter;
    const QString suffix = json ? QStringLiteral("json") : QStringLiteral("csv");
    QString file = chosen;
    // The suffix check ignores case: with a CSV filter, datos gets .csv, datos.CSV stays as it is,
    // and datos.json becomes datos.json.csv.
    if (QFileInfo(file).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        file += "." + suffix;
    std::string bytes;
    if (json) {
        bytes = zelvor::wrr::experimentJson(*m_shown, *m_shownList, m_alphabet) + "\n";
    } else {
        const zelvor::CsvConvention convention =
            filter == kSpanishCsvFilter ? zelvor::CsvConvention::Spanish : zelvor::CsvConvention::Standard;
        bytes = zelvor::csvText(zelvor::wrr::experimentTable(*m_shown, *m_shownList, m_alphabet), convention);
    }
    const zelvor::FileResult written = zelvor::writeFileSafely(localPath(file), bytes);
    // On failure the reason gets its first letter capitalised and is shown with the full file
    // name, and the export reports false.
    if (!written.ok()) {
        QString reason = fromUtf8(written.message);
        if (!reason.isEmpty())
            reason[0] = reason[0].toUpper();
        showError(QStringLiteral("Error al Exportar el Fichero %1\n%2.").arg(file, reason));
        return false;
    }
    return true;
}
