#pragma once

#include "cli/CliStatisticsOptions.h"
#include "engine/Alphabet.h"
#include "engine/SearchSettings.h"
#include "wrr/SkipLimit.h"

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

// The largest R of --permutaciones.
inline constexpr int kMaxPermutations = 10000000;

struct CliOptions
{
    std::string corpus; // empty: Datos/Biblia.Toh beside the executable
    // --texto: a text of the catalogue (its name or file name) or a text file; empty for the corpus file.
    std::string text;
    int distanceIndex = kDefaultDistanceIndex;
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;
    bool notJoined = false;
    SecondaryRule rule = SecondaryRule::MasCorta;
    std::string termArgument;                    // the primary term as given (UTF-8)
    std::vector<std::string> secondaryArguments; // the secondary terms as given
    // The terms as the entry holds them (Windows-1252 keys of the text's letters), read by readTerms: by
    // parseArguments on the corpus file, once the text is loaded with --texto.
    std::string term;
    std::vector<std::string> secondaries;
    int takeBack = 0;             // N of --borrar, 0 for none
    std::string load;             // --cargar: a matrices file replayed instead of the terms
    std::string saveMatrices;     // --guardar: where the search records are written
    std::string report;           // --informe: where the text report is written
    StatisticsOptions statistics; // --salto-min, --registro, --control and its settings
    std::vector<Output> outputs;
    Format format = Format::Texto; // --formato
    std::string exportFile;        // --exportar: a .csv or .json file
    std::vector<Output> exported;  // the lists --exportar writes, each once
    // The word-pair experiment, run instead of the searches.
    std::vector<std::string> wordPair;                              // --wrr-par W1 W2, as given
    std::string pairList;                                           // --wrr: the pairs file
    std::optional<int> permutations;                                // --permutaciones R
    wrr::SkipLimitFormula formula = wrr::SkipLimitFormula::Printed; // --formula-d
    bool help = false;
    bool version = false;

    bool wordPairs() const { return !wordPair.empty() || !pairList.empty(); }
};

struct ParseResult
{
    std::optional<CliOptions> options;
    std::string error; // a Spanish message, UTF-8, when options is empty
};

// Parses and checks the arguments (UTF-8), terms included (readTerms; with --texto they are read once the text is
// loaded): more than nine secondary terms are an error. A matrices file to replay takes the place of the terms. With
// --formato csv or json, every --mostrar item must be one of the four lists, and csv takes exactly one; --exportar
// needs a .csv or .json file, a .csv exactly one list named by --mostrar, a .json the lists named (all four, every
// term list, when --mostrar names none). --wrr-par and --wrr take the place of the searches and go only with
// --texto, --corpus, --registro, --hilos, --formula-d and (--wrr) --permutaciones with --semilla.
ParseResult parseArguments(const std::vector<std::string>& arguments);

// Reads the terms' arguments as the term entry of the text searched holds them, into `term` and `secondaries`.
// `alphabet` is the text's (its letters typed as glyphs, final forms or in their transliteration, lower case read as
// capitals), null for the corpus file (A..Z, Ñ and digits; accented vowels refused with the term to type instead);
// `textName` (UTF-8) names the text in messages. A character that is no letter of the text, Hebrew points or
// accents (refused with the letters to type instead), more than 20 letters, a transformation the text lacks
// ("sin-voc" without vowels) and a search form under 3 letters are errors. Failure: a Spanish message (UTF-8).
std::optional<std::string> readTerms(CliOptions& options, const Alphabet* alphabet, const std::string& textName);

// What `zelvor-cli --ayuda` prints: the usage written in zelvor-cli.usage, lines ending in \n.
const char* usageText();

} // namespace zelvor::cli
