#include "PrimarySearch.h"

namespace zelvor {

PrimaryResult primarySearch(const PrimaryQuery& query, SearchProgress* progress)
{
    return primarySearchReference(query, progress);
}

} // namespace zelvor
