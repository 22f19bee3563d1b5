#pragma once

// The word-pair experiment over a list: c for every name of every person against each of the person's dates, P1..P4
// over the pairs with a defined c (P3 and P4 over the subset: the pairs whose name or date carries the mark), and
// optionally the permutation test. zelvor-cli --wrr and the window's experiment.

#include "wrr/CorrectedDistance.h"
#include "wrr/LetterIndex.h"
#include "wrr/PairList.h"
#include "wrr/PairStatistics.h"
#include "wrr/PermutationTest.h"
#include "wrr/SkipLimit.h"
#include "wrr/WrrProgress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvor::wrr {

struct ExperimentSettings
{
    SkipLimitFormula formula = SkipLimitFormula::Printed;
    int threads = 0;                   // 0: one per hardware thread; the results never depend on it
    int permutations = 0;              // R; 0: no permutation test
    uint64_t seed = 0;                 // of the permutations
    bool keepPermutationValues = true; // see PermutationSettings::keepValues
};

// One pair of the list: a name and a date of the same person.
struct ExperimentPair
{
    int person = 0; // index into PairList::persons
    int name = 0;   // into the person's names
    int date = 0;   // into the person's dates
    bool subset = false;
    WordPairResult result;

    bool operator==(const ExperimentPair&) const = default;
};

enum class ExperimentStatus
{
    Completed,
    InvalidSettings, // negative R or threads, or an empty list: nothing ran
    Cancelled,
};

struct ExperimentResult
{
    ExperimentStatus status = ExperimentStatus::InvalidSettings;
    std::string message; // Spanish, when not Completed
    SkipLimitFormula formula = SkipLimitFormula::Printed;
    // Person by person in list order, each person's names in order, each name with each date in order.
    std::vector<ExperimentPair> pairs;
    DistanceTally all;                              // N, s and ln prod c over the pairs with a defined c
    DistanceTally subset;                           // the same over the subset
    FourStatistics statistics{};                    // P1..P4; NaN where no pair counts
    std::optional<PermutationOutcome> permutations; // when R >= 1
};

// Runs the experiment on the strand. Without permutations only the list's own pairs are computed; with them, every
// name against every date (c of a pair of words is computed once, however often the pair recurs). `progress` (may be
// null) goes through the stages Families, Distances and, with permutations, Permutations; its cancel stops the run
// within a fraction of a second (Cancelled), keeping the pairs and P1..P4 when it came during the permutations.
ExperimentResult runExperiment(const LetterIndex& strand, const PairList& list, const ExperimentSettings& settings,
                               WrrProgress* progress);

} // namespace zelvor::wrr
