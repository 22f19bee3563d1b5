#include "MatricesFile.h"

#include "engine/Formats.h"
#include "engine/Transform.h"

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

// The reason a record's layout cannot be read, or empty when it can.
std::string layoutProblem(const std::string& line)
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

// The form the replay searches: a primary record derives it from its term and type, as choosing the type does; a
// secondary one searches its form field.
std::string searchedForm(const SearchRecord& record, bool primary)
{
    return primary ? Crea_Tipo(record.typedTerm, record.type) : record.searchForm;
}

// The reason the fields of a record whose layout is sound would make the replay do what the program cannot: search
// bytes no entry holds, a date the date box refuses, or a form too short to search. Empty when there is none.
std::string fieldProblem(const SearchRecord& record, bool primary)
{
    if (!isEntryText(record.typedTerm))
        return "el t\xE9rmino (posiciones 5 a 24) tiene caracteres que la entrada no admite (solo A-Z, \xD1 y cifras)";
    if (!isFormText(record.searchForm))
        return "la forma de b\xFAsqueda (posiciones 25 a 44) tiene caracteres que ninguna transformaci\xF3n da "
               "(solo a-z, \xF1 y cifras)";
    if (record.dateSearch() && !acceptedYear(record.date))
        return "la fecha (posiciones 45 a 48) no es 0000 ni un a\xF1o de 1 a 9999";
    const std::string form = searchedForm(record, primary);
    if (form.size() < static_cast<size_t>(kMinFormLength))
        return "la forma a buscar, \xAB" + form + "\xBB, tiene menos de 3 caracteres";
    return {};
}

bool startsWithByteOrderMark(const std::vector<std::string>& lines)
{
    return !lines.empty() && lines.front().starts_with("\xEF\xBB\xBF");
}

} // namespace

std::string MatricesFileCheck::message() const
{
    return "L\xEDnea " + std::to_string(lineNumber) + ": " + problem + ".";
}

MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines)
{
    if (startsWithByteOrderMark(lines))
        return {false, 1,
                "el fichero empieza con la marca de orden de bytes de UTF-8 (BOM), que desplaza cada campo; "
                "gu\xE1rdelo como texto Windows-1252 (ANSI)"};
    bool anyRecord = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i]))
            continue;
        anyRecord = true;
        std::string problem = layoutProblem(lines[i]);
        if (problem.empty())
            problem = fieldProblem(parseSearchRecord(lines[i]), i == 0);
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

MatricesFileCheck checkReplayStep(const SearchModel& model, const ReplayStep& step)
{
    if (step.primary || model.slot(1).occupied())
        return {};
    return {false, step.lineNumber,
            "no hay coincidencias de una b\xFAsqueda primaria en las que hacer esta b\xFAsqueda secundaria; la carga "
            "se detiene aqu\xED"};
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
        report.stop = checkReplayStep(model, step);
        if (!report.stop.valid)
            break;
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
