#pragma once

#include "SearchSettings.h"

#include <string>
#include <string_view>

namespace zelvor {

// The inputs of one search, as a line of the matrices file.
struct SearchRecord
{
    bool notJoined = false; // "NO" when the strand was not joined, "SI" otherwise
    std::string typedTerm;  // cut to 20
    std::string searchForm; // cut to 20
    std::string date = "0000";
    int ruleIndex = 1; // CBuscarSecun
    int distanceIndex = kDefaultDistanceIndex;
    int directionIndex = 2; // ComboBusqueda
    int typeIndex = 0;      // ComboTipo
};

// `Salvar_Datos`'s line: "01", "SI"/"NO", term in 20, form in 20, date in 4, the rule index, the distance index
// in two digits, the direction and type indexes, "N". 54 characters for indexes in their boxes' ranges.
std::string searchRecordLine(const SearchRecord& record);

} // namespace zelvor
