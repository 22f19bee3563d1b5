#pragma once

// The pairs of a word-pair experiment as a table to export as CSV (files/ExportTable): the same fields as the
// "pares" of experimentJson, so that a spreadsheet and a script read the same figures.

#include "engine/Alphabet.h"
#include "files/ExportTable.h"
#include "wrr/Experiment.h"
#include "wrr/PairList.h"

namespace zelvor::wrr {

// The table "pares": one row per pair of the experiment, in its order, with the columns persona, nombre, fecha
// (the words in the keys of their letters, as experimentJson writes them), subconjunto (1 or 0), D1, D2, omega (Ω_000),
// v, m and c (empty when undefined). Precondition: `experiment` came from runExperiment on `list` and kept its pairs
// (Completed, or cancelled during the permutations).
ExportTable experimentTable(const ExperimentResult& experiment, const PairList& list, const Alphabet& alphabet);

} // namespace zelvor::wrr
