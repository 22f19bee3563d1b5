/*
 * Turns an experiment's pairs into the "pares" export table, one row per pair in order, with the
 * same columns as the JSON pair objects.
 */
#include "ExperimentTable.h"

#include "wrr/WordLetters.h"

namespace zelvor::wrr {

ExportTable experimentTable(const ExperimentResult& experiment, const PairList& list, const Alphabet& alphabet)
{
    ExportTable table;
    table.name = "pares";
    table.columns = {"persona", "nombre", "fecha", "subconjunto", "D1", "D2", "omega", "v", "m", "c"};
    table.rows.reserve(experiment.pairs.size());
    for (const ExperimentPair& pair : experiment.pairs) {
        // at() throws std::out_of_range on a bad person, name or date index instead of reading
        // past the list.
        const ListedPerson& person = list.persons.at(static_cast<size_t>(pair.person));
        const WordPairResult& result = pair.result;
        const CorrectedDistance& distance = result.distance;
        // Cells follow the column order. Integers are widened to long long, subconjunto becomes 1
        // or 0, omega stays a double, and an undefined c becomes an empty ExportValue.
        table.rows.push_back({person.name, wordKeys(person.names.at(static_cast<size_t>(pair.name)).letters, alphabet),
                              wordKeys(person.dates.at(static_cast<size_t>(pair.date)).letters, alphabet),
                              pair.subset ? 1LL : 0LL, static_cast<long long>(result.skipLimit1),
                              static_cast<long long>(result.skipLimit2), distance.omega,
                              static_cast<long long>(distance.v), static_cast<long long>(distance.m),
                              distance.c ? ExportValue(*distance.c) : ExportValue()});
    }
    return table;
}

} // namespace zelvor::wrr
