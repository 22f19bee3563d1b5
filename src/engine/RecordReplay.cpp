// Selecting what a record of a matrices file holds, as loading the file does before it runs the record's search.

#include "engine/SearchModel.h"

namespace zelvor {

void SearchModel::selectRecord(const SearchRecord& record, bool primary)
{
    assertNoSearchOpen();
    if (primary) {
        setTypedTerm(record.typedTerm);
        setSearchForm(record.searchForm);
        setRule(record.rule);
        setDistanceIndex(record.distanceIndex);
        setDirection(record.direction);
        // Choosing the type derives the search form from the term again.
        setTermType(record.type);
        return;
    }
    setTermType(record.type);
    if (record.dateSearch()) {
        setTermType(TermType::Normal);
        setDate(record.date);
    } else {
        setTypedTerm(record.typedTerm);
    }
    setSearchForm(record.searchForm);
    setRule(record.rule);
    setDistanceIndex(record.distanceIndex);
    setDirection(record.direction);
}

} // namespace zelvor
