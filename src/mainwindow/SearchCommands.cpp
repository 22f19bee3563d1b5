#include "SearchCommands.h"

#include "controls/Captions.h"
#include "controls/Cp1252Text.h"
#include "controls/TALed.h"
#include "engine/Formats.h"
#include "mainwindow/MainTexts.h"
#include "mainwindow/Notices.h"
#include "mainwindow/SettingBox.h"
#include "mainwindow/TermEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace {

const QString kLoadedFile = QStringLiteral("      Fichero ...   ");
const QString kLoadingMatrices = QStringLiteral("Cargando Matrices. ...");

} // namespace

SearchCommands::SearchCommands(zelvor::SearchModel& model, MainControls& controls, CommandStates& states,
                               ResultsView& results, EntryView& entry, QWidget* window)
    : QObject(window), m_model(model), m_c(controls), m_states(states), m_results(results), m_entry(entry),
      m_window(window), m_caption(MainTexts::kCaption)
{
    connect(this, &SearchCommands::searchStarted, this, [this] { m_inProgress = true; });
    connect(this, &SearchCommands::searchEnded, this, [this] { m_inProgress = false; });
    connect(&m_runner, &SearchRunner::progressed, this, &SearchCommands::showProgress);
    connect(&m_runner, &SearchRunner::finished, this, &SearchCommands::workerDone);
}

// The model is copied whole before a command changes it: the copy costs little beside a search, and a command
// that runs out of memory half way can then leave everything as it was.
bool SearchCommands::keepBefore()
{
    try {
        m_before.emplace(Before{m_model, m_results.shown(), m_states.state(), m_window->windowTitle(),
                                m_c.LedFichero->value(), m_c.Gauge1->isVisible()});
        return true;
    } catch (const std::exception&) {
        m_before.reset();
        Notices::showError(m_window, Captions::kError, MainTexts::kOutOfMemory);
        return false;
    }
}

// Runs one step of a command; if it throws (running out of memory, above all), everything is put back.
bool SearchCommands::guarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        putBack();
        return false;
    }
}

// The model and the window as they were before the command. A worker still running is stopped first; its
// `finished` then finds no closing step and is ignored.
void SearchCommands::putBack()
{
    m_runner.cancel();
    m_runner.wait();
    m_closeStep = {};
    if (m_before)
        m_model = std::move(m_before->model);
    m_replayFile.clear();
    m_replaySteps.clear();
    m_c.PAviso->hide();
    m_c.PEspere->hide();
    emit searchEnded();
    if (m_before) {
        m_window->setWindowTitle(m_before->title);
        m_c.LedFichero->setValue(m_before->fileLoaded);
        m_c.Gauge1->setValue(0);
        m_c.Gauge1->setVisible(m_before->gaugeShown);
        m_states.apply(m_before->state, m_model.primaryEnabled(), m_model.secondaryEnabled());
        m_results.restore(m_before->shown);
    }
    m_before.reset();
    emit resultsChanged(SettingsView::Colour::Program);
    m_c.EFecha->setReadOnly(false);
    m_c.ETeclado->setReadOnly(false);
    m_c.ETeclado->setEnabled(true);
    emit entryChanged();
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
    Notices::showError(m_window, Captions::kError, MainTexts::kOutOfMemory);
    m_c.ETeclado->setFocus();
    emit searchFailed();
}

bool SearchCommands::acceptsForm()
{
    if (zelvor::trimmed(m_model.searchForm()).size() >= static_cast<size_t>(zelvor::kMinFormLength))
        return true;
    Notices::showError(m_window, Captions::kError, MainTexts::kFormTooShort);
    m_c.ETeclado->setFocus();
    return false;
}

void SearchCommands::runPrimary(bool notJoined)
{
    if (isRunning() || !acceptsForm() || !keepBefore())
        return;
    guarded([&] {
        std::optional<zelvor::PrimaryJob> job = m_model.openPrimary(notJoined);
        if (!job) {
            m_before.reset();
            return;
        }
        m_primary = true;
        m_cancelRequested = false;
        m_c.LedFichero->setValue(false);
        m_window->setWindowTitle(m_caption);
        showOpening();
        emit searchStarted(true);
        startPrimary(std::move(*job));
    });
}

void SearchCommands::runSecondary()
{
    if (isRunning() || !acceptsForm() || !keepBefore())
        return;
    guarded([&] {
        std::optional<zelvor::SecondaryJob> job = m_model.openSecondary();
        if (!job) {
            m_before.reset();
            return;
        }
        m_primary = false;
        m_cancelRequested = false;
        showOpening();
        emit searchStarted(false);
        startSecondary(std::move(*job));
    });
}

// The window as a search starts: the model's opening state, and the commands of a running search.
void SearchCommands::showOpening()
{
    m_results.hideNoHits();
    emit resultsChanged(SettingsView::Colour::Program);
    m_results.showStatus(zelvor::RunStatus::Running);
    m_entry.showNormalEntry();
    m_states.apply(RunState::Running, false, false);
    m_c.Gauge1->show();
    m_c.EFecha->setReadOnly(true);
}

void SearchCommands::startPrimary(zelvor::PrimaryJob job)
{
    const int length = job.strand->length();
    const int maximum = job.direction == zelvor::Direction::Completa ? 2 * length : length;
    auto shared = std::make_shared<const zelvor::PrimaryJob>(std::move(job));
    auto result = std::make_shared<zelvor::PrimaryResult>();
    m_closeStep = [this, shared, result] { return m_model.closePrimary(*shared, *result); };
    startWorker([shared, result](zelvor::SearchProgress* progress) { *result = shared->run(progress); }, maximum);
}

void SearchCommands::startSecondary(zelvor::SecondaryJob job)
{
    const int maximum = job.matrixCount();
    auto shared = std::make_shared<const zelvor::SecondaryJob>(std::move(job));
    auto result = std::make_shared<zelvor::SecondaryResult>();
    m_closeStep = [this, shared, result] { return m_model.closeSecondary(*shared, *result); };
    startWorker([shared, result](zelvor::SearchProgress* progress) { *result = shared->run(progress); }, maximum);
}

void SearchCommands::startWorker(SearchRunner::Job job, int maximum)
{
    m_c.Gauge1->setRange(0, std::max(maximum, 1));
    m_c.Gauge1->setValue(0);
    // A replay shows nothing until its last search closes.
    m_runner.start(std::move(job), m_replayFile.isEmpty());
}

void SearchCommands::showProgress(int position, int maximum, int hits)
{
    if (maximum > 0 && maximum != m_c.Gauge1->maximum())
        m_c.Gauge1->setMaximum(maximum);
    m_c.Gauge1->setValue(std::clamp(position, 0, m_c.Gauge1->maximum()));
    m_results.showHitCount(hits);
    if (m_replayFile.isEmpty())
        guarded([this] { showNewHits(); });
}

// The hits the search made final since the last look join the lists, so that they grow while it runs.
void SearchCommands::showNewHits()
{
    if (!m_model.searchOpen())
        return;
    if (m_primary) {
        const std::vector<zelvor::Hit> hits = m_runner.takeHits();
        if (hits.empty())
            return;
        m_model.takePrimaryHits(hits);
    } else {
        const std::vector<zelvor::MatrixHit> hits = m_runner.takeMatrixHits();
        if (hits.empty())
            return;
        m_model.takeSecondaryHits(hits);
    }
    m_results.showGrowingHits(m_model);
}

void SearchCommands::cancel()
{
    if (!isRunning())
        return;
    m_cancelRequested = true;
    m_runner.cancel();
    m_c.ETeclado->setEnabled(true);
    m_c.ETeclado->setFocus();
}

void SearchCommands::stopForExit()
{
    m_cancelRequested = true;
    m_runner.cancel();
    m_runner.wait();
}

// The worker is done: the model closes the search, and a replay goes on with its next search.
void SearchCommands::workerDone()
{
    if (!m_closeStep)
        return; // a command that was put back
    if (m_runner.failed()) {
        putBack();
        return;
    }
    guarded([this] {
        const zelvor::RunReport report = std::exchange(m_closeStep, {})();
        if (m_replayFile.isEmpty()) {
            close(report);
            return;
        }
        m_replayCapped = m_replayCapped || report.capped;
        if (!report.cancelled && !m_cancelRequested && startNextReplayStep())
            return;
        zelvor::RunReport replayed = report;
        replayed.capped = m_replayCapped;
        replayed.found = m_model.counts().results;
        close(replayed);
    });
}

void SearchCommands::close(const zelvor::RunReport& report)
{
    m_before.reset();
    m_lastReport = report;
    emit searchEnded();
    if (report.capped) {
        m_c.Gauge1->setValue(m_c.Gauge1->maximum());
        Notices::showNotice(m_window, Captions::kNotice, MainTexts::kCapped);
    }
    m_results.showClosed(report.found);
    emit resultsChanged(m_replayFile.isEmpty() ? SettingsView::Colour::Program : SettingsView::Colour::Choice);
    closeGauge(report.found);
    if (m_primary)
        m_states.apply(report.found > 0 ? RunState::PrimaryHits : RunState::PrimaryNoHit, false, false);
    else
        m_states.apply(RunState::SecondaryDone, false, false);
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
    emit entryChanged();
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
    m_c.ETeclado->setFocus();
}

void SearchCommands::replay(std::vector<zelvor::ReplayStep> steps, const QString& file)
{
    if (isRunning() || steps.empty() || !keepBefore())
        return;
    guarded([&] { startReplay(std::move(steps), file); });
}

void SearchCommands::startReplay(std::vector<zelvor::ReplayStep> steps, const QString& file)
{
    const bool hasPrimary = steps.front().primary;
    const bool hasSecondary = std::any_of(steps.begin(), steps.end(), [](const auto& step) { return !step.primary; });
    m_primary = !hasSecondary;
    m_cancelRequested = false;
    m_replayCapped = false;
    m_replayOpened = false;
    m_replayFile = file;
    m_replaySteps.assign(steps.begin(), steps.end());
    m_window->setWindowTitle((hasPrimary ? m_caption : m_window->windowTitle()) + kLoadedFile + file);
    m_c.PAviso->setText(kLoadingMatrices);
    m_c.PAviso->show();
    if (hasPrimary)
        m_c.LedFichero->setValue(false);
    m_model.clearForReplay();
    emit searchStarted(hasPrimary);
    if (!startNextReplayStep()) {
        zelvor::RunReport nothing;
        nothing.found = m_model.counts().results;
        close(nothing);
    }
}

// Selects the next record of the file and starts its search; searches the record's form refuses are passed over.
// A secondary search the program would not allow ends the replay with an error box, as after the last search run.
// Returns false when no search is left.
bool SearchCommands::startNextReplayStep()
{
    while (!m_replaySteps.empty()) {
        const zelvor::ReplayStep step = m_replaySteps.front();
        m_replaySteps.pop_front();
        if (const zelvor::MatricesFileCheck refused = zelvor::checkReplayStep(m_model, step); !refused.valid) {
            m_primary = true; // the last search run, if any, was the primary search that found nothing
            Notices::showError(m_window, Captions::kError, Cp1252Text::toQt(refused.message()));
            return false;
        }
        m_model.selectRecord(step.record, step.primary);
        if (step.primary) {
            if (std::optional<zelvor::PrimaryJob> job = m_model.openPrimary(step.record.notJoined)) {
                showReplayOpening();
                startPrimary(std::move(*job));
                return true;
            }
        } else if (std::optional<zelvor::SecondaryJob> job = m_model.openSecondary()) {
            showReplayOpening();
            startSecondary(std::move(*job));
            return true;
        }
    }
    return false;
}

// A replay shows the opening of its first search; the window then shows nothing new until the last one closes.
void SearchCommands::showReplayOpening()
{
    if (m_replayOpened)
        return;
    m_replayOpened = true;
    showOpening();
}

// The settings the replayed records chose stay selected, and the caption names the file.
void SearchCommands::closeReplay()
{
    m_c.PAviso->hide();
    m_c.LedFichero->setValue(true);
    m_window->setWindowTitle(m_caption + kLoadedFile + m_replayFile);
    m_replayFile.clear();
    m_replaySteps.clear();
}

void SearchCommands::takeBack(int command)
{
    if (isRunning() || !m_model.takeBackEnabled(command) || !keepBefore())
        return;
    guarded([&] { takeBackNow(command); });
    m_before.reset();
}

void SearchCommands::takeBackNow(int command)
{
    m_results.hideNoHits();
    m_c.PEspere->show();
    m_c.PEspere->repaint();
    m_model.takeBack(command);
    emit resultsChanged(SettingsView::Colour::Program);
    m_c.PEspere->hide();
    m_states.apply(command == 1 ? RunState::PrimaryHits : RunState::SecondaryDone, m_model.primaryEnabled(),
                   m_model.secondaryEnabled());
    m_c.ETeclado->setFocus();
}
