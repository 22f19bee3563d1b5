// The secondary search as the main window runs it: the matrices are searched, then the kept occurrences are
// recorded, the term takes its slot and the matrix list is narrowed.

#include "engine/Formats.h"
#include "engine/SearchModel.h"

#include <cassert>
#include <cstddef>

namespace zelvor {

RunReport SearchModel::runSecondary(SearchProgress* progress)
{
    const std::optional<SecondaryJob> job = openSecondary();
    if (!job)
        return {.rejected = true};
    return closeSecondary(*job, job->run(progress));
}

const MatrixList& SearchModel::secondaryList() const
{
    return m_baseState == BaseListState::Unused ? m_resul1 : m_resul10;
}

std::optional<SecondaryJob> SearchModel::openSecondary()
{
    assertNoSearchOpen();
    const std::string term = trimmed(m_searchForm);
    if (term.size() < static_cast<size_t>(kMinFormLength))
        return std::nullopt;
    m_searchOpen = true;
    m_takeBackEnabled.fill(false);
    m_counts.direct = 0;
    m_counts.reverse = 0;
    m_counts.summary =
        SearchSummary{m_typedTerm + m_date, m_rule, distanceAt(m_distanceIndex), m_direction, m_termType};
    // The distance box only shows 10000 here: the step inside a matrix is limited by the matrix itself.
    m_distanceIndex = kDefaultDistanceIndex;
    m_hitListSource = 0;
    m_hitListShowsHits = false;
    m_resul2.clear();
    if (m_baseState == BaseListState::Unused)
        m_resul10.clear();
    m_counts.hits = 0;
    termListAt(10).clear();
    m_counts.results = 0;
    m_searchedForms.push_back(m_formDisplay);
    m_secondaryTaken = 0;
    m_pendingRecord = {};
    m_pendingRecord.typedTerm = m_typedTerm.substr(0, kMaxTermLength);
    m_pendingRecord.searchForm = m_formDisplay.substr(0, kMaxTermLength);
    if (!trimmed(m_date).empty())
        m_pendingRecord.date = m_date.substr(0, 4);

    SecondaryJob job{m_resultsStrand,
                     {},
                     static_cast<int>(m_primaryForm.size()),
                     m_joined,
                     SecondaryQuery{term, m_direction, m_rule, static_cast<int>(slotAt(1).form.size())}};
    job.matrixHits.reserve(secondaryList().size());
    for (int matrix : secondaryList())
        job.matrixHits.push_back(m_primaryHits[static_cast<size_t>(matrix)]);
    return job;
}

// Whether `list` holds a matrix at `index` whose first 11 characters are not all blank.
bool SearchModel::matrixPresent(const MatrixList& list, int index) const
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    const std::string text = matrixTextOf(list[static_cast<size_t>(index)]);
    return trimmed(std::string_view(text).substr(0, 11)).size() > 0;
}

// Writes the record of one kept occurrence to the term list of the term being searched, which is the first
// list without a record for this matrix, and keeps the matrix for the take-back commands. Returns that list's
// number: the hit list shows it once the run is over.
int SearchModel::Crea_Matrices(const MatrixHit& hit, int matrix)
{
    ++(hit.reverse ? m_counts.reverse : m_counts.direct);
    const int i = hit.matrixIndex;
    int k = 10;
    for (int candidate = 2; candidate <= 9; ++candidate) {
        if (static_cast<int>(termListAt(candidate).size()) <= i) {
            k = candidate;
            break;
        }
    }
    // The first secondary term names the matrix by its place in the list; later ones copy that name.
    const int key = k >= 3 ? termListAt(k - 1)[static_cast<size_t>(i)].matrixKey : i + 1;
    termListAt(k).push_back({key, hit.reverse, hit.start, hit.step});
    if (k <= 8)
        savedAt(k).push_back(matrix);
    else if (!matrixPresent(savedAt(9), i))
        savedAt(9).push_back(matrix);
    return k;
}

void SearchModel::Control_Colores(int matrices)
{
    int k = 10;
    for (int candidate = 2; candidate <= 9; ++candidate) {
        if (!slotAt(candidate).occupied()) {
            k = candidate;
            break;
        }
    }
    const bool dateSearch = !trimmed(m_date).empty();
    TermSlot& target = slotAt(k);
    target.term = dateSearch ? m_date : m_typedTerm;
    target.form = m_formDisplay;
    target.direction = m_direction;
    target.type = m_termType;
    target.rule = m_rule;
    target.dateSearch = dateSearch;
    target.count = matrices;
    target.savedDirect = m_counts.direct;
    target.savedReverse = m_counts.reverse;
    if (k == 9)
        m_baseState = BaseListState::Pending;
    m_history.push_back({.kind = dateSearch ? HistoryEntry::Kind::Date : HistoryEntry::Kind::Secondary,
                         .term = target.term,
                         .direction = m_direction,
                         .type = m_termType,
                         .rule = m_rule,
                         .count = matrices});
}

// One kept occurrence: its record, its matrix kept for the narrowed list, and the hit list showing the term list
// it went to.
void SearchModel::recordSecondaryHit(const MatrixHit& hit)
{
    const int matrix = secondaryList()[static_cast<size_t>(hit.matrixIndex)];
    m_hitListSource = Crea_Matrices(hit, matrix);
    m_resul2.push_back(matrix);
    m_counts.hits = static_cast<int>(++m_secondaryTaken);
}

void SearchModel::takeSecondaryHits(const std::vector<MatrixHit>& hits)
{
    assert(m_searchOpen);
    for (const MatrixHit& hit : hits)
        recordSecondaryHit(hit);
}

RunReport SearchModel::closeSecondary([[maybe_unused]] const SecondaryJob& job, const SecondaryResult& result)
{
    assert(m_searchOpen && job.matrixCount() == static_cast<int>(secondaryList().size()));
    assert(result.hits.size() >= m_secondaryTaken);
    takeSecondaryHits({result.hits.begin() + static_cast<std::ptrdiff_t>(m_secondaryTaken), result.hits.end()});
    m_searchOpen = false;
    const int found = static_cast<int>(result.hits.size());
    m_counts.hits = found;
    Control_Colores(found);
    narrowMatrices(found);
    Contador_Caracteres();
    m_counts.results = found;
    enableTakeBacks();
    resetEntry();
    m_counts.historyCount = static_cast<int>(m_history.size());
    if (found > 0)
        Salvar_Datos();
    return {.capped = result.capped, .cancelled = result.cancelled, .found = found};
}

// The matrices that hold the term become the current list; a search that reached the cap leaves the lists as
// they were. The base list takes its matrices when the ninth slot has just been filled.
void SearchModel::narrowMatrices(int found)
{
    if (found >= kMaxHits)
        return;
    if (m_baseState == BaseListState::Pending) {
        m_resul10 = found >= 1 ? m_resul2 : m_resul1;
        m_baseState = BaseListState::Kept;
    }
    if (found >= 1) {
        m_resul1 = std::move(m_resul2);
        m_resul2.clear();
    } else if (m_baseState != BaseListState::Unused) {
        m_resul1 = m_resul10;
    }
}

void SearchModel::enableTakeBacks()
{
    for (int j = 1; j <= 9; ++j) {
        bool inUse = false;
        for (int k = j + 1; k <= kSlotCount; ++k)
            inUse = inUse || slotAt(k).count.has_value();
        m_takeBackEnabled[static_cast<size_t>(j - 1)] = inUse;
    }
}

void SearchModel::Contador_Caracteres()
{
    for (int k = 2; k <= kSlotCount; ++k) {
        if (!slotAt(k).occupied())
            continue;
        size_t sum = 0;
        for (int j = 1; j <= k; ++j)
            sum += slotAt(j).form.size();
        m_counts.letters = static_cast<int>(sum);
    }
}

} // namespace zelvor
