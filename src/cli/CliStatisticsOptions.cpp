/*
 * Parses and cross-checks the statistics options. isStatisticsOption lets the argument reader
 * route names here. setStatisticsOption parses one value into StatisticsOptions and returns a
 * Spanish refusal on bad input. checkStatisticsOptions runs once every argument is read, testing
 * the options against each other and against the search arguments, since the options may come in
 * any order.
 */
#include "CliStatisticsOptions.h"

#include "cli/CliOptions.h"
#include "cli/ShownText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zelvor::cli {

namespace {

template <typename Number> std::optional<Number> parseWhole(const std::string& text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed and std::from_chars skips no whitespace, so "12a" (which
    // stops at 'a') and " 12" are refused, as is a value out of range for Number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A whole number in first..last, or nothing.
std::optional<int> parseInRange(const std::string& text, int first, int last)
{
    const std::optional<int> number = parseWhole<int>(text);
    // Both bounds are inclusive: with first 1, "0" is refused and "1" is accepted.
    if (!number || *number < first || *number > last)
        return std::nullopt;
    return number;
}

std::string refused(const std::string& option, const std::string& accepted, const std::string& value)
{
    return option + " admite " + accepted + ", no «" + shownArgument(value) + "».";
}

// The secondary terms left once the searches and --borrar are done, as far as the arguments tell (with --texto the
// terms are read later, so their arguments are counted).
size_t secondariesLeft(const CliOptions& options)
{
    // This is the same rule CliStatistics applies to a replayed file: --borrar N keeps at most N -
    // 1 secondaries, and 0 keeps them all. With 3 --secundaria arguments and --borrar 2, one
    // remains.
    if (options.takeBack == 0)
        return options.secondaryArguments.size();
    return std::min(options.secondaryArguments.size(), static_cast<size_t>(options.takeBack - 1));
}

// The first control setting given, as its option's name; nothing when none was.
std::optional<std::string> controlSettingGiven(const StatisticsOptions& options)
{
    // When several settings are given, the order of these tests decides which option the message
    // names.
    if (options.runs)
        return "--ejecuciones";
    if (options.seed)
        return "--semilla";
    if (options.stopAt)
        return "--parar-tras";
    if (options.threads)
        return "--hilos";
    if (options.matrix)
        return "--matriz";
    return std::nullopt;
}

} // namespace

bool isStatisticsOption(const std::string& name)
{
    static const char* const kNames[] = {"--salto-min", "--registro",   "--control", "--ejecuciones",
                                         "--semilla",   "--parar-tras", "--hilos",   "--matriz"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

std::optional<std::string> setStatisticsOption(const std::string& name, const std::string& value,
                                               StatisticsOptions& options)
{
    // The largest int serves as the open upper bound for options that are only bounded below.
    constexpr int kLargest = std::numeric_limits<int>::max();
    if (name == "--salto-min") {
        const std::optional<int> skip = parseInRange(value, 1, kLargest);
        if (!skip)
            return refused(name, "un entero desde 1", value);
        options.minSkip = *skip;
    } else if (name == "--registro") {
        // An empty ledger name would mean no ledger, so it is refused rather than stored.
        if (value.empty())
            return "--registro necesita el nombre de un fichero.";
        options.ledger = value;
    } else if (name == "--control") {
        // The parsed optional is stored before it is tested, so a refused value also clears any
        // earlier valid setting of the same option.
        options.control = controlFromName(value);
        if (!options.control)
            return refused(name, "letras, palabras o versiculos", value);
    } else if (name == "--ejecuciones") {
        options.runs = parseInRange(value, 1, kMaxControlRuns);
        if (!options.runs)
            return refused(name, "un entero de 1 a " + std::to_string(kMaxControlRuns), value);
    } else if (name == "--semilla") {
        // Seeds take the full unsigned 64-bit range, which is the range the message spells out.
        options.seed = parseWhole<uint64_t>(value);
        if (!options.seed)
            return refused(name, "un entero de 0 a 18446744073709551615", value);
    } else if (name == "--parar-tras") {
        options.stopAt = parseInRange(value, 1, kLargest);
        if (!options.stopAt)
            return refused(name, "un entero desde 1", value);
    } else if (name == "--hilos") {
        // 0 is accepted here, unlike the other counts, because it stands for every core.
        options.threads = parseInRange(value, 0, kMaxControlThreads);
        if (!options.threads)
            return refused(name, "un entero de 0 (todos los núcleos) a " + std::to_string(kMaxControlThreads), value);
    } else if (name == "--matriz") {
        options.matrix = parseInRange(value, 1, kLargest);
        if (!options.matrix)
            return refused(name, "un número de matriz desde 1", value);
    }
    // A name not handled above is accepted silently, so callers filter with isStatisticsOption
    // first.
    return std::nullopt;
}

std::optional<std::string> checkStatisticsOptions(const CliOptions& options)
{
    const StatisticsOptions& statistics = options.statistics;
    if (!statistics.control) {
        if (const std::optional<std::string> setting = controlSettingGiven(statistics))
            return *setting + " solo se usa con --control letras|palabras|versiculos.";
    } else {
        if (!statistics.runs)
            return "--control necesita --ejecuciones R: cuántos textos de control se generan.";
        if (!statistics.seed)
            return "--control necesita --semilla S: con la misma semilla salen los mismos textos de control.";
    }
    // With --cargar the terms come from the file, and CliStatistics::prepare checks them once the
    // file is read. Any secondary left here is enough.
    if (!options.load.empty() || secondariesLeft(options) > 0)
        return std::nullopt;
    const bool proximity = std::any_of(options.outputs.begin(), options.outputs.end(),
                                       [](const Output& output) { return output.kind == Output::Kind::Proximidad; });
    // When both need a secondary term, the proximidad message takes precedence over the --matriz
    // one.
    if (proximity)
        return "--mostrar proximidad:I necesita al menos un término secundario (--secundaria) tras las búsquedas.";
    if (statistics.matrix)
        return "--matriz necesita al menos un término secundario (--secundaria) tras las búsquedas.";
    return std::nullopt;
}

} // namespace zelvor::cli
