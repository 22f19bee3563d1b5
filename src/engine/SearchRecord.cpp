#include "SearchRecord.h"

#include "Formats.h"

namespace zelvor {

bool SearchRecord::dateSearch() const
{
    return trimmed(date) != "0000";
}

} // namespace zelvor
