#pragma once

#include "cli/CliStatisticsOptions.h"
#include "engine/SearchSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor::cli {

// One item of --mostrar.
struct Output
{
    enum class Kind
    {
        Lista,
        Registros,
        Matriz,
        Ubicaciones,
        Historico,
        Amtz,
        Resumen,
        Estadistica, // the primary term's count against chance, as JSON
        Proximidad   // proximidad:I, the proximity of matrix I, as JSON
    };
    Kind kind = Kind::Lista;
    int index = 0; // K of registros:K (0, only in CliOptions::exported: all ten term lists), I of matriz:I
    bool operator==(const Output&) const = default;
};

// How --mostrar prints the four lists (lista, registros:K, ubicaciones, historico).
enum class Format
{
    Texto,      // the lines as the program shows them
    Csv,        // the list's values as CSV, exactly as --exportar writes a .csv file
    CsvSpanish, // the same for a spreadsheet set to Spanish: semicolons, decimal comma (and a .csv export so too)
    Json        // the lists' values as one JSON object, exactly as --exportar writes a .json file
};

struct CliOptions
{
    std::string corpus; // empty: Datos/Biblia.Toh beside the executable
    int distanceIndex = kDefaultDistanceIndex;
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;
    bool notJoined = false;
    SecondaryRule rule = SecondaryRule::MasCorta;
    std::string term;                     // Windows-1252, as the entry holds it
    std::vector<std::string> secondaries; // likewise
    int takeBack = 0;                     // N of --borrar, 0 for none
    std::string load;                     // --cargar: a matrices file replayed instead of the terms
    std::string saveMatrices;             // --guardar: where the search records are written
    std::string report;                   // --informe: where the text report is written
    StatisticsOptions statistics;         // --salto-min, --registro, --control and its settings
    std::vector<Output> outputs;
    Format format = Format::Texto; // --formato
    std::string exportFile;        // --exportar: a .csv or .json file
    std::vector<Output> exported;  // the lists --exportar writes, each once
    bool help = false;
};

struct ParseResult
{
    std::optional<CliOptions> options;
    std::string error; // a Spanish message, UTF-8, when options is empty
};

// Parses and checks the arguments (UTF-8), terms included: characters the term entry would discard, more than 20
// characters, a search form under 3 characters and more than nine secondary terms are errors. A matrices file to
// replay takes the place of the terms. With --formato csv or json, every --mostrar item must be one of the four
// lists, and csv takes exactly one; --exportar needs a .csv or .json file, a .csv exactly one list named by
// --mostrar, a .json the lists named (all four, every term list, when --mostrar names none).
ParseResult parseArguments(const std::vector<std::string>& arguments);

// What `zelvor-cli --ayuda` prints: the usage written in zelvor-cli.usage, lines ending in \n.
const char* usageText();

} // namespace zelvor::cli
