#include "SearchCommands.h"

#include "Cp1252Text.h"
#include "Formats.h"
#include "MainTexts.h"
#include "MatricesFile.h"
#include "Notices.h"
#include "SettingBox.h"
#include "TALed.h"
#include "TermEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kLoadedFile = QStringLiteral("      Fichero ...   ");
const QString kLoadingMatrices = QStringLiteral("Cargando Matrices. ...");

} // namespace

SearchCommands::SearchCommands(zelvor::SearchModel& model, MainControls& controls, CommandStates& states,
                               QWidget* window)
    : QObject(window), m_model(model), m_c(controls), m_states(states), m_window(window), m_view(controls),
      m_entryView(controls)
{
    connect(&m_runner, &SearchRunner::progressed, this, &SearchCommands::showProgress);
    connect(&m_runner, &SearchRunner::finished, this, &SearchCommands::close);
}

bool SearchCommands::acceptsForm()
{
    if (zelvor::trimmed(m_model.searchForm()).size() >= static_cast<size_t>(zelvor::kMinFormLength))
        return true;
    Notices::showError(m_window, MainTexts::kErrorCaption, MainTexts::kFormTooShort);
    m_c.ETeclado->setFocus();
    return false;
}

void SearchCommands::runPrimary(bool notJoined)
{
    if (isRunning() || !acceptsForm())
        return;
    m_primary = true;
    const int length = m_model.strand().length();
    const int maximum = m_model.direction() == zelvor::Direction::Completa ? 2 * length : length;
    openPrimary(notJoined);
    zelvor::SearchModel* model = &m_model;
    startWorker([model, notJoined](zelvor::SearchProgress* progress) { return model->runPrimary(notJoined, progress); },
                maximum);
}

void SearchCommands::runSecondary()
{
    if (isRunning() || !acceptsForm())
        return;
    m_primary = false;
    const zelvor::LineList& searched = m_model.baseState() == 'N' ? m_model.matrices() : m_model.baseMatrices();
    const int maximum = searched.count();
    openSecondary();
    zelvor::SearchModel* model = &m_model;
    startWorker([model](zelvor::SearchProgress* progress) { return model->runSecondary(progress); }, maximum);
}

// What both searches do to the window before they start; the model is not touched from here on.
void SearchCommands::openCommon()
{
    m_entryView.showNormalEntry();
    m_states.apply(RunState::Running, false, false);
    for (QPushButton* erase : m_c.BBorrar)
        erase->setEnabled(false);
    m_c.PDirectas->setText("0");
    m_c.PInversas->setText("0");
    m_c.PNohay->hide();
    m_c.Gauge1->show();
    m_view.showHitCount("0");
    m_view.showResultCount("0");
    m_view.showStatus(MainTexts::kStatusRunning);
    {
        const QSignalBlocker quiet(m_c.ListBuscar);
        m_c.ListBuscar->clear();
    }
    m_c.EFecha->setReadOnly(true);
}

void SearchCommands::openPrimary(bool notJoined)
{
    m_c.LedFichero->setValue(false);
    m_window->setWindowTitle(MainTexts::kCaption);
    m_c.PHebraSN->setText(notJoined ? "No" : "Si");
    const QString typed = m_c.ETeclado->text();
    const QString form = m_c.EHebreo->text();
    for (int k = 1; k <= 10; ++k)
        m_view.clearSlot(k);
    m_c.termSlots[0].legend->setText(typed);
    m_c.termSlots[0].form->setText(form);
    m_c.CBuscarSecun->selectNormal(0);
    openCommon();
    m_c.MBusquedas->clear();
    m_c.PContHistorico->setText("0");
    emit searchStarted(true);
}

void SearchCommands::openSecondary()
{
    m_c.ComboDistancia->selectNormal(zelvor::kDefaultDistanceIndex);
    openCommon();
    emit searchStarted(false);
}

void SearchCommands::startWorker(SearchRunner::Job job, int maximum)
{
    m_c.Gauge1->setRange(0, std::max(maximum, 1));
    m_c.Gauge1->setValue(0);
    m_runner.start(std::move(job));
}

void SearchCommands::showProgress(int position, int maximum, int hits)
{
    if (maximum > 0 && maximum != m_c.Gauge1->maximum())
        m_c.Gauge1->setMaximum(maximum);
    m_c.Gauge1->setValue(std::clamp(position, 0, m_c.Gauge1->maximum()));
    m_view.showHitCount(QString::number(hits));
}

void SearchCommands::cancel()
{
    if (!isRunning())
        return;
    m_runner.cancel();
    m_c.ETeclado->setEnabled(true);
    m_c.ETeclado->setFocus();
}

void SearchCommands::stopForExit()
{
    m_runner.cancel();
    m_runner.waitForWorker();
}

void SearchCommands::close()
{
    emit searchEnded();
    const zelvor::RunReport& report = m_runner.lastReport();
    if (report.capped) {
        m_c.Gauge1->setValue(m_c.Gauge1->maximum());
        Notices::showNotice(m_window, MainTexts::kNoticeCaption, MainTexts::kCapped);
    }
    m_view.showAll(m_model);
    closeGauge(report.found);
    if (m_primary) {
        m_c.CBuscarSecun->selectNormal(static_cast<int>(m_model.rule()));
        m_states.apply(report.found > 0 ? RunState::PrimaryHits : RunState::PrimaryNoHit, false, false);
    } else {
        m_states.apply(RunState::SecondaryDone, false, false);
    }
    if (!m_replayFile.isEmpty())
        closeReplay();
    readyEntry();
    emit searchFinished();
}

// A search with results hides the bar, uncovering the hint to double click a hit; one without leaves it.
void SearchCommands::closeGauge(int found)
{
    m_c.Gauge1->setValue(0);
    m_c.Gauge1->setVisible(found == 0);
}

// The entry ends empty, writable and focused, with the commands the emptied entry allows.
void SearchCommands::readyEntry()
{
    {
        const QSignalBlocker quiet(m_c.EFecha);
        m_c.EFecha->clear();
        m_c.EFecha->setReadOnly(false);
    }
    m_c.ETeclado->setReadOnly(false);
    m_c.ETeclado->setEnabled(true);
    m_c.ETeclado->clear();
    m_entryView.show(m_model);
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
    m_c.ETeclado->setFocus();
}

void SearchCommands::replay(std::vector<std::string> lines, const QString& file)
{
    if (isRunning() || lines.empty())
        return;
    const bool hasPrimary = !zelvor::trimmed(lines.front()).empty();
    const bool hasSecondary = std::any_of(lines.begin() + 1, lines.end(),
                                          [](const std::string& line) { return !zelvor::trimmed(line).empty(); });
    m_primary = !hasSecondary;
    m_replayFile = file;
    m_window->setWindowTitle((hasPrimary ? MainTexts::kCaption : m_window->windowTitle()) + kLoadedFile + file);
    m_c.PAviso->setText(kLoadingMatrices);
    m_c.PAviso->show();
    openCommon();
    if (hasPrimary) {
        m_c.LedFichero->setValue(false);
        m_c.MBusquedas->clear();
        m_c.PContHistorico->setText("0");
    }
    emit searchStarted(hasPrimary);
    zelvor::SearchModel* model = &m_model;
    startWorker(
        [model, lines = std::move(lines)](zelvor::SearchProgress* progress) {
            const zelvor::ReplayReport replayed = zelvor::replayMatricesFile(*model, lines, progress);
            zelvor::RunReport report;
            report.capped = replayed.capped > 0;
            report.cancelled = replayed.cancelled;
            report.found = std::atoi(model->panels().results.c_str());
            return report;
        },
        0);
}

// The settings the replayed records chose stay selected, and the caption names the file.
void SearchCommands::closeReplay()
{
    m_c.ComboTipo->setCurrentIndex(static_cast<int>(m_model.termType()));
    m_c.ComboDistancia->setCurrentIndex(m_model.distanceIndex());
    m_c.ComboBusqueda->setCurrentIndex(static_cast<int>(m_model.direction()));
    for (SettingBox* box : {m_c.ComboTipo, m_c.ComboDistancia, m_c.ComboBusqueda})
        box->applyChoiceColour();
    m_c.PAviso->hide();
    m_c.LedFichero->setValue(true);
    m_window->setWindowTitle(MainTexts::kCaption + kLoadedFile + m_replayFile);
    m_replayFile.clear();
}

void SearchCommands::takeBack(int command)
{
    if (isRunning() || !m_model.takeBackEnabled(command))
        return;
    m_c.PNohay->hide();
    m_c.PEspere->show();
    m_c.PEspere->repaint();
    m_model.takeBack(command);
    m_view.showAll(m_model);
    m_c.PEspere->hide();
    m_states.apply(command == 1 ? RunState::PrimaryHits : RunState::SecondaryDone, m_model.primaryEnabled(),
                   m_model.secondaryEnabled());
    m_c.ETeclado->setFocus();
}
