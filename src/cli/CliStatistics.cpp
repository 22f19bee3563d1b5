#include "CliStatistics.h"

#include "cli/StatisticsJson.h"
#include "cli/StatisticsStop.h"
#include "engine/Cp1252.h"
#include "files/MatricesFile.h"
#include "files/TextFile.h"
#include "montecarlo/WordFile.h"
#include "stats/ControlStatistics.h"
#include "stats/RunStatistics.h"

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

bool needsSecondary(const CliOptions& options)
{
    return asks(options, Output::Kind::Proximidad) || options.statistics.matrix;
}

bool needsPrimary(const CliOptions& options)
{
    return asks(options, Output::Kind::Estadistica) || needsSecondary(options) || options.statistics.control;
}

// The secondary searches a matrices file replays, less those --borrar takes back. Nothing when the file cannot be
// read or is damaged: the replay itself says so.
std::optional<int> secondariesInFile(const std::string& file, int takeBack)
{
    const std::optional<std::string> bytes = readBytes(file);
    if (!bytes)
        return std::nullopt;
    const std::vector<std::string> lines = splitLines(*bytes);
    if (!checkMatricesFile(lines).valid)
        return std::nullopt;
    const std::vector<ReplayStep> steps = replaySteps(lines);
    const int secondaries = static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const ReplayStep& step) { return !step.primary; }));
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
    const ProximityResult scored = runProximityScorer(model).score(model.matrixText(matrix - 1));
    if (scored.status != ProximityStatus::Scored)
        throw StatisticsStop{"La matriz " + std::to_string(matrix) + " no se puede puntuar con estos términos."};
    return scored.proximity;
}

// The best-scoring matrix of the current list, or nothing when none scores.
std::optional<MatrixProximity> bestProximity(const SearchModel& model)
{
    const ProximityScorer scorer = runProximityScorer(model);
    if (scorer.status() != ProximityStatus::Scored)
        return std::nullopt;
    std::optional<MatrixProximity> best;
    for (const ProximityResult& scored : scorer.scoreAll(currentMatrixTexts(model))) {
        if (scored.status == ProximityStatus::Scored && (!best || scored.proximity.score > best->score))
            best = scored.proximity;
    }
    return best;
}

} // namespace

CliStatistics::CliStatistics(const CliOptions& options, std::filesystem::path programFolder)
    : m_options(options), m_programFolder(std::move(programFolder)), m_ledger(options.statistics.ledger)
{}

void CliStatistics::prepare(const SearchModel& model)
{
    m_ledger.verify();
    if (const std::optional<ControlKind> kind = m_options.statistics.control) {
        std::optional<std::string> words;
        if (*kind == ControlKind::Palabras)
            words = readWordFile(wordFilePath(m_programFolder));
        ControlSetup setup = prepareControl(model.strand().text(), *kind, words);
        if (setup.status != ControlSetupStatus::Ready)
            throw StatisticsStop{cp1252ToUtf8(setup.message)};
        m_control = std::move(setup.source);
    }
    if (!m_options.load.empty() && needsSecondary(m_options) &&
        secondariesInFile(m_options.load, m_options.takeBack) == 0)
        throw StatisticsStop{(m_options.statistics.matrix ? std::string("--matriz") : "--mostrar proximidad:I") +
                             " necesita al menos un término secundario, y el fichero de matrices no deja ninguno."};
}

void CliStatistics::searched(const SearchModel& model, bool primary)
{
    if (primary)
        m_term.reset();
    if (!m_ledger.active())
        return;
    if (primary) {
        m_ledger.note(termLedgerEntry(model, m_options.statistics.minSkip, termStatistics(model)));
    } else if (const std::optional<MatrixProximity> best = bestProximity(model)) {
        m_ledger.note(matrixLedgerEntry(model, *best));
    }
}

void CliStatistics::check(const SearchModel& model) const
{
    if (needsPrimary(m_options) && model.primaryForm().empty())
        throw StatisticsStop{"No hay búsqueda primaria de la que sacar las estadísticas."};
    if (!needsSecondary(m_options))
        return;
    if (secondaryTerms(model).empty())
        throw StatisticsStop{"No queda ningún término secundario con el que medir la proximidad."};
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
            m_ledger.note(matrixLedgerEntry(model, proximity));
        return true;
    }
    default:
        return false;
    }
}

void CliStatistics::runControl(std::ostream& out, const SearchModel& model)
{
    if (!m_control)
        return;
    const StatisticsOptions& options = m_options.statistics;
    ControlReport report;
    report.kind = m_control->kind();
    report.seed = *options.seed;
    report.matrix = options.matrix.value_or(0);
    LedgerEntry trial;
    ControlStatistic statistic;
    if (report.matrix != 0) {
        const MatrixProximity proximity = proximityOf(model, report.matrix);
        report.realValue = proximity.score;
        statistic = bestOfHStatistic(model);
        trial = matrixLedgerEntry(model, proximity);
        trial.pCharged.reset(); // the control ranks the best of each text's matrices: the choice is already paid
    } else {
        const TermStatistics& term = termStatistics(model);
        report.realValue = static_cast<double>(term.observed);
        statistic = countStatistic(primaryCountQuery(model, options.minSkip));
        trial = termLedgerEntry(model, options.minSkip, term);
    }
    ControlRunSettings settings;
    settings.seed = report.seed;
    settings.runs = *options.runs;
    settings.stopAt = options.stopAt.value_or(0);
    settings.threads = options.threads.value_or(0);
    settings.realValue = report.realValue;
    report.runs = runControls(*m_control, settings, statistic, nullptr);
    if (!report.runs.p)
        throw StatisticsStop{"El control no llegó a un resultado (falló la ejecución " +
                             std::to_string(report.runs.failedRun) + ")."};
    out << controlJson(report) << '\n';

    trial.kind = TrialKind::Control;
    trial.control = controlName(report.kind);
    trial.controlRuns = static_cast<long long>(report.runs.values.size());
    trial.seed = report.seed;
    trial.p = *report.runs.p;
    m_ledger.note(std::move(trial));
}

void CliStatistics::record(std::ostream& err)
{
    m_ledger.append(err);
}

const TermStatistics& CliStatistics::termStatistics(const SearchModel& model)
{
    if (!m_term) {
        m_term = primaryTermStatistics(model, m_options.statistics.minSkip, nullptr);
        assert(m_term); // only a cancel gives nothing
    }
    return *m_term;
}

} // namespace zelvor::cli
