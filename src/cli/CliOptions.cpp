/*
 * Turns the command-line arguments into a checked CliOptions and turns the typed terms into the
 * entry's key form. A Parser walks the arguments once, storing each option into its CliOptions and
 * each option name into a set, and only then checks how the options combine. Checking stops at the
 * first problem, which is thrown as a Failure carrying a Spanish message. parseArguments and
 * readTerms are the only places that catch it, and they return the message instead. With --texto
 * the terms stay unread until the caller loads the text and calls readTerms with its alphabet.
 */
#include "CliOptions.h"

#include "cli/ShownText.h"
#include "cli/Usage.h"
#include "engine/Cp1252.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "files/ResultExport.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace zelvor::cli {

namespace {

// Internal exception that only carries the user message; it never leaves this file because both
// public entry points catch it.
struct Failure
{
    std::string message;
};

// The whole string must be a base-10 int: "12a", "" and values that overflow int all give nullopt,
// because from_chars must consume every character without error; a leading '-' is accepted, so
// callers check the range themselves.
std::optional<int> parseNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The letter an accented Windows-1252 vowel (or y) is written with in the entry, upper case; '\0' for any
// other character.
char withoutAccent(char c)
{
    // Row i holds the bytes written as kPlain[i]; a byte found in no row maps to '\0'.
    static constexpr std::string_view kAccented[] = {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5",
                                                     "\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB",
                                                     "\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF",
                                                     "\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6",
                                                     "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC",
                                                     "\xDD\xFD\xFF"};
    static constexpr char kPlain[] = "AEIOUY";
    for (std::size_t vowel = 0; vowel < std::size(kAccented); ++vowel) {
        if (kAccented[vowel].find(c) != std::string_view::npos)
            return kPlain[vowel];
    }
    return '\0';
}

// The term as the entry would hold it: upper case, Windows-1252, every character accepted, at most 20.
std::string entryTerm(const std::string& argument, TermType type)
{
    // Both messages are built up front because several checks below throw the same refusal.
    const std::string shown = "El término «" + shownArgument(argument) + "»";
    const std::string refused = shown + " contiene caracteres no permitidos (solo letras sin acentos y cifras).";
    // Text that cannot be converted to Windows-1252 is refused outright.
    const std::optional<std::string> bytes = utf8ToCp1252(argument);
    if (!bytes)
        throw Failure{refused};
    std::string typed;
    bool accented = false;
    // A byte the entry accepts is kept as its key; any other byte is mapped through withoutAccent,
    // and a byte neither accepts is refused. The loop finishes before the accent error is raised,
    // so the suggested spelling holds the whole term with every accent removed.
    for (const char c : *bytes) {
        const char accepted = acceptedEntryKey(c);
        const char plain = accepted != '\0' ? accepted : withoutAccent(c);
        if (plain == '\0')
            throw Failure{refused};
        accented = accented || accepted == '\0';
        typed += plain;
    }
    // The entry takes no accents: the term is meant without them.
    if (accented)
        throw Failure{shown + " lleva acentos, que no se usan: escriba " + cp1252ToUtf8(typed) + "."};
    // Length is checked only after the accent check, on the converted bytes.
    if (typed.size() > static_cast<size_t>(kMaxTermLength))
        throw Failure{shown + " tiene más de 20 caracteres."};
    // The minimum applies to the search form Crea_Tipo builds for the chosen type, not to the
    // typed term, so a term of acceptable length can still be refused here.
    if (Crea_Tipo(typed, type).size() < static_cast<size_t>(kMinFormLength))
        throw Failure{"La forma de búsqueda de «" + shownArgument(argument) + "» tiene menos de 3 caracteres."};
    return typed;
}

// Points and accents of Hebrew (U+0591..U+05C7, with the maqaf, paseq and sof pasuq among them) and combining
// accents: a term is typed without them.
bool isMark(char32_t codePoint)
{
    // Both ranges are inclusive.
    return (codePoint >= 0x0591 && codePoint <= 0x05C7) || (codePoint >= 0x0300 && codePoint <= 0x036F);
}

// The term as the entry of a text would hold it: the keys of its letters, at most 20, typed as the text's glyphs,
// their other forms (final forms) or keys (the transliteration), lower case read as capitals.
std::string entryTermOnText(const std::string& argument, TermType type, const Alphabet& alphabet,
                            const std::string& textName)
{
    const std::string shown = "El término «" + shownArgument(argument) + "»";
    // The whole argument is validated first so that decode below only ever sees well-formed UTF-8.
    if (utf8::firstInvalid(argument) != std::string::npos)
        throw Failure{shown + " no es texto UTF-8."};
    std::string typed;
    bool marked = false;
    // Each character is looked up with all of its bytes. Marks are skipped but remembered, and any
    // other unknown character stops the reading with its code point in the message.
    for (size_t at = 0; at < argument.size();) {
        const utf8::Decoded character = utf8::decode(argument, at);
        const char key = acceptedEntryKey(std::string_view(argument).substr(at, character.length), alphabet);
        if (key != '\0')
            typed += key;
        else if (isMark(character.codePoint))
            marked = true;
        else
            throw Failure{shown + " tiene " + utf8::shown(character.codePoint) + ", que no es una letra del texto «" +
                          textName + "»."};
        at += character.length;
    }
    // As with accents, the marks are reported only after the whole term is read, so the suggestion
    // spells out every letter.
    if (marked)
        throw Failure{shown + " lleva puntos o acentos, que no se usan: escriba " + alphabet.glyphsOfKeys(typed) + "."};
    if (typed.size() > static_cast<size_t>(kMaxTermLength))
        throw Failure{shown + " tiene más de 20 letras."};
    // Availability is tested before Crea_Tipo, so "sin-voc" on a text without vowels gets its own
    // message.
    if (!typeAvailable(type, alphabet))
        throw Failure{"--tipo sin-voc no se aplica al texto «" + textName + "», que no tiene vocales."};
    if (Crea_Tipo(typed, type, alphabet).size() < static_cast<size_t>(kMinFormLength))
        throw Failure{"La forma de búsqueda de «" + shownArgument(argument) + "» tiene menos de 3 letras."};
    return typed;
}

// Rewrites term and secondaries from the arguments each time; secondaries is cleared first so that
// a second call does not append duplicates.
void readTermsOrThrow(CliOptions& options, const Alphabet* alphabet, const std::string& textName)
{
    // A null alphabet means the corpus file's fixed key set; otherwise the text's alphabet decides
    // which letters are accepted.
    const auto read = [&](const std::string& argument) {
        return alphabet ? entryTermOnText(argument, options.type, *alphabet, textName)
                        : entryTerm(argument, options.type);
    };
    options.term = read(options.termArgument);
    options.secondaries.clear();
    for (const std::string& secondary : options.secondaryArguments)
        options.secondaries.push_back(read(secondary));
}

// What goes with --wrr-par and --wrr; every other option is refused with them.
const std::set<std::string>& wordPairOptions()
{
    // Compared against every name the user gave, so --wrr-par and --wrr themselves must be listed
    // too.
    static const std::set<std::string> options = {"--texto",     "--corpus",  "--registro",
                                                  "--hilos",     "--semilla", "--permutaciones",
                                                  "--formula-d", "--wrr-par", "--wrr"};
    return options;
}

// Exact, case-sensitive lookup; an unknown value names the option and the value in the error.
template <typename T>
T choose(const std::map<std::string, T>& choices, const std::string& value, const std::string& option)
{
    const auto found = choices.find(value);
    if (found == choices.end())
        throw Failure{"Valor no válido para " + option + ": «" + shownArgument(value) + "»."};
    return found->second;
}

// estadistica and proximidad:I.
std::optional<Output> statisticsOutput(const std::string& value)
{
    // "proximidad:2" gives Proximidad with index 2. "proximidad:0", "proximidad:" and
    // "proximidad:x" all give index 0 and so nullopt, which leaves parseOutput to refuse them.
    if (value == "estadistica")
        return Output{Output::Kind::Estadistica, 0};
    const std::string prefix = "proximidad:";
    const int index = value.starts_with(prefix) ? parseNumber(value.substr(prefix.size())).value_or(0) : 0;
    if (index >= 1)
        return Output{Output::Kind::Proximidad, index};
    return std::nullopt;
}

Output parseOutput(const std::string& value)
{
    // Statistics items are tried first, then the names without an index, then name:index.
    if (const std::optional<Output> statistic = statisticsOutput(value))
        return *statistic;
    static const std::map<std::string, Output::Kind> plain = {{"lista", Output::Kind::Lista},
                                                              {"ubicaciones", Output::Kind::Ubicaciones},
                                                              {"historico", Output::Kind::Historico},
                                                              {"amtz", Output::Kind::Amtz},
                                                              {"resumen", Output::Kind::Resumen}};
    if (const auto found = plain.find(value); found != plain.end())
        return {found->second, 0};
    // Without a colon the name is the whole value and the index is 0, so a bare "registros" or
    // "matriz" is refused. "registros:3" is accepted only up to kSlotCount. "matriz:I" has only a
    // lower bound here; CliRun checks it against the matrices once the searches are done.
    const size_t colon = value.find(':');
    const std::string name = value.substr(0, colon);
    const int index = colon == std::string::npos ? 0 : parseNumber(value.substr(colon + 1)).value_or(0);
    if (name == "registros" && index >= 1 && index <= kSlotCount)
        return {Output::Kind::Registros, index};
    if (name == "matriz" && index >= 1)
        return {Output::Kind::Matriz, index};
    throw Failure{"Valor no válido para --mostrar: «" + shownArgument(value) + "»."};
}

// The four kinds that --formato and --exportar accept.
bool isList(Output::Kind kind)
{
    return kind == Output::Kind::Lista || kind == Output::Kind::Registros || kind == Output::Kind::Ubicaciones ||
           kind == Output::Kind::Historico;
}

// Reverses parseOutput for messages; Resumen breaks out of the switch to the final return.
std::string outputName(const Output& output)
{
    switch (output.kind) {
    case Output::Kind::Lista:
        return "lista";
    case Output::Kind::Registros:
        return "registros:" + std::to_string(output.index);
    case Output::Kind::Matriz:
        return "matriz:" + std::to_string(output.index);
    case Output::Kind::Ubicaciones:
        return "ubicaciones";
    case Output::Kind::Historico:
        return "historico";
    case Output::Kind::Amtz:
        return "amtz";
    case Output::Kind::Estadistica:
        return "estadistica";
    case Output::Kind::Proximidad:
        return "proximidad:" + std::to_string(output.index);
    case Output::Kind::Resumen:
        break;
    }
    return "resumen";
}

// The lists among the --mostrar items, each once, in the order named.
std::vector<Output> distinctLists(const std::vector<Output>& outputs)
{
    // Equality compares both kind and index, so registros:1 and registros:2 are both kept, while a
    // repeated lista is kept once.
    std::vector<Output> lists;
    for (const Output& output : outputs) {
        if (isList(output.kind) && std::find(lists.begin(), lists.end(), output) == lists.end())
            lists.push_back(output);
    }
    return lists;
}

// Reads the arguments in order through m_next; value() consumes the argument after an option,
// whatever it looks like.
class Parser
{
public:
    explicit Parser(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

    CliOptions parse()
    {
        std::vector<std::string> secondaries;
        std::string term;
        // --secundaria is tested before the general "--" branch because its values go into a local
        // list, not into m_options. The first bare argument becomes the primary term, and any
        // later one is an error.
        while (m_next < m_arguments.size()) {
            const std::string argument = m_arguments[m_next++];
            if (argument == "--secundaria") {
                m_given.insert(argument);
                secondaries.push_back(value(argument));
            } else if (argument.starts_with("--") || argument == "-h") {
                m_given.insert(argument);
                option(argument);
            } else if (term.empty()) {
                term = argument;
            } else {
                throw Failure{"Sobra el argumento «" + shownArgument(argument) +
                              "»: solo se admite un término primario."};
            }
        }
        // Help and version return before any combination check, so they win over otherwise invalid
        // arguments.
        if (m_options.help || m_options.version)
            return m_options;
        if (!m_options.text.empty() && !m_options.corpus.empty())
            throw Failure{"--texto y --corpus no van juntos: --corpus lee otro fichero corpus, y --texto elige un "
                          "texto."};
        // The word-pair experiment has its own rules and skips the format, load and term checks
        // entirely.
        if (m_options.wordPairs())
            return checkWordPairs(term);
        checkWordPairOptionsAbsent();
        checkFormats();
        // A matrices file replaces the terms, so giving terms alongside it is an error.
        if (!m_options.load.empty()) {
            if (!term.empty() || !secondaries.empty())
                throw Failure{"Con --cargar no se dan términos: el fichero de matrices los trae."};
            return withDefaultOutput();
        }
        if (term.empty())
            throw Failure{"Falta el término de búsqueda."};
        // Nine secondary terms is the most accepted.
        if (secondaries.size() > 9)
            throw Failure{"No se admiten más de 9 términos secundarios."};
        m_options.termArgument = term;
        m_options.secondaryArguments = secondaries;
        // A text's letters are known once it is loaded; the corpus file's now.
        if (m_options.text.empty())
            readTermsOrThrow(m_options, nullptr, std::string(kCorpusTextName));
        return withDefaultOutput();
    }

private:
    // --wrr-par and --wrr: no term, and only the options that go with them.
    CliOptions checkWordPairs(const std::string& term)
    {
        // m_given records every option name given, --secundaria included, so any name outside
        // wordPairOptions is refused.
        if (!m_options.wordPair.empty() && !m_options.pairList.empty())
            throw Failure{"--wrr-par y --wrr no van juntos: uno mide un par de palabras, el otro una lista."};
        if (!term.empty())
            throw Failure{"Sobra el argumento «" + shownArgument(term) + "»: --wrr-par y --wrr no buscan términos."};
        for (const std::string& given : m_given) {
            if (!wordPairOptions().contains(given))
                throw Failure{given + " no se usa con --wrr-par ni con --wrr."};
        }
        // A seed is allowed here only together with permutations, and permutations need both a
        // seed and a pairs list.
        if (m_options.permutations && m_options.pairList.empty())
            throw Failure{"--permutaciones solo se usa con --wrr LISTA."};
        if (m_options.permutations && !m_options.statistics.seed)
            throw Failure{"--permutaciones necesita --semilla S: con la misma semilla salen las mismas "
                          "permutaciones."};
        if (m_options.statistics.seed && !m_options.permutations)
            throw Failure{"--semilla solo se usa con --control o con --permutaciones."};
        return m_options;
    }

    // The reverse check: options that belong only to the word-pair experiment are refused
    // everywhere else.
    void checkWordPairOptionsAbsent() const
    {
        for (const char* name : {"--permutaciones", "--formula-d"}) {
            if (m_given.contains(name))
                throw Failure{std::string(name) + " solo se usa con --wrr-par o --wrr."};
        }
    }

    // Shared last step of both search paths; the statistics options are checked before the default
    // output is added.
    CliOptions withDefaultOutput()
    {
        if (const std::optional<std::string> problem = checkStatisticsOptions(m_options))
            throw Failure{*problem};
        // A control run prints its own result: the hit list is printed only when asked for then.
        if (m_options.outputs.empty() && !m_options.statistics.control)
            m_options.outputs.push_back({Output::Kind::Lista, 0});
        return m_options;
    }

    // The output format and the export file against the --mostrar items the user named.
    void checkFormats()
    {
        // Distinct lists are computed once and used both for the CSV count and for the export.
        const std::vector<Output> lists = distinctLists(m_options.outputs);
        if (m_options.format != Format::Texto) {
            for (const Output& output : m_options.outputs) {
                if (!isList(output.kind))
                    throw Failure{"--formato " + m_formatName + " no se aplica a --mostrar " + outputName(output) +
                                  ": solo a lista, registros:K, ubicaciones e historico."};
            }
            // Repeats are not counted, so "--mostrar lista --mostrar lista" still passes with CSV.
            if ((m_options.format == Format::Csv || m_options.format == Format::CsvSpanish) && lists.size() > 1)
                throw Failure{"Con --formato " + m_formatName + ", --mostrar debe nombrar una sola lista."};
        }
        if (m_options.exportFile.empty())
            return;
        // The export format is taken from the file name, which must end in .csv or .json.
        const std::optional<ExportFormat> format = exportFormatOf(m_options.exportFile);
        if (!format)
            throw Failure{"El fichero de --exportar «" + shownArgument(m_options.exportFile) +
                          "» debe terminar en .csv o .json."};
        if (*format == ExportFormat::Csv && lists.size() != 1)
            throw Failure{"Para exportar a CSV, --mostrar debe nombrar exactamente una lista (lista, registros:K, "
                          "ubicaciones o historico)."};
        // With no list named, the export holds all four lists, with registros at index 0 standing
        // for every term list.
        m_options.exported = lists;
        if (lists.empty())
            m_options.exported = {{Output::Kind::Lista, 0},
                                  {Output::Kind::Registros, 0},
                                  {Output::Kind::Ubicaciones, 0},
                                  {Output::Kind::Historico, 0}};
    }

    // Consumes the next argument even if it starts with "--", so "--texto --corpus" takes
    // "--corpus" as the text name.
    std::string value(const std::string& option)
    {
        if (m_next >= m_arguments.size())
            throw Failure{"Falta el valor de " + option + "."};
        return m_arguments[m_next++];
    }

    // A file name: an empty one would name no file at all.
    std::string fileValue(const std::string& option)
    {
        std::string file = value(option);
        if (file.empty())
            throw Failure{option + " necesita el nombre de un fichero."};
        return file;
    }

    void option(const std::string& name)
    {
        // Repeating an option overwrites the earlier value, except --mostrar, which appends.
        // --wrr-par takes two values, and a braced initializer evaluates them left to right, so W1
        // and W2 keep their order.
        if (name == "--ayuda" || name == "--help" || name == "-h")
            m_options.help = true;
        else if (name == "--version")
            m_options.version = true;
        else if (name == "--hnu")
            m_options.notJoined = true;
        else if (name == "--corpus")
            m_options.corpus = fileValue(name);
        else if (name == "--texto")
            m_options.text = textValue(name);
        else if (name == "--wrr-par")
            m_options.wordPair = {value(name), value(name)};
        else if (name == "--wrr")
            m_options.pairList = fileValue(name);
        else if (name == "--permutaciones")
            m_options.permutations = permutations(value(name));
        else if (name == "--formula-d")
            m_options.formula = choose<wrr::SkipLimitFormula>(
                {{"impresa", wrr::SkipLimitFormula::Printed}, {"original", wrr::SkipLimitFormula::Original}},
                value(name), name);
        else if (name == "--distancia")
            m_options.distanceIndex = distance(value(name));
        else if (name == "--busqueda")
            m_options.direction = choose<Direction>(
                {{"directa", Direction::Directa}, {"inversa", Direction::Inversa}, {"completa", Direction::Completa}},
                value(name), name);
        else if (name == "--tipo")
            m_options.type = choose<TermType>({{"normal", TermType::Normal},
                                               {"a-z", TermType::AZ},
                                               {"a-b", TermType::AB},
                                               {"b-a", TermType::BA},
                                               {"sin-voc", TermType::SinVoc}},
                                              value(name), name);
        else if (name == "--regla")
            m_options.rule = choose<SecondaryRule>({{"pc", SecondaryRule::PrimeraCoincidencia},
                                                    {"mc", SecondaryRule::MasCorta},
                                                    {"m2", SecondaryRule::MasCortaCentrada}},
                                                   value(name), name);
        else if (name == "--borrar")
            m_options.takeBack = takeBack(value(name));
        else if (name == "--cargar")
            m_options.load = fileValue(name);
        else if (name == "--guardar")
            m_options.saveMatrices = fileValue(name);
        else if (name == "--informe")
            m_options.report = fileValue(name);
        else if (isStatisticsOption(name))
            statisticsOption(name);
        else if (name == "--mostrar")
            m_options.outputs.push_back(parseOutput(value(name)));
        else if (name == "--formato")
            m_options.format = outputFormat(value(name));
        else if (name == "--exportar")
            m_options.exportFile = fileValue(name);
        else
            throw Failure{"Opción desconocida: «" + shownArgument(name) + "»."};
    }

    // setStatisticsOption stores the value and returns a message only on failure.
    void statisticsOption(const std::string& name)
    {
        if (const std::optional<std::string> problem = setStatisticsOption(name, value(name), m_options.statistics))
            throw Failure{*problem};
    }

    // distanceIndex gives a negative index for a number outside the list, and the same refusal
    // covers text that is not a number.
    static int distance(const std::string& text)
    {
        const std::optional<int> number = parseNumber(text);
        const int index = number ? distanceIndex(*number) : -1;
        if (index < 0)
            throw Failure{"La distancia «" + shownArgument(text) +
                          "» no es una de las de la lista (10, 20, ... 25000)."};
        return index;
    }

    // The name as typed is kept for checkFormats messages; it is stored before choose runs, so an
    // invalid value still leaves it set, but the throw ends parsing anyway.
    Format outputFormat(const std::string& text)
    {
        m_formatName = text;
        return choose<Format>(
            {{"texto", Format::Texto}, {"csv", Format::Csv}, {"csv-es", Format::CsvSpanish}, {"json", Format::Json}},
            text, "--formato");
    }

    std::string textValue(const std::string& option)
    {
        std::string text = value(option);
        if (text.empty())
            throw Failure{option + " necesita el nombre de un texto o de un fichero de texto."};
        return text;
    }

    // Accepts 1 through kMaxPermutations inclusive.
    static int permutations(const std::string& text)
    {
        const std::optional<int> number = parseNumber(text);
        if (!number || *number < 1 || *number > kMaxPermutations)
            throw Failure{"--permutaciones admite un entero de 1 a " + std::to_string(kMaxPermutations) + ", no «" +
                          shownArgument(text) + "»."};
        return *number;
    }

    // Accepts 1 through 9 inclusive.
    static int takeBack(const std::string& text)
    {
        const std::optional<int> number = parseNumber(text);
        if (!number || *number < 1 || *number > 9)
            throw Failure{"--borrar admite de 1 a 9, no «" + shownArgument(text) + "»."};
        return *number;
    }

    // A reference to the caller's vector, so the Parser must not outlive it; parseArguments uses a
    // temporary.
    const std::vector<std::string>& m_arguments;
    size_t m_next = 0;
    CliOptions m_options;
    std::string m_formatName = "texto";
    std::set<std::string> m_given; // the options named, for those that go only with some others
};

} // namespace

// Only Failure is turned into an error message; any other exception passes on to the caller.
ParseResult parseArguments(const std::vector<std::string>& arguments)
{
    try {
        return {Parser(arguments).parse(), {}};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

// A failure stops at the first bad term; by then term and some secondaries may already be
// rewritten.
std::optional<std::string> readTerms(CliOptions& options, const Alphabet* alphabet, const std::string& textName)
{
    try {
        readTermsOrThrow(options, alphabet, textName);
    } catch (const Failure& failure) {
        return failure.message;
    }
    return std::nullopt;
}

// Returns kZelvorCliUsage as is.
const char* usageText()
{
    return kZelvorCliUsage;
}

} // namespace zelvor::cli
