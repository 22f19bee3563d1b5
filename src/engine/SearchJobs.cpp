/*
 * Runs each job on the inputs it holds; the secondary job first cuts one matrix text per primary
 * hit, in list order, before searching them.
 */
#include "SearchJobs.h"

#include "engine/Matrix.h"

namespace zelvor {

PrimaryResult PrimaryJob::run(SearchProgress* progress) const
{
    return primarySearch({strand->text(), term, maxDistance, direction}, progress);
}

SecondaryResult SecondaryJob::run(SearchProgress* progress) const
{
    std::vector<std::string> texts;
    texts.reserve(matrixHits.size());
    for (const Hit& hit : matrixHits)
        texts.push_back(Crea_Matriz(*strand, hit.start, hit.skip, primaryLength, joined));
    return secondarySearch(LineList(std::move(texts)), query, progress);
}

} // namespace zelvor
