#pragma once

// The options of zelvor-cli's statistics: the smallest skip counted, the ledger of trials and the control run.

#include "montecarlo/ControlKind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zelvor::cli {

struct CliOptions;

struct StatisticsOptions
{
    int minSkip = 2;    // --salto-min: d_min of the term's count, for --mostrar estadistica and the controls
    std::string ledger; // --registro: the ledger file the run's trials are appended to; empty for none
    // --control and its settings. Checked together once every argument is read, since they come in any order.
    std::optional<ControlKind> control;
    std::optional<int> runs;      // --ejecuciones: R
    std::optional<uint64_t> seed; // --semilla
    std::optional<int> stopAt;    // --parar-tras: h
    std::optional<int> threads;   // --hilos: K, 0 for every core
    std::optional<int> matrix;    // --matriz: I, rank matrix I's score instead of the primary term's count
};

// The largest R and K accepted.
inline constexpr int kMaxControlRuns = 1000000;
inline constexpr int kMaxControlThreads = 256;

// Whether `name` is one of the options above (each takes a value).
bool isStatisticsOption(const std::string& name);

// Sets the option `name` to `value` (UTF-8, as given). Failure: a Spanish message saying what is accepted.
std::optional<std::string> setStatisticsOption(const std::string& name, const std::string& value,
                                               StatisticsOptions& options);

// Checks the statistics options against the rest: the control's settings need --control, which needs
// --ejecuciones and --semilla; --mostrar proximidad:I and --matriz need a secondary term left after --borrar (with
// --cargar the file brings the terms: that is checked once it is read). Failure: a Spanish message.
std::optional<std::string> checkStatisticsOptions(const CliOptions& options);

} // namespace zelvor::cli
