#pragma once

// The statistics a control run computes on each control text, for the present run's searches.

#include "engine/SearchModel.h"
#include "engine/SecondarySearch.h"
#include "montecarlo/ControlRunner.h"
#include "stats/MatrixProximity.h"
#include "stats/OccurrenceCount.h"

#include <memory>
#include <string>
#include <vector>

namespace zelvor {

// The count of a term over a control text, on the universe of `shape` (its term, d_min, D and direction; its
// strand is ignored). Each run counts on one thread: the runner spreads the runs over the cores.
ControlStatistic countStatistic(const CountQuery& shape);

// What the best-of-H statistic repeats on each control text: the run's primary search, its secondary searches in
// slot order and the scorer of the matrices they leave.
struct BestOfHSearches
{
    std::string primaryForm;
    int maxDistance = 0; // D
    Direction direction = Direction::Completa;
    bool joined = true;
    std::vector<SecondaryQuery> secondaries;
    std::shared_ptr<const ProximityScorer> scorer;
};

// The searches of the run in `model` (slots 2..10 that hold a term). Precondition: a primary search was run.
BestOfHSearches bestOfHSearches(const SearchModel& model);

// The best proximity score over the matrices that the primary search and the secondary searches of `searches` (in
// order, each narrowing the list when it finds something, as the program does) give on a control text: this counts
// the choice of one matrix among the hits exactly. A control text that leaves no matrix scores 0 (p_M = 1).
// Precondition: a scorer (built for the same secondary terms).
ControlStatistic bestOfHStatistic(BestOfHSearches searches);
// bestOfHStatistic() of the run in `model`; the statistic keeps its own copy of what it needs.
ControlStatistic bestOfHStatistic(const SearchModel& model);

} // namespace zelvor
