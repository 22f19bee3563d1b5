// The primary search as the main window runs it: opening step, search, per-hit outputs, closing step.

#include "Formats.h"
#include "Locations.h"
#include "Matrix.h"
#include "SearchModel.h"

namespace zelvor {

RunReport SearchModel::runPrimary(bool notJoined, SearchProgress* progress)
{
    const std::string term = trimmed(m_searchForm);
    if (term.size() < static_cast<size_t>(kMinFormLength))
        return {.rejected = true};
    openPrimary(notJoined);
    const PrimaryQuery query{m_strand.text(), term, distanceAt(m_distanceIndex), m_direction};
    const PrimaryResult result = primarySearch(query, progress);
    recordPrimaryHits(result, notJoined);
    const int hits = static_cast<int>(result.hits.size());
    closePrimary(hits);
    return {.capped = result.capped, .cancelled = result.cancelled, .found = hits};
}

void SearchModel::openPrimary(bool notJoined)
{
    m_selectedIndex = 0;
    m_totalDirect = 0;
    m_totalReverse = 0;
    m_panels.direct = "0";
    m_panels.reverse = "0";
    m_panels.strandJoined = notJoined ? "No" : "Si";
    slotAt(1).clearDisplay();
    Borra_Salidas();
    m_panels.noHits = false;
    slotAt(1).legend = m_typedTerm;
    slotAt(1).form = m_formDisplay;
    m_rule = SecondaryRule::PrimeraCoincidencia;
    m_panels.status = "Procesando";

    m_hitList.clear();
    m_history.clear();
    m_searchedForms.clear();
    m_resul10.clear();
    m_locations.clear();
    for (LineList& list : m_termLists)
        list.clear();
    for (LineList& list : m_saved)
        list.clear();
    m_resul1.clear();
    m_takeBackEnabled.fill(false);
    m_panels.hits = "0";
    m_panels.historyCount = "0";
    m_panels.results = "0";

    m_searchedForms.append(m_searchForm);
    m_pendingRecord = {};
    m_pendingRecord.typedTerm = m_typedTerm.substr(0, kMaxTermLength);
    m_pendingRecord.searchForm = m_formDisplay.substr(0, kMaxTermLength);
}

// `Crea_Linea` and `Busca_Libro` for every hit, in the order found.
void SearchModel::recordPrimaryHits(const PrimaryResult& result, bool notJoined)
{
    const std::string term = trimmed(m_searchForm);
    const std::string reversed(term.rbegin(), term.rend());
    const int length = static_cast<int>(term.size());
    int number = 0;
    for (const Hit& hit : result.hits) {
        ++number;
        m_hitList.append(hitLine(hit.reverse, number, hit.start, hit.skip));
        ++(hit.reverse ? m_totalReverse : m_totalDirect);
        termListAt(1).append(termRecord(hit.reverse, matrixKey(number), hit.start, hit.skip));
        std::string matrix = Crea_Matriz(m_strand, hit.start, hit.skip, length, !notJoined);
        savedAt(1).append(matrix);
        m_resul1.append(std::move(matrix));
        Busca_Libro(m_locations, m_strand, number, hit.start, hit.skip, hit.reverse ? reversed : term);
    }
    m_panels.hits = std::to_string(number);
    m_panels.direct = std::to_string(m_totalDirect);
    m_panels.reverse = std::to_string(m_totalReverse);
}

void SearchModel::closePrimary(int hits)
{
    TermSlot& primary = slotAt(1);
    if (hits == 0) {
        m_panels.letters = "0";
        m_panels.summary = m_typedTerm + " / " + ruleText(m_rule) + " / " +
                           std::to_string(distanceAt(m_distanceIndex)) + " / " + directionText(m_direction) + " / " +
                           typeText(m_termType);
        m_panels.noHits = true;
    } else {
        m_panels.letters = std::to_string(primary.form.size());
    }
    const std::string tag = searchTag(m_direction, m_termType);
    primary.legend += " (" + tag + ")";
    m_history.append(primaryHistoryLine(tag, m_typedTerm, hits));
    primary.count = std::to_string(hits);
    primary.savedDirect = m_panels.direct.substr(0, 4);
    primary.savedReverse = m_panels.reverse.substr(0, 4);
    m_panels.status = "Fin Proceso";
    m_panels.results = std::to_string(hits);

    resetEntry();
    m_rule = SecondaryRule::MasCorta;
    m_panels.historyCount = std::to_string(m_history.count());
    m_records.clear();
    if (hits > 0)
        Salvar_Datos();
}

} // namespace zelvor
