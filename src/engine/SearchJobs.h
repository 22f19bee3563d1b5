#pragma once

#include "engine/PrimarySearch.h"
#include "engine/Results.h"
#include "engine/SecondarySearch.h"
#include "engine/Strand.h"

#include <memory>
#include <string>
#include <vector>

namespace zelvor {

// The search of a primary search command, cut loose from the model: it holds everything it reads, so it can run
// on another thread while the model stays with the window. Made by SearchModel::openPrimary.
struct PrimaryJob
{
    std::shared_ptr<const Strand> strand;
    std::string term; // the search form
    int maxDistance = 0;
    Direction direction = Direction::Completa;

    PrimaryResult run(SearchProgress* progress) const;
};

// The search of a secondary search command: the matrices of the list searched (cut from the strand as the job
// runs), and the query. Made by SearchModel::openSecondary.
struct SecondaryJob
{
    std::shared_ptr<const Strand> strand;
    std::vector<Hit> matrixHits; // the primary hit of each matrix searched, in list order
    int primaryLength = 0;       // of the primary search form: the matrices' row offset
    bool joined = true;
    SecondaryQuery query;

    int matrixCount() const { return static_cast<int>(matrixHits.size()); }
    SecondaryResult run(SearchProgress* progress) const;
};

} // namespace zelvor
