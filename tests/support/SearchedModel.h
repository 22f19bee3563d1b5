#pragma once

#include "engine/SearchModel.h"
#include "tests/support/TestStrands.h"

#include <initializer_list>

namespace zelvor::fixtures {

// The run most window and report tests look at: a random strand of eight letters, a primary search for ABC up to
// distance 30 (748 hits), then the given secondary terms under the rule the primary search leaves ("Más Corta.").
inline SearchModel searchedModel(std::initializer_list<const char*> secondaries = {})
{
    SearchModel model;
    model.setStrandText(randomStrand(200, 7, "abcdefgh"));
    model.setDistanceIndex(distanceIndex(30));
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    for (const char* term : secondaries) {
        model.setTypedTerm(term);
        model.runSecondary(nullptr);
    }
    return model;
}

} // namespace zelvor::fixtures
