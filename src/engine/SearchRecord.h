#pragma once

#include "engine/SearchSettings.h"

#include <string>

namespace zelvor {

// The inputs of one search that found something: one record of the matrices file. The model writes one per
// search and replays a loaded file from them.
struct SearchRecord
{
    bool notJoined = false;    // the strand mode of a primary search
    std::string typedTerm;     // cut to 20
    std::string searchForm;    // cut to 20
    std::string date = "0000"; // the year of a date search, four characters as typed; "0000" otherwise
    SecondaryRule rule = SecondaryRule::MasCorta;
    int distanceIndex = kDefaultDistanceIndex;
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;

    // A date search is one whose date is not "0000" once blanks are trimmed.
    bool dateSearch() const;
    bool operator==(const SearchRecord&) const = default;
};

} // namespace zelvor
