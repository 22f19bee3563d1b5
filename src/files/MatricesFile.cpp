#include "MatricesFile.h"

#include "Formats.h"

namespace zelvor {

namespace {

bool isBlank(const std::string& line)
{
    return trimmed(line).empty();
}

int digitAt(const std::string& line, size_t position)
{
    return line[position - 1] - '0';
}

// The reason a record cannot be replayed, or empty when it can.
std::string recordProblem(const std::string& line)
{
    if (line.size() < 53)
        return "el registro tiene " + std::to_string(line.size()) + " caracteres y necesita al menos 53";
    for (size_t position = 49; position <= 53; ++position) {
        if (line[position - 1] < '0' || line[position - 1] > '9')
            return "la posici\xF3n " + std::to_string(position) + " no es una cifra";
    }
    if (digitAt(line, 49) > 2)
        return "la regla de b\xFAsqueda secundaria (posici\xF3n 49) no existe";
    if (digitAt(line, 50) * 10 + digitAt(line, 51) > 42)
        return "la distancia (posiciones 50 y 51) no existe";
    if (digitAt(line, 52) > 2)
        return "la direcci\xF3n de b\xFAsqueda (posici\xF3n 52) no existe";
    if (digitAt(line, 53) > 4)
        return "el tipo (posici\xF3n 53) no existe";
    return {};
}

std::string field(const std::string& line, size_t from, size_t to)
{
    return from <= line.size() ? line.substr(from - 1, to - from + 1) : std::string();
}

} // namespace

std::string MatricesFileCheck::message() const
{
    return "L\xEDnea " + std::to_string(lineNumber) + ": " + problem + ".";
}

MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines)
{
    bool anyRecord = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i]))
            continue;
        anyRecord = true;
        const std::string problem = recordProblem(lines[i]);
        if (!problem.empty())
            return {false, static_cast<int>(i + 1), problem};
    }
    if (!anyRecord)
        return {false, 1, "el fichero no contiene ning\xFAn registro"};
    return {};
}

SearchRecord parseSearchRecord(const std::string& line)
{
    SearchRecord record;
    record.notJoined = field(line, 3, 4) != "SI";
    record.typedTerm = trimmed(field(line, 5, 24));
    record.searchForm = trimmed(field(line, 25, 44));
    record.date = field(line, 45, 48);
    record.rule = static_cast<SecondaryRule>(digitAt(line, 49));
    record.distanceIndex = digitAt(line, 50) * 10 + digitAt(line, 51);
    record.direction = static_cast<Direction>(digitAt(line, 52));
    record.type = static_cast<TermType>(digitAt(line, 53));
    return record;
}

std::vector<ReplayStep> replaySteps(const std::vector<std::string>& lines)
{
    std::vector<ReplayStep> steps;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isBlank(lines[i]))
            steps.push_back({static_cast<int>(i + 1), i == 0, parseSearchRecord(lines[i])});
    }
    return steps;
}

RunReport replayStep(SearchModel& model, const ReplayStep& step, SearchProgress* progress)
{
    model.selectRecord(step.record, step.primary);
    return step.primary ? model.runPrimary(step.record.notJoined, progress) : model.runSecondary(progress);
}

ReplayReport replayMatricesFile(SearchModel& model, const std::vector<ReplayStep>& steps, SearchProgress* progress)
{
    ReplayReport report;
    model.clearForReplay();
    for (const ReplayStep& step : steps) {
        const RunReport run = replayStep(model, step, progress);
        report.searches += run.rejected ? 0 : 1;
        report.capped += run.capped ? 1 : 0;
        report.cancelled = run.cancelled;
        if (report.cancelled)
            break;
    }
    return report;
}

} // namespace zelvor
