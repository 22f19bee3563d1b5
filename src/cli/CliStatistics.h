#pragma once

// What the statistics add to one zelvor-cli run: --mostrar estadistica and proximidad:I, the control run and the
// ledger of trials. The run calls it at fixed points: prepare() once the corpus is loaded, searched() after every
// search, check() once the searches and the take-back are done, print() for each --mostrar item, then
// runControl() and record(). Every failure throws StatisticsStop.

#include "cli/CliLedger.h"
#include "cli/CliOptions.h"
#include "engine/SearchModel.h"
#include "montecarlo/ControlSource.h"
#include "stats/TermStatistics.h"
#include "trials/TrialCache.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

namespace zelvor::cli {

class CliStatistics
{
public:
    CliStatistics(const CliOptions& options, std::filesystem::path programFolder);

    // Before any search runs or any file is written: the ledger verifies, the control texts can be made from the
    // loaded strand (the word control needs Datos/Palabras.Toh beside the program, made for this strand), and a
    // matrices file to replay holds the secondary term that proximidad:I and --matriz need.
    void prepare(const SearchModel& model);

    // After each search: notes its trial for the ledger. The primary search's is the term's count at --salto-min;
    // a secondary search's is the best-scoring matrix of the list it left, charged for the primary hits.
    void searched(const SearchModel& model, bool primary);

    // Once the searches and the take-back are done, before anything is printed: what the statistics asked for
    // need is there (a primary search, a secondary term, matrix I in the current list).
    void check(const SearchModel& model) const;

    // Prints `output` as one JSON line and notes its trial when it is a statistic; false for any other item.
    bool print(std::ostream& out, const SearchModel& model, const Output& output);

    // The control run, when --control asks for one: prints its JSON line and notes its trial.
    void runControl(std::ostream& out, const SearchModel& model);

    // Appends the trials noted to the ledger, when --registro names one; notices (a torn line moved out) go to `err`.
    void record(std::ostream& err);

private:
    // The primary term's count at --salto-min, made once for the search's trial, estadistica and the control.
    TermStatistics termStatistics(const SearchModel& model);

    const CliOptions& m_options;
    std::filesystem::path m_programFolder;
    CliLedger m_ledger;
    std::optional<ControlSource> m_control;
    TrialCache m_trials;           // the strand's digest and the term's count, made once
    std::set<int> m_matricesNoted; // the I of every proximidad:I whose trial is noted
};

} // namespace zelvor::cli
