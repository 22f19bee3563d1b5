#include "CliRun.h"

#include "engine/ProgramVersion.h"

#include "cli/CliOptions.h"
#include "cli/CliStatistics.h"
#include "cli/CliText.h"
#include "cli/CliWordPairs.h"
#include "cli/ShownLists.h"
#include "cli/ShownText.h"
#include "cli/StatisticsStop.h"
#include "engine/Cp1252.h"
#include "engine/SearchModel.h"
#include "engine/StrandCount.h"
#include "files/MatricesFile.h"
#include "files/Report.h"
#include "files/ResultExport.h"
#include "files/TextFile.h"
#include "stats/RunStatistics.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <new>

namespace zelvor::cli {

namespace {

const char* const kCapNotice = "Se Aborta el Proceso ... más de 5.000 Coincidencias.";

struct Stop
{
    std::string message;
};

ExportItem exportItem(const Output& output)
{
    switch (output.kind) {
    case Output::Kind::Registros:
        return {ExportList::TermRecords, output.index};
    case Output::Kind::Ubicaciones:
        return {ExportList::Locations};
    case Output::Kind::Historico:
        return {ExportList::History};
    default:
        assert(output.kind == Output::Kind::Lista);
        return {ExportList::Hits};
    }
}

std::vector<ExportItem> exportItems(const std::vector<Output>& lists)
{
    std::vector<ExportItem> items;
    for (const Output& output : lists)
        items.push_back(exportItem(output));
    return items;
}

// The hits carry their matrix's proximity score once secondary terms were searched.
ExportOptions exportOptions(const SearchModel& model)
{
    return {currentMatrixScoreLookup(model)};
}

// The lists in CSV or JSON: the options allow only lists then, and a single one for CSV.
void printData(std::ostream& out, const SearchModel& model, const CliOptions& options)
{
    const ExportFormat format = options.format == Format::Csv          ? ExportFormat::Csv
                                : options.format == Format::CsvSpanish ? ExportFormat::CsvSpanish
                                                                       : ExportFormat::Json;
    std::vector<Output> lists;
    for (const Output& output : options.outputs) {
        if (std::find(lists.begin(), lists.end(), output) == lists.end())
            lists.push_back(output);
    }
    out << exportText(model, format, exportItems(lists), exportOptions(model));
}

std::string quotedPath(const std::filesystem::path& file)
{
    return "«" + shownArgument(file.string()) + "»";
}

// What the window shows of a corpus it loads, said on stderr: an empty corpus has nothing to search; one without
// verse markers, or with characters no search finds, is searched all the same.
void checkCorpus(const Strand& strand, const std::filesystem::path& file, std::ostream& err)
{
    if (strand.length() == 0)
        throw Stop{"El corpus " + quotedPath(file) + " está vacío: no hay texto en el que buscar."};
    if (!strand.hasMarkers())
        err << "zelvor-cli: aviso: el corpus " << quotedPath(file)
            << " no tiene marcas de versículo (cuatro cifras seguidas): las ubicaciones no darán libro, capítulo ni "
               "versículo.\n";
    if (const int foreign = uncountedCharacters(strand.text()); foreign > 0)
        err << "zelvor-cli: aviso: el corpus " << quotedPath(file) << " tiene " << foreign
            << " caracteres que no son letras minúsculas ni cifras: ninguna búsqueda los encuentra, pero cuentan "
               "en las distancias.\n";
}

void loadCorpus(SearchModel& model, const CliOptions& options, const std::filesystem::path& programFolder,
                std::ostream& err)
{
    const std::filesystem::path file =
        options.corpus.empty() ? programFolder / "Datos" / "Biblia.Toh" : std::filesystem::path(options.corpus);
    std::string reason;
    std::optional<std::string> bytes = readBytes(file, kCorpusFileMaxBytes, &reason);
    if (!bytes)
        throw Stop{"No se puede leer el corpus " + quotedPath(file) + ": " + reason + "."};
    model.setStrandText(std::move(*bytes));
    checkCorpus(model.strand(), file, err);
}

// The corpus file, or the text --texto names, into the model; with a text, the terms are read through its alphabet
// once it is known.
void loadSearched(SearchModel& model, CliOptions& options, const std::filesystem::path& programFolder,
                  std::ostream& err)
{
    if (options.text.empty())
        return loadCorpus(model, options, programFolder, err);
    const ChosenText chosen = chooseText(options.text, programFolder);
    if (!chosen.error.empty())
        throw Stop{chosen.error};
    if (chosen.text)
        model.loadText(chosen.text);
    else
        loadCorpus(model, options, programFolder, err);
    if (options.wordPairs() || !options.load.empty())
        return;
    if (const std::optional<std::string> problem = readTerms(options, model.alphabet(), chosen.name))
        throw Stop{*problem};
}

// Replays the file's searches one by one, so that the statistics see each of them. The replay stops, as the window's
// does, at a secondary search the program would not allow.
void replay(SearchModel& model, const std::string& file, std::ostream& err, CliStatistics& statistics)
{
    std::string reason;
    const std::optional<std::string> bytes = readBytes(file, kMatricesFileMaxBytes, &reason);
    if (!bytes)
        throw Stop{"No se puede leer el fichero de matrices " + quotedPath(file) + ": " + reason + "."};
    const std::vector<std::string> lines = splitLines(*bytes);
    const MatricesFileCheck check = checkMatricesFile(lines, model.strand());
    if (check.otherText)
        throw Stop{"El fichero de matrices " + quotedPath(file) + " se hizo con el texto «" +
                   check.otherText->fileText + "», y el texto elegido es «" + check.otherText->searchedText +
                   "»: elija el suyo con --texto."};
    if (!check.valid)
        throw Stop{"Fichero de matrices dañado. " + cp1252ToUtf8(check.message())};
    model.clearForReplay();
    for (const ReplayStep& step : replaySteps(lines)) {
        if (const MatricesFileCheck refused = checkReplayStep(model, step); !refused.valid)
            throw Stop{"Fichero de matrices " + quotedPath(file) + ". " + cp1252ToUtf8(refused.message())};
        const RunReport run = replayStep(model, step, nullptr);
        if (run.capped)
            err << kCapNotice << '\n';
        if (!run.rejected)
            statistics.searched(model, step.primary);
    }
}

void runSearches(SearchModel& model, const CliOptions& options, std::ostream& err, CliStatistics& statistics)
{
    if (!options.load.empty())
        return replay(model, options.load, err, statistics);
    model.setTermType(options.type);
    model.setDistanceIndex(options.distanceIndex);
    model.setDirection(options.direction);
    model.setTypedTerm(options.term);
    if (model.runPrimary(options.notJoined, nullptr).capped)
        err << kCapNotice << '\n';
    statistics.searched(model, true);
    for (const std::string& secondary : options.secondaries) {
        model.setRule(options.rule);
        model.setTypedTerm(secondary);
        if (!model.secondaryEnabled())
            throw Stop{"No se puede hacer la búsqueda secundaria de «" + cp1252ToUtf8(secondary) +
                       "»: la búsqueda primaria no tiene coincidencias."};
        if (model.runSecondary(nullptr).capped)
            err << kCapNotice << '\n';
        statistics.searched(model, false);
    }
}

void takeBack(SearchModel& model, int command)
{
    if (!model.takeBackEnabled(command))
        throw Stop{"El mando B-" + std::to_string(command) + " no está disponible tras estas búsquedas."};
    model.takeBack(command);
}

// A matrix or term list the finished searches do not have, asked for by --mostrar (or for --exportar through it),
// is refused before any file is written or anything printed.
void checkOutputs(const SearchModel& model, const CliOptions& options)
{
    const int matrices = static_cast<int>(model.matrices().size());
    for (const Output& output : options.outputs) {
        if (output.kind == Output::Kind::Matriz && output.index > matrices)
            throw Stop{"No existe la matriz " + std::to_string(output.index) + ": la lista tiene " +
                       std::to_string(matrices) + "."};
        // A term list exists once a search has taken its slot, even when it found nothing.
        if (output.kind == Output::Kind::Registros && !model.slot(output.index).count)
            throw Stop{"No existe la lista de registros " + std::to_string(output.index) +
                       ": ninguna búsqueda ocupa la casilla " + std::to_string(output.index) + "."};
    }
}

void write(const std::string& file, const std::vector<std::string>& lines)
{
    std::string reason;
    if (!writeLines(file, lines, &reason))
        throw Stop{"Error al Salvar el Fichero " + quotedPath(file) + ": " + reason + "."};
}

// A .csv file follows the Spanish convention when --formato csv-es asked for it.
void exportTo(const std::string& file, const SearchModel& model, const std::vector<Output>& lists, Format shown)
{
    std::optional<ExportFormat> format = exportFormatOf(file);
    assert(format);
    if (*format == ExportFormat::Csv && shown == Format::CsvSpanish)
        format = ExportFormat::CsvSpanish;
    std::string reason;
    if (!writeBytes(file, exportText(model, *format, exportItems(lists), exportOptions(model)), &reason))
        throw Stop{"Error al Exportar el Fichero " + quotedPath(file) + ": " + reason + "."};
}

// The files asked for, written as the window's save and export commands write them. The matrices file and the
// report, like their commands, need a primary search with hits; an export of no hits holds empty lists.
void writeFiles(const SearchModel& model, const CliOptions& options, long long elapsedSeconds)
{
    if ((!options.saveMatrices.empty() || !options.report.empty()) && !model.slot(1).occupied())
        throw Stop{"No hay búsquedas con coincidencias que guardar."};
    if (!options.saveMatrices.empty())
        write(options.saveMatrices, matricesFileLines(model));
    if (!options.report.empty()) {
        const std::time_t now = std::time(nullptr);
        const std::tm local = *std::localtime(&now);
        write(options.report, Prepara_Impresion(model, {local, elapsedSeconds}));
    }
    if (!options.exportFile.empty())
        exportTo(options.exportFile, model, options.exported, options.format);
}

// The run itself; runCli wraps it.
int run(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder, std::ostream& out,
        std::ostream& err)
{
    const ParseResult parsed = parseArguments(arguments);
    if (!parsed.options) {
        err << "zelvor-cli: " << parsed.error << '\n';
        return 2;
    }
    CliOptions options = *parsed.options;
    if (options.help) {
        out << usageText();
        return 0;
    }
    if (options.version) {
        out << "zelvor-cli (Zelvor) " << kProgramVersion << '\n';
        return 0;
    }
    try {
        SearchModel model;
        loadSearched(model, options, programFolder, err);
        if (options.wordPairs()) {
            runWordPairs(options, model.strand(), out, err);
            return 0;
        }
        CliStatistics statistics(options, programFolder);
        statistics.prepare(model);
        const auto start = std::chrono::steady_clock::now();
        runSearches(model, options, err, statistics);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (options.takeBack != 0)
            takeBack(model, options.takeBack);
        statistics.check(model);
        checkOutputs(model, options);
        writeFiles(model, options, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
        if (options.format != Format::Texto) {
            printData(out, model, options);
        } else {
            for (const Output& output : options.outputs) {
                if (!statistics.print(out, model, output))
                    printShown(out, model, output);
            }
        }
        statistics.runControl(out, model);
        statistics.record(err);
    } catch (const Stop& stop) {
        err << "zelvor-cli: " << stop.message << '\n';
        return 2;
    } catch (const StatisticsStop& stop) {
        err << "zelvor-cli: " << stop.message << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder, std::ostream& out,
           std::ostream& err)
{
    // Whatever fails unforeseen ends the run with a message instead of an abort; the files are written last, after
    // every search, so a run that fails before them leaves none.
    try {
        return run(arguments, programFolder, out, err);
    } catch (const std::bad_alloc&) {
        err << "zelvor-cli: no hay memoria suficiente para esta ejecución.\n";
    } catch (const std::exception& exception) {
        err << "zelvor-cli: error inesperado: " << shownArgument(exception.what()) << '\n';
    }
    return 2;
}

} // namespace zelvor::cli
