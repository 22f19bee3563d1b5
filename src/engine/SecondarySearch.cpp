#include "SecondarySearch.h"

namespace zelvor {

SecondaryResult secondarySearch(const LineList& matrices, const SecondaryQuery& query, SearchProgress* progress)
{
    return secondarySearchReference(matrices, query, progress);
}

} // namespace zelvor
