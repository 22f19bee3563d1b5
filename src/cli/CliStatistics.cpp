/*
 * Carries out the statistics part of one command-line run over a SearchModel. prepare verifies the
 * ledger, readies the control source and makes sure a replayed matrices file leaves a secondary
 * term. searched turns each search into ledger trials, and check refuses requests the searches
 * cannot serve. print writes the estadistica and proximidad lines, runControl runs the control
 * trial, and record appends the noted trials. Every trial is built from a snapshot that m_trials
 * takes of the model, and every refusal is thrown as StatisticsStop with a Spanish message.
 */
#include "CliStatistics.h"

#include "cli/StatisticsJson.h"
#include "cli/StatisticsStop.h"
#include "engine/Cp1252.h"
#include "files/MatricesFile.h"
#include "files/TextFile.h"
#include "stats/RunStatistics.h"
#include "trials/ControlTrial.h"
#include "trials/SearchTrials.h"
#include "trials/TrialEntries.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace zelvor::cli {

namespace {

bool asks(const CliOptions& options, Output::Kind kind)
{
    return std::any_of(options.outputs.begin(), options.outputs.end(),
                       [kind](const Output& output) { return output.kind == kind; });
}

// Proximity lines and a ranked --matriz both score a matrix against secondary terms, so either one
// makes a secondary term necessary.
bool needsSecondary(const CliOptions& options)
{
    return asks(options, Output::Kind::Proximidad) || options.statistics.matrix;
}

bool needsPrimary(const CliOptions& options)
{
    // The primary search is required by estadistica, by anything that needs a secondary term, and
    // by any control run, whichever measure the control uses.
    return asks(options, Output::Kind::Estadistica) || needsSecondary(options) || options.statistics.control;
}

// The secondary searches a matrices file replays, less those --borrar takes back. Nothing when the file cannot be
// read, is damaged or was made on another text: the replay itself says so.
std::optional<int> secondariesInFile(const std::string& file, int takeBack, const Strand& strand)
{
    const std::optional<std::string> bytes = readBytes(file);
    if (!bytes)
        return std::nullopt;
    const std::vector<std::string> lines = splitLines(*bytes);
    if (!checkMatricesFile(lines, strand).valid)
        return std::nullopt;
    const std::vector<ReplayStep> steps = replaySteps(lines);
    const int secondaries = static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const ReplayStep& step) { return !step.primary; }));
    // takeBack 0 means no --borrar. Otherwise at most takeBack - 1 secondaries stay: a file
    // replaying 3 secondaries with --borrar 2 leaves min(3, 1) = 1, and --borrar 1 leaves none.
    return takeBack == 0 ? secondaries : std::min(secondaries, takeBack - 1);
}

void checkMatrixExists(const SearchModel& model, int matrix)
{
    const int count = static_cast<int>(model.matrices().size());
    if (matrix > count)
        throw StatisticsStop{"No existe la matriz " + std::to_string(matrix) + ": la lista tiene " +
                             std::to_string(count) + "."};
}

// The proximity of matrix `matrix` (1-based) of the current list. Preconditions: check() passed.
MatrixProximity proximityOf(const SearchModel& model, int matrix)
{
    // The matrix number given by the user is 1-based, and matrixText takes a 0-based index, hence
    // matrix - 1.
    const ProximityResult scored = runProximityScorer(model).score(model.matrixText(matrix - 1));
    if (scored.status != ProximityStatus::Scored)
        throw StatisticsStop{"La matriz " + std::to_string(matrix) + " no se puede puntuar con estos términos."};
    return scored.proximity;
}

} // namespace

CliStatistics::CliStatistics(const CliOptions& options, std::filesystem::path programFolder)
    : m_options(options), m_programFolder(std::move(programFolder)), m_ledger(options.statistics.ledger)
{}

void CliStatistics::prepare(const SearchModel& model)
{
    // The ledger is verified first, so a ledger problem stops the run before any control texts are
    // prepared.
    m_ledger.verify();
    if (const std::optional<ControlKind> kind = m_options.statistics.control) {
        ControlSetup setup = prepareTrialControl(model.strand(), *kind, m_programFolder);
        if (setup.status != ControlSetupStatus::Ready)
            throw StatisticsStop{cp1252ToUtf8(setup.message)};
        m_control = std::move(setup.source);
    }
    // An unreadable or damaged file gives nothing rather than 0, so it passes here and the replay
    // reports the fault later. Only a valid file that leaves no secondary is refused at this
    // point.
    if (!m_options.load.empty() && needsSecondary(m_options) &&
        secondariesInFile(m_options.load, m_options.takeBack, model.strand()) == 0)
        throw StatisticsStop{(m_options.statistics.matrix ? std::string("--matriz") : "--mostrar proximidad:I") +
                             " necesita al menos un término secundario, y el fichero de matrices no deja ninguno."};
}

void CliStatistics::searched(const SearchModel& model, bool primary)
{
    // Trials are computed only to be noted, so without --registro a search costs nothing extra
    // here.
    if (!m_ledger.active())
        return;
    for (LedgerEntry& trial :
         searchTrials(m_trials, *m_trials.snapshot(model), primary, m_options.statistics.minSkip, nullptr))
        m_ledger.note(std::move(trial));
}

void CliStatistics::check(const SearchModel& model) const
{
    // The primary check comes first, so a run with neither search reports the missing primary
    // search.
    if (needsPrimary(m_options) && model.primaryForm().empty())
        throw StatisticsStop{"No hay búsqueda primaria de la que sacar las estadísticas."};
    if (!needsSecondary(m_options))
        return;
    if (secondaryTerms(model).empty())
        throw StatisticsStop{"No queda ningún término secundario con el que medir la proximidad."};
    // Every proximidad item is checked here, so a missing matrix stops the run before any line of
    // output is written.
    for (const Output& output : m_options.outputs) {
        if (output.kind == Output::Kind::Proximidad)
            checkMatrixExists(model, output.index);
    }
    if (m_options.statistics.matrix)
        checkMatrixExists(model, *m_options.statistics.matrix);
}

bool CliStatistics::print(std::ostream& out, const SearchModel& model, const Output& output)
{
    const int minSkip = m_options.statistics.minSkip;
    switch (output.kind) {
    case Output::Kind::Estadistica:
        // Its trial is the primary search's, noted when the search ran.
        out << termStatisticsJson(model, minSkip, termStatistics(model)) << '\n';
        return true;
    case Output::Kind::Proximidad: {
        const MatrixProximity proximity = proximityOf(model, output.index);
        out << proximityJson(model, output.index, proximity) << '\n';
        // A matrix shown twice is one trial.
        if (m_matricesNoted.insert(output.index).second)
            m_ledger.note(matrixEntry(*m_trials.snapshot(model), static_cast<size_t>(output.index - 1), proximity));
        return true;
    }
    default:
        // Non-statistics items return false so the caller prints them itself.
        return false;
    }
}

void CliStatistics::runControl(std::ostream& out, const SearchModel& model)
{
    // m_control is set only by prepare when --control was given.
    if (!m_control)
        return;
    const StatisticsOptions& options = m_options.statistics;
    ControlTrial trial;
    // With --matriz the control ranks matrix I's best score; without it, the control ranks the
    // primary term's count.
    trial.measure = options.matrix ? ControlMeasure::BestOfH : ControlMeasure::TermCount;
    trial.minSkip = options.minSkip;
    if (options.matrix)
        trial.matrix = static_cast<size_t>(*options.matrix - 1);
    trial.control = m_control->kind();
    // runs and seed are dereferenced without a test because checkStatisticsOptions refuses
    // --control when --ejecuciones or --semilla is missing.
    trial.runs = *options.runs;
    trial.seed = *options.seed;
    // An absent --parar-tras or --hilos becomes 0; for threads, 0 means every core.
    trial.stopAt = options.stopAt.value_or(0);
    trial.threads = options.threads.value_or(0);
    const ControlTrialResult result = runControlTrial(m_trials, *m_trials.snapshot(model), *m_control, trial, nullptr);
    if (result.status != ControlTrialStatus::Ran)
        throw StatisticsStop{cp1252ToUtf8(result.message)};
    // A run that reports Ran can still yield no p; failedRun names the run that stopped it.
    if (!result.runs.p)
        throw StatisticsStop{"El control no llegó a un resultado (falló la ejecución " +
                             std::to_string(result.runs.failedRun) + ")."};
    ControlReport report;
    report.kind = trial.control;
    report.seed = trial.seed;
    report.matrix = options.matrix.value_or(0);
    report.realValue = result.realValue;
    report.runs = result.runs;
    out << controlJson(report) << '\n';
    // The entry is read only after the status check above has confirmed Ran.
    m_ledger.note(*result.entry);
}

void CliStatistics::record(std::ostream& err)
{
    m_ledger.append(err);
}

TermStatistics CliStatistics::termStatistics(const SearchModel& model)
{
    const std::optional<TermStatistics> term =
        m_trials.termStatistics(*m_trials.snapshot(model), m_options.statistics.minSkip, nullptr);
    assert(term); // only a cancel gives nothing
    return *term;
}

} // namespace zelvor::cli
