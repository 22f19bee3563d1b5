/*
 * Builds the one-line JSON texts for a single pair and for a whole experiment, using nlohmann's
 * ordered JSON so keys come out in the order they are set. Shared helpers write a pair's skip
 * limits and distance fields, turn non-finite numbers and empty optionals into null, and dump
 * every object the same way.
 */
#include "WrrJson.h"

#include "wrr/WordLetters.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <cmath>

namespace zelvor::wrr {

namespace {

// Keys keep the order they were set in, the order the objects are documented in.
using Json = nlohmann::ordered_json;

constexpr const char* kStatisticNames[] = {"P1", "P2", "P3", "P4"};

Json numberOrNull(double value)
{
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

template <class T> Json valueOrNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

// These fields, in this order, end each pair object in both outputs.
void addDistance(Json& object, const WordPairResult& pair)
{
    object["D1"] = pair.skipLimit1;
    object["D2"] = pair.skipLimit2;
    object["omega"] = numberOrNull(pair.distance.omega);
    object["v"] = pair.distance.v;
    object["m"] = pair.distance.m;
    object["c"] = valueOrNull(pair.distance.c);
}

Json pairObject(const ExperimentPair& pair, const PairList& list, const Alphabet& alphabet)
{
    // pair.person, pair.name and pair.date index the list without bounds checks, so the pair must
    // come from this same list.
    const ListedPerson& person = list.persons[static_cast<size_t>(pair.person)];
    Json object;
    object["persona"] = person.name;
    object["nombre"] = wordKeys(person.names[static_cast<size_t>(pair.name)].letters, alphabet);
    object["fecha"] = wordKeys(person.dates[static_cast<size_t>(pair.date)].letters, alphabet);
    object["subconjunto"] = pair.subset;
    addDistance(object, pair.result);
    return object;
}

// Takes anything indexable by 0..3, one value per name in kStatisticNames, and each value may be
// empty.
template <class Values> Json byStatistic(const Values& values)
{
    Json object;
    for (size_t s = 0; s < std::size(kStatisticNames); ++s)
        object[kStatisticNames[s]] = valueOrNull(values[s]);
    return object;
}

std::string line(const Json& object)
{
    // No indent gives a single line. With ensure_ascii false, UTF-8 letters are written as they
    // are, and invalid UTF-8 is replaced instead of throwing.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string wordPairJson(const WordPairResult& pair, const Alphabet& alphabet)
{
    Json object;
    object["w1"] = wordKeys(pair.word1, alphabet);
    object["w2"] = wordKeys(pair.word2, alphabet);
    addDistance(object, pair);
    return line(object);
}

std::string experimentJson(const ExperimentResult& experiment, const PairList& list, const Alphabet& alphabet)
{
    assert(experiment.status == ExperimentStatus::Completed);
    Json object;
    object["formula_D"] = experiment.formula == SkipLimitFormula::Printed ? "impresa" : "original";
    object["pares"] = Json::array();
    for (const ExperimentPair& pair : experiment.pairs)
        object["pares"].push_back(pairObject(pair, list, alphabet));
    object["N"] = experiment.all.pairs;
    object["N_subconjunto"] = experiment.subset.pairs;
    for (size_t s = 0; s < std::size(kStatisticNames); ++s)
        object[kStatisticNames[s]] = numberOrNull(experiment.statistics[s]);
    // The permutation keys appear only when a test was run; without them the object ends at P4.
    if (const std::optional<PermutationOutcome>& test = experiment.permutations) {
        object["permutaciones"] = test->runs;
        object["semilla"] = test->seed;
        object["rangos"] = byStatistic(test->ranks);
        object["rangos_relativos"] = byStatistic(test->relativeRanks);
    }
    return line(object);
}

} // namespace zelvor::wrr
