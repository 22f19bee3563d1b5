#pragma once

// The statistics a control run computes on each control text, for the present run's searches.

#include "engine/SearchModel.h"
#include "montecarlo/ControlRunner.h"
#include "stats/MatrixProximity.h"
#include "stats/OccurrenceCount.h"

namespace zelvor {

// The count of a term over a control text, on the universe of `shape` (its term, d_min, D and direction; its
// strand is ignored). Each run counts on one thread: the runner spreads the runs over the cores.
ControlStatistic countStatistic(const CountQuery& shape);

// The best proximity score over the matrices that the run's primary search and its secondary searches (slots 2..10
// in order, each narrowing the list when it finds something, as the program does) give on a control text: this
// counts the choice of one matrix among the hits exactly. A control text that leaves no matrix scores 0 (p_M = 1).
// The statistic keeps its own copy of what it needs from `model`. Precondition: a primary search was run and at
// least one secondary slot holds a term.
ControlStatistic bestOfHStatistic(const SearchModel& model);

} // namespace zelvor
