#include "MatricesFile.h"

#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "engine/Transform.h"
#include "platform/Sha256.h"

#include <algorithm>
#include <cassert>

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
// secondary one searches its form field. `alphabet` is the text's, null for the corpus file.
std::string searchedForm(const SearchRecord& record, bool primary, const Alphabet* alphabet)
{
    if (!primary)
        return record.searchForm;
    return alphabet ? Crea_Tipo(record.typedTerm, record.type, *alphabet) : Crea_Tipo(record.typedTerm, record.type);
}

// What the term entry would not hold, or a transformation not make, of a record's term and form: on the corpus
// file its own characters, on a text the keys and bytes of its letters. Empty when there is nothing.
std::string characterProblem(const SearchRecord& record, const Alphabet* alphabet)
{
    if (!alphabet) {
        if (!isEntryText(record.typedTerm))
            return "el t\xE9rmino (posiciones 5 a 24) tiene caracteres que la entrada no admite (solo A-Z, \xD1 y "
                   "cifras)";
        if (!isFormText(record.searchForm))
            return "la forma de b\xFAsqueda (posiciones 25 a 44) tiene caracteres que ninguna transformaci\xF3n da "
                   "(solo a-z, \xF1 y cifras)";
        return {};
    }
    if (!isEntryText(record.typedTerm, *alphabet))
        return "el t\xE9rmino (posiciones 5 a 24) tiene caracteres que no son letras del texto";
    if (!isFormText(record.searchForm, *alphabet))
        return "la forma de b\xFAsqueda (posiciones 25 a 44) tiene caracteres que no son letras del texto";
    if (!typeAvailable(record.type, *alphabet))
        return "el tipo (posici\xF3n 53) no existe en este texto, que no tiene vocales";
    return {};
}

// The reason the fields of a record whose layout is sound would make the replay do what the program cannot: search
// bytes no entry holds, a date the date box refuses, or a form too short to search. Empty when there is none.
std::string fieldProblem(const SearchRecord& record, bool primary, const Alphabet* alphabet)
{
    if (std::string problem = characterProblem(record, alphabet); !problem.empty())
        return problem;
    if (record.dateSearch() && !acceptedYear(record.date))
        return "la fecha (posiciones 45 a 48) no es 0000 ni un a\xF1o de 1 a 9999";
    const std::string form = searchedForm(record, primary, alphabet);
    if (form.size() < static_cast<size_t>(kMinFormLength))
        return "la forma a buscar, \xAB" + form + "\xBB, tiene menos de 3 caracteres";
    return {};
}

bool startsWithByteOrderMark(const std::vector<std::string>& lines)
{
    return !lines.empty() && lines.front().starts_with("\xEF\xBB\xBF");
}

bool isTextLine(const std::string& line)
{
    return line.starts_with(kMatricesTextTag);
}

bool isDigest(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// What a file says of its text: the corpus file's (no text line), a text's, or a text line that cannot be read.
struct FileText
{
    std::optional<MatricesFileText> text;
    int lineNumber = 0;  // of the text line
    std::string problem; // Windows-1252; empty when the line reads
};

FileText readFileText(const std::vector<std::string>& lines)
{
    FileText found;
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return !isBlank(line); });
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isTextLine(lines[i]))
            continue;
        found.lineNumber = static_cast<int>(i + 1);
        if (last.base() - 1 != lines.begin() + static_cast<std::ptrdiff_t>(i)) {
            found.problem = "la l\xEDnea que nombra el texto (TEXTO:) debe ser la \xFAltima del fichero";
            return found;
        }
        const std::string_view rest = std::string_view(lines[i]).substr(kMatricesTextTag.size());
        if (rest.size() < 65 || !isDigest(rest.substr(0, 64)) || rest[64] != ':') {
            found.problem = "la l\xEDnea del texto no tiene la forma TEXTO:<SHA-256 de sus letras>:<nombre>";
            return found;
        }
        found.text = MatricesFileText{std::string(rest.substr(0, 64)), trimmed(rest.substr(65))};
    }
    return found;
}

// The name (UTF-8) of the text a file names, or of the strand's; the corpus file's own for none.
std::string textName(const std::optional<MatricesFileText>& text)
{
    return text ? cp1252ToUtf8(text->name) : std::string(kCorpusTextName);
}

std::string strandName(const Strand& strand)
{
    return strand.source() ? strand.source()->about.name : std::string(kCorpusTextName);
}

// Whether the file's text is the strand's: the corpus file's for a file without a text line, else the one whose
// letters have the digest it names.
bool sameText(const std::optional<MatricesFileText>& fileText, const Strand& strand)
{
    if (!fileText || !strand.source())
        return !fileText && !strand.source();
    return sha256Hex(strand.text()) == fileText->sha256;
}

MatricesFileCheck checkRecords(const std::vector<std::string>& lines, const Alphabet* alphabet)
{
    bool anyRecord = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i]) || isTextLine(lines[i]))
            continue;
        anyRecord = true;
        std::string problem = layoutProblem(lines[i]);
        if (problem.empty())
            problem = fieldProblem(parseSearchRecord(lines[i]), i == 0, alphabet);
        if (!problem.empty())
            return {false, static_cast<int>(i + 1), problem, {}};
    }
    if (!anyRecord)
        return {false, 1, "el fichero no contiene ning\xFAn registro", {}};
    return {};
}

} // namespace

std::optional<MatricesFileText> matricesFileText(const Strand& strand)
{
    if (!strand.source())
        return std::nullopt;
    std::string name = utf8ToCp1252Lossy(strand.source()->about.name);
    // One line whatever the name holds.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return MatricesFileText{sha256Hex(strand.text()), name};
}

std::string matricesTextLine(const MatricesFileText& text)
{
    assert(isDigest(text.sha256));
    return std::string(kMatricesTextTag) + text.sha256 + ":" + text.name;
}

std::vector<std::string> matricesFileLines(const SearchModel& model)
{
    std::vector<std::string> lines = searchRecordLines(model);
    if (const std::optional<MatricesFileText> text = matricesFileText(model.resultsStrand()))
        lines.push_back(matricesTextLine(*text));
    return lines;
}

std::string MatricesFileCheck::message() const
{
    return "L\xEDnea " + std::to_string(lineNumber) + ": " + problem + ".";
}

MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines, const Strand& strand)
{
    if (startsWithByteOrderMark(lines))
        return {false,
                1,
                "el fichero empieza con la marca de orden de bytes de UTF-8 (BOM), que desplaza cada campo; "
                "gu\xE1rdelo como texto Windows-1252 (ANSI)",
                {}};
    const FileText fileText = readFileText(lines);
    if (!fileText.problem.empty())
        return {false, fileText.lineNumber, fileText.problem, {}};
    if (!sameText(fileText.text, strand)) {
        MatricesTextMismatch mismatch{textName(fileText.text), strandName(strand)};
        return {false, std::max(fileText.lineNumber, 1),
                "el fichero se hizo con otro texto, \xAB" + utf8ToCp1252Lossy(mismatch.fileText) + "\xBB",
                std::move(mismatch)};
    }
    return checkRecords(lines, strand.alphabet());
}

MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines)
{
    return checkMatricesFile(lines, Strand());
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
        if (!isBlank(lines[i]) && !isTextLine(lines[i]))
            steps.push_back({static_cast<int>(i + 1), i == 0, parseSearchRecord(lines[i])});
    }
    return steps;
}

MatricesFileCheck checkReplayStep(const SearchModel& model, const ReplayStep& step)
{
    if (step.primary || model.slot(1).occupied())
        return {};
    return {false,
            step.lineNumber,
            "no hay coincidencias de una b\xFAsqueda primaria en las que hacer esta b\xFAsqueda secundaria; la carga "
            "se detiene aqu\xED",
            {}};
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
