/*
 * Tells a date search from a term search by the record's date field.
 */
#include "SearchRecord.h"

#include "engine/Formats.h"

namespace zelvor {

bool SearchRecord::dateSearch() const
{
    return trimmed(date) != "0000";
}

} // namespace zelvor
