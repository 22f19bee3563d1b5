#include "SearchRecord.h"

#include "Formats.h"

namespace zelvor {

std::string searchRecordLine(const SearchRecord& record)
{
    std::string distance = std::to_string(record.distanceIndex);
    if (record.distanceIndex < 10)
        distance = "0" + distance;
    return "01" + std::string(record.notJoined ? "NO" : "SI") + fitted(record.typedTerm, 20) +
           fitted(record.searchForm, 20) + paddedTo(record.date, 4, ' ') + std::to_string(record.ruleIndex) + distance +
           std::to_string(record.directionIndex) + std::to_string(record.typeIndex) + "N";
}

} // namespace zelvor
