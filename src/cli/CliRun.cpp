#include "CliRun.h"

#include "CliOptions.h"
#include "Cp1252.h"
#include "Matrix.h"
#include "SearchModel.h"

namespace zelvor::cli {

namespace {

const char* const kCapNotice = "Se Aborta el Proceso ... más de 5.000 Coincidencias.";

struct Stop
{
    std::string message;
};

void printLines(std::ostream& out, const LineList& list)
{
    for (const std::string& line : list.lines())
        out << cp1252ToUtf8(line) << '\n';
}

void printMatrix(std::ostream& out, const SearchModel& model, int number)
{
    if (number > model.matrices().count())
        throw Stop{"No existe la matriz " + std::to_string(number) + ": la lista tiene " +
                   std::to_string(model.matrices().count()) + "."};
    const std::string& matrix = model.matrices().line(number - 1);
    for (size_t row = 0; row * kMatrixColumns < matrix.size(); ++row)
        out << cp1252ToUtf8(matrix.substr(row * kMatrixColumns, kMatrixColumns)) << '\n';
}

void printSummary(std::ostream& out, const SearchModel& model)
{
    for (int k = 1; k <= kSlotCount; ++k) {
        const TermSlot& slot = model.slot(k);
        if (!slot.legend.empty())
            out << cp1252ToUtf8(slot.legend) << '\t' << cp1252ToUtf8(slot.form) << '\t' << slot.count << '\n';
    }
}

void print(std::ostream& out, const SearchModel& model, const Output& output)
{
    switch (output.kind) {
    case Output::Kind::Lista:
        return printLines(out, model.hitList());
    case Output::Kind::Registros:
        return printLines(out, model.termList(output.index));
    case Output::Kind::Matriz:
        return printMatrix(out, model, output.index);
    case Output::Kind::Ubicaciones:
        return printLines(out, model.locations());
    case Output::Kind::Historico:
        return printLines(out, model.history());
    case Output::Kind::Amtz:
        return printLines(out, model.searchRecords());
    case Output::Kind::Resumen:
        return printSummary(out, model);
    }
}

void loadCorpus(SearchModel& model, const CliOptions& options, const std::filesystem::path& programFolder)
{
    const std::filesystem::path file =
        options.corpus.empty() ? programFolder / "Datos" / "Biblia.Toh" : std::filesystem::path(options.corpus);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || !model.loadCorpusFile(file))
        throw Stop{"No se puede leer el corpus «" + file.string() + "»."};
}

void runSearches(SearchModel& model, const CliOptions& options, std::ostream& err)
{
    model.setTermType(options.type);
    model.setDistanceIndex(options.distanceIndex);
    model.setDirection(options.direction);
    model.setTypedTerm(options.term);
    if (model.runPrimary(options.notJoined, nullptr).capped)
        err << kCapNotice << '\n';
    for (const std::string& secondary : options.secondaries) {
        model.setRule(options.rule);
        model.setTypedTerm(secondary);
        if (!model.secondaryEnabled())
            throw Stop{"No se puede hacer la búsqueda secundaria de «" + cp1252ToUtf8(secondary) +
                       "»: la búsqueda primaria no tiene coincidencias."};
        if (model.runSecondary(nullptr).capped)
            err << kCapNotice << '\n';
    }
    if (options.takeBack != 0) {
        if (!model.takeBackEnabled(options.takeBack))
            throw Stop{"El mando B-" + std::to_string(options.takeBack) + " no está disponible tras estas búsquedas."};
        model.takeBack(options.takeBack);
    }
}

} // namespace

int runCli(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder, std::ostream& out,
           std::ostream& err)
{
    const ParseResult parsed = parseArguments(arguments);
    if (!parsed.options) {
        err << "zelvor-cli: " << parsed.error << '\n';
        return 2;
    }
    const CliOptions& options = *parsed.options;
    if (options.help) {
        out << usageText();
        return 0;
    }
    try {
        SearchModel model;
        loadCorpus(model, options, programFolder);
        runSearches(model, options, err);
        for (const Output& output : options.outputs)
            print(out, model, output);
    } catch (const Stop& stop) {
        err << "zelvor-cli: " << stop.message << '\n';
        return 2;
    }
    return 0;
}

} // namespace zelvor::cli
