#pragma once

#include "CliStatisticsOptions.h"
#include "SearchSettings.h"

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
    int index = 0; // K of registros:K, I of matriz:I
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
    bool help = false;
};

struct ParseResult
{
    std::optional<CliOptions> options;
    std::string error; // a Spanish message, UTF-8, when options is empty
};

// Parses and checks the arguments (UTF-8), terms included: characters the term entry would discard, more than 20
// characters, a search form under 3 characters and more than nine secondary terms are errors. A matrices file to
// replay takes the place of the terms.
ParseResult parseArguments(const std::vector<std::string>& arguments);

const char* usageText();

} // namespace zelvor::cli
