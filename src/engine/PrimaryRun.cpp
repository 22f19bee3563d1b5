// The primary search as the main window runs it: opening step, search, per-hit outputs, closing step.

#include "engine/Formats.h"
#include "engine/SearchModel.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace zelvor {

// Opens the search, runs the job and closes it; a rejected report means openPrimary changed no
// state and nothing ran.
RunReport SearchModel::runPrimary(bool notJoined, SearchProgress* progress)
{
    const std::optional<PrimaryJob> job = openPrimary(notJoined);
    if (!job)
        return {.rejected = true};
    return closePrimary(*job, job->run(progress));
}

std::optional<PrimaryJob> SearchModel::openPrimary(bool notJoined)
{
    // The check comes before the length test, so a second open while one is still open asserts
    // even when the form is too short.
    assertNoSearchOpen();
    const std::string term = trimmed(m_searchForm);
    if (term.size() < static_cast<size_t>(kMinFormLength))
        return std::nullopt;
    // Set before anything else changes, because takePrimaryHits and closePrimary assert it.
    m_searchOpen = true;
    m_counts.direct = 0;
    m_counts.reverse = 0;
    m_counts.strandMode = notJoined ? StrandMode::NotJoined : StrandMode::Joined;
    slotAt(1).clearDisplay();
    Borra_Salidas();
    slotAt(1).term = m_typedTerm;
    slotAt(1).form = m_formDisplay;
    m_rule = SecondaryRule::PrimeraCoincidencia;
    clearResults();
    m_counts.hits = 0;
    m_counts.historyCount = 0;
    m_counts.results = 0;

    // Must follow clearResults, which empties m_searchedForms; pushed earlier, this form would be
    // erased at once.
    m_searchedForms.push_back(m_searchForm);
    m_pendingRecord = {};
    m_pendingRecord.typedTerm = m_typedTerm.substr(0, kMaxTermLength);
    m_pendingRecord.searchForm = m_formDisplay.substr(0, kMaxTermLength);

    // Kept so that closePrimary can assert that the job ran over the strand these results belong
    // to.
    m_resultsStrand = m_strand;
    m_primaryForm = term;
    m_primaryDistance = distanceAt(m_distanceIndex);
    m_joined = !notJoined;
    return PrimaryJob{m_strand, term, m_primaryDistance, m_direction};
}

void SearchModel::clearResults()
{
    m_primaryHits.clear();
    m_hitListSource = 0;
    m_hitListShowsHits = false;
    m_history.clear();
    m_searchedForms.clear();
    m_resul10.clear();
    for (std::vector<TermRecord>& list : m_termLists)
        list.clear();
    for (MatrixList& list : m_saved)
        list.clear();
    m_resul1.clear();
    m_takeBackEnabled.fill(false);
}

// `Crea_Linea` and `Busca_Libro` for one hit, the next in the order found. The hit line, matrix text and
// locations are made from these values when something shows them.
void SearchModel::recordPrimaryHit(const Hit& hit)
{
    m_primaryHits.push_back(hit);
    // Hit numbers are 1-based and the lists hold 0-based indices: the third hit gets number 3 and
    // index 2.
    const int number = static_cast<int>(m_primaryHits.size());
    ++(hit.reverse ? m_counts.reverse : m_counts.direct);
    termListAt(1).push_back({number, hit.reverse, hit.start, hit.skip});
    savedAt(1).push_back(number - 1);
    m_resul1.push_back(number - 1);
    m_counts.hits = number;
}

// Called with hits taken while the search runs and again by closePrimary with the rest, always in
// the order found.
void SearchModel::takePrimaryHits(const std::vector<Hit>& hits)
{
    assert(m_searchOpen);
    for (const Hit& hit : hits)
        recordPrimaryHit(hit);
    m_hitListSource = 1;
    m_hitListShowsHits = true;
}

RunReport SearchModel::closePrimary([[maybe_unused]] const PrimaryJob& job, const PrimaryResult& result)
{
    assert(m_searchOpen && job.strand == m_resultsStrand);
    // What was taken while the search ran is the beginning of its result.
    assert(result.hits.size() >= m_primaryHits.size() &&
           std::equal(m_primaryHits.begin(), m_primaryHits.end(), result.hits.begin()));
    // Records only the hits not yet taken: with 3 taken and 10 in the result, hits 4 to 10 are
    // added here.
    takePrimaryHits({result.hits.begin() + static_cast<std::ptrdiff_t>(m_primaryHits.size()), result.hits.end()});
    // Cleared only after takePrimaryHits, which asserts the search is still open.
    m_searchOpen = false;
    const int hits = static_cast<int>(result.hits.size());
    TermSlot& primary = slotAt(1);
    // With no hits the letter count stays 0 and a summary of the attempt is stored; otherwise the
    // letter count is the primary form's length.
    if (hits == 0) {
        m_counts.letters = 0;
        m_counts.summary = SearchSummary{m_typedTerm, m_rule, distanceAt(m_distanceIndex), m_direction, m_termType};
    } else {
        m_counts.letters = static_cast<int>(primary.form.size());
    }
    primary.direction = m_direction;
    primary.type = m_termType;
    m_history.push_back({.kind = HistoryEntry::Kind::Primary,
                         .term = m_typedTerm,
                         .direction = m_direction,
                         .type = m_termType,
                         .count = hits});
    primary.count = hits;
    primary.savedDirect = m_counts.direct;
    primary.savedReverse = m_counts.reverse;
    m_counts.results = hits;

    resetEntry();
    // The rule returns to MasCorta for later searches; PrimeraCoincidencia was set only for this
    // search.
    m_rule = SecondaryRule::MasCorta;
    m_counts.historyCount = static_cast<int>(m_history.size());
    m_records.clear();
    // Salvar_Datos runs only when something was found.
    if (hits > 0)
        Salvar_Datos();
    return {.capped = result.capped, .cancelled = result.cancelled, .found = hits};
}

} // namespace zelvor
