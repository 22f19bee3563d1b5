/*
 * Runs the word-pair experiment over a list. PairPlan gives each distinct word and each distinct
 * (name, date) pair of word indices one slot, so distanceTable computes each pair once. Per-person
 * cells of pair indices then map every listed name-and-date combination back to its result.
 * runExperiment checks the settings, builds the plan, fetches the distances, lists and tallies the
 * list's own pairs, derives P1..P4 and, with permutations, passes the full person-by-person
 * tallies to runPermutationTest. Cells are filled name by name, date by date, and tallyCell and
 * listPairs read them with a running counter in that same order.
 */
#include "Experiment.h"

#include "wrr/DistanceTable.h"

#include <cassert>
#include <map>
#include <tuple>

namespace zelvor::wrr {

namespace {

// The distinct words of the list and the distinct pairs of them to compute, with, for each person a's names against
// person b's dates, the pairs in (name, date) order.
class PairPlan
{
public:
    // Fills every cell as it goes, so words and pairs get their indices in the order the cells
    // first meet them.
    PairPlan(const PairList& list, bool everyPerson);

    const std::vector<std::string>& words() const { return m_words; }
    const std::vector<WordPair>& pairs() const { return m_pairs; }
    // Indices into pairs() of person a's names against person b's dates, name by name, date by date. Precondition:
    // a == b unless the plan covers every person.
    const std::vector<int>& cell(int namesOf, int datesOf) const { return m_cells[at(namesOf, datesOf)]; }

private:
    int word(const std::string& letters);
    int pair(int name, int date);
    // With every person the cells form a row-major persons × persons grid: with 3 persons, cell
    // (1, 2) sits at 1·3 + 2 = 5. Otherwise only the diagonal exists, and cell (a, a) sits at a.
    size_t at(int namesOf, int datesOf) const
    {
        assert(m_everyPerson || namesOf == datesOf);
        return static_cast<size_t>(m_everyPerson ? namesOf * m_persons + datesOf : namesOf);
    }

    int m_persons;
    bool m_everyPerson;
    std::vector<std::string> m_words;
    std::vector<WordPair> m_pairs;
    // Map each word's letters and each pair back to its slot in m_words or m_pairs, so that
    // repeats reuse the slot.
    std::map<std::string, int> m_wordIndex;
    std::map<WordPair, int> m_pairIndex;
    // One vector of indices into m_pairs per cell, laid out as at() computes.
    std::vector<std::vector<int>> m_cells;
};

PairPlan::PairPlan(const PairList& list, bool everyPerson)
    : m_persons(static_cast<int>(list.persons.size())), m_everyPerson(everyPerson),
      // Only the person's own cells unless every person's names meet every person's dates: a long list of people
      // without permutations must not cost the square of its length.
      m_cells(static_cast<size_t>(everyPerson ? m_persons * m_persons : m_persons))
{
    for (int a = 0; a < m_persons; ++a) {
        // With every person, b runs over all persons; otherwise the range a .. a + 1 yields only b
        // = a.
        for (int b = everyPerson ? 0 : a; b < (everyPerson ? m_persons : a + 1); ++b) {
            std::vector<int>& cell = m_cells[at(a, b)];
            // Names in the outer loop and dates in the inner one: tallyCell and listPairs depend
            // on this order.
            for (const ListedWord& name : list.persons[static_cast<size_t>(a)].names) {
                for (const ListedWord& date : list.persons[static_cast<size_t>(b)].dates)
                    cell.push_back(pair(word(name.letters), word(date.letters)));
            }
        }
    }
}

int PairPlan::word(const std::string& letters)
{
    // try_emplace inserts the next free index only when the letters are new and otherwise points
    // at the existing entry. A word listed for several people therefore keeps one index.
    const auto [found, added] = m_wordIndex.try_emplace(letters, static_cast<int>(m_words.size()));
    if (added)
        m_words.push_back(letters);
    return found->second;
}

int PairPlan::pair(int name, int date)
{
    // Pairs are keyed by word indices, so two people who share both a name and a date share one
    // computed distance.
    const auto [found, added] = m_pairIndex.try_emplace(WordPair(name, date), static_cast<int>(m_pairs.size()));
    if (added)
        m_pairs.emplace_back(name, date);
    return found->second;
}

// Keeps whatever the result already holds, so a run stopped during the permutations still returns
// its pairs and statistics.
ExperimentResult stopped(ExperimentResult result, ExperimentStatus status, std::string message)
{
    result.status = status;
    result.message = std::move(message);
    return result;
}

// The tallies (all, subset) of person a's names against person b's dates, name by name, date by date.
std::pair<DistanceTally, DistanceTally> tallyCell(const PairList& list, const PairPlan& plan,
                                                  const std::vector<WordPairResult>& distances, int namesOf,
                                                  int datesOf)
{
    std::pair<DistanceTally, DistanceTally> tally;
    const std::vector<int>& cell = plan.cell(namesOf, datesOf);
    // Walks the cell in step with the two loops below, which repeat the constructor's
    // name-then-date order.
    size_t at = 0;
    for (const ListedWord& name : list.persons[static_cast<size_t>(namesOf)].names) {
        for (const ListedWord& date : list.persons[static_cast<size_t>(datesOf)].dates) {
            const CorrectedDistance& c = distances[static_cast<size_t>(cell[at++])].distance;
            // A pair whose c.c is false goes into neither tally.
            if (!c.c)
                continue;
            tally.first.add(c.v, c.m);
            // The subset tally takes the pair when either its name or its date carries the mark.
            if (name.subset || date.subset)
                tally.second.add(c.v, c.m);
        }
    }
    return tally;
}

// The tallies of the real pairing, summed person by person as PersonTallies::paired sums them, so that a permutation
// that happens to be the identity gives the same bits.
std::pair<DistanceTally, DistanceTally> tallyOwnCells(const PairList& list, const PairPlan& plan,
                                                      const std::vector<WordPairResult>& distances)
{
    std::pair<DistanceTally, DistanceTally> sum;
    for (int a = 0; a < static_cast<int>(list.persons.size()); ++a) {
        const std::pair<DistanceTally, DistanceTally> own = tallyCell(list, plan, distances, a, a);
        sum.first += own.first;
        sum.second += own.second;
    }
    return sum;
}

PersonTallies tallyEveryCell(const PairList& list, const PairPlan& plan, const std::vector<WordPairResult>& distances)
{
    const int persons = static_cast<int>(list.persons.size());
    PersonTallies tallies(persons);
    for (int a = 0; a < persons; ++a) {
        // Every (a, b) cell is read here, which only a plan covering every person has; at()
        // asserts this.
        for (int b = 0; b < persons; ++b)
            std::tie(tallies.all(a, b), tallies.subset(a, b)) = tallyCell(list, plan, distances, a, b);
    }
    return tallies;
}

std::vector<ExperimentPair> listPairs(const PairList& list, const PairPlan& plan,
                                      const std::vector<WordPairResult>& distances)
{
    std::vector<ExperimentPair> pairs;
    for (int a = 0; a < static_cast<int>(list.persons.size()); ++a) {
        const ListedPerson& person = list.persons[static_cast<size_t>(a)];
        const std::vector<int>& cell = plan.cell(a, a);
        size_t at = 0;
        for (int n = 0; n < static_cast<int>(person.names.size()); ++n) {
            for (int d = 0; d < static_cast<int>(person.dates.size()); ++d) {
                const bool subset =
                    person.names[static_cast<size_t>(n)].subset || person.dates[static_cast<size_t>(d)].subset;
                // Records every own pair, including those that tallyCell leaves out, together with
                // its full result.
                pairs.push_back({a, n, d, subset, distances[static_cast<size_t>(cell[at++])]});
            }
        }
    }
    return pairs;
}

} // namespace

ExperimentResult runExperiment(const LetterIndex& strand, const PairList& list, const ExperimentSettings& settings,
                               WrrProgress* progress)
{
    ExperimentResult result;
    result.formula = settings.formula;
    if (settings.permutations < 0 || settings.threads < 0)
        return stopped(std::move(result), ExperimentStatus::InvalidSettings,
                       "El número de permutaciones y el de hilos no pueden ser negativos.");
    if (list.persons.empty())
        return stopped(std::move(result), ExperimentStatus::InvalidSettings, "La lista no tiene pares.");

    // Also decides whether the plan, and so distanceTable, covers every name against every date or
    // only each person's own.
    const bool permute = settings.permutations > 0;
    const PairPlan plan(list, permute);
    const std::optional<std::vector<WordPairResult>> distances =
        distanceTable(strand, plan.words(), plan.pairs(), settings.formula, settings.threads, progress);
    // An empty optional from distanceTable means the run was cancelled while the distances were
    // computed.
    if (!distances)
        return stopped(std::move(result), ExperimentStatus::Cancelled, "Experimento cancelado.");

    // Set before the permutation test, so a cancel during it still leaves these fields filled.
    result.pairs = listPairs(list, plan, *distances);
    std::tie(result.all, result.subset) = tallyOwnCells(list, plan, *distances);
    result.statistics = fourStatistics(result.all, result.subset);
    if (permute) {
        const PermutationSettings permutation{settings.permutations, settings.seed, settings.threads,
                                              settings.keepPermutationValues};
        result.permutations = runPermutationTest(tallyEveryCell(list, plan, *distances), permutation, progress);
        if (!result.permutations)
            return stopped(std::move(result), ExperimentStatus::Cancelled, "Experimento cancelado.");
    }
    result.status = ExperimentStatus::Completed;
    return result;
}

} // namespace zelvor::wrr
