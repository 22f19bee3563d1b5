#pragma once

// The JSON objects zelvor-cli prints for the word-pair experiment, one line each (no line ending), UTF-8. Numbers are
// plain JSON numbers at full double precision (they read back to the same double); a value that is undefined or not
// finite is written as null. Words are written in the keys of the text's letters (the transliteration the term
// entry uses: "MTNYH" for the Hebrew text).

#include "engine/Alphabet.h"
#include "wrr/CorrectedDistance.h"
#include "wrr/Experiment.h"
#include "wrr/PairList.h"

#include <string>

namespace zelvor::wrr {

// --wrr-par: "w1", "w2", "D1", "D2" (the skip limits), "omega" (Ω_000), "v", "m" and "c" (null when undefined).
std::string wordPairJson(const WordPairResult& pair, const Alphabet& alphabet);

// --wrr: "formula_D" ("impresa" or "original"), "pares" (each pair of the list in order: "persona", "nombre",
// "fecha", "subconjunto", "D1", "D2", "omega", "v", "m", "c"), "N" and "N_subconjunto" (pairs with a defined c),
// "P1" .. "P4" (null when no pair counts); with permutations also "permutaciones" (R), "semilla", "rangos" and
// "rangos_relativos" (objects with keys "P1" .. "P4": the rank among the R + 1, 1 the smallest, and rank / (R + 1),
// null when the statistic is undefined). Precondition: a Completed result of runExperiment on `list`.
std::string experimentJson(const ExperimentResult& experiment, const PairList& list, const Alphabet& alphabet);

} // namespace zelvor::wrr
