// The secondary search as the main window runs it: the matrices are searched, then the kept occurrences are
// recorded, the term takes its slot and the matrix list is narrowed.

#include "Formats.h"
#include "SearchModel.h"

namespace zelvor {

RunReport SearchModel::runSecondary(SearchProgress* progress)
{
    const std::string term = trimmed(m_searchForm);
    if (term.size() < static_cast<size_t>(kMinFormLength))
        return {.rejected = true};
    openSecondary();
    const SecondaryQuery query{term, m_direction, m_rule, static_cast<int>(slot(1).form.size())};
    const SecondaryResult result = secondarySearch(secondaryList(), query, progress);
    closeSecondary(result);
    return {.capped = result.capped, .cancelled = result.cancelled, .found = static_cast<int>(result.hits.size())};
}

const LineList& SearchModel::secondaryList() const
{
    return m_estadoResul10 == 'N' ? m_resul1 : m_resul10;
}

void SearchModel::openSecondary()
{
    m_takeBackEnabled.fill(false);
    m_totalDirect = 0;
    m_totalReverse = 0;
    m_panels.direct = "0";
    m_panels.reverse = "0";
    m_panels.summary = m_typedTerm + m_date + " / " + ruleText(m_rule) + " / " +
                       std::to_string(distanceAt(m_distanceIndex)) + " / " + directionText(m_direction) + " / " +
                       typeText(m_termType);
    m_panels.noHits = false;
    m_panels.status = "Procesando";
    // The distance box only shows 10000 here: the step inside a matrix is limited by the matrix itself.
    m_distanceIndex = kDefaultDistanceIndex;
    m_hitList.clear();
    m_resul2.clear();
    if (m_estadoResul10 == 'N')
        m_resul10.clear();
    m_panels.hits = "0";
    termListAt(10).clear();
    m_panels.results = "0";
    m_searchedForms.append(m_formDisplay);
    m_pendingRecord = {};
    m_pendingRecord.typedTerm = m_typedTerm.substr(0, kMaxTermLength);
    m_pendingRecord.searchForm = m_formDisplay.substr(0, kMaxTermLength);
    if (!trimmed(m_date).empty())
        m_pendingRecord.date = m_date.substr(0, 4);
}

// Writes the record of one kept occurrence to the term list of the term being searched, which is the first
// list without a line for this matrix, and keeps the matrix for the take-back commands. Returns that list's
// number: the hit list shows it once the run is over.
int SearchModel::Crea_Matrices(const MatrixHit& hit, const std::string& matrix)
{
    ++(hit.reverse ? m_totalReverse : m_totalDirect);
    const int i = hit.matrixIndex;
    int k = 10;
    for (int candidate = 2; candidate <= 9; ++candidate) {
        if (!termList(candidate).present(i)) {
            k = candidate;
            break;
        }
    }
    std::string key = matrixKey(i + 1);
    if (k >= 3) {
        const std::string& previous = termList(k - 1).line(i);
        key = previous.size() > 6 ? previous.substr(6, 10) : std::string();
    }
    termListAt(k).append(termRecord(hit.reverse, key, hit.start, hit.step));
    if (k <= 8)
        savedAt(k).append(matrix);
    else if (!savedMatrices(9).present(i))
        savedAt(9).append(matrix);
    return k;
}

void SearchModel::Control_Colores(int matrices)
{
    const std::string code = secondaryCode(m_rule, m_direction, m_termType);
    int k = 10;
    for (int candidate = 2; candidate <= 9; ++candidate) {
        if (!slot(candidate).occupied()) {
            k = candidate;
            break;
        }
    }
    const bool dateSearch = !trimmed(m_date).empty();
    TermSlot& target = slotAt(k);
    target.legend = (dateSearch ? m_date : m_typedTerm) + "  (" + code + ")";
    target.form = m_formDisplay;
    target.count = std::to_string(matrices);
    target.savedDirect = m_panels.direct.substr(0, 4);
    target.savedReverse = m_panels.reverse.substr(0, 4);
    if (k == 9)
        m_estadoResul10 = 'S';
    if (dateSearch)
        m_history.append(dateHistoryLine(code, m_date, matrices));
    else
        m_history.append(secondaryHistoryLine(code, m_typedTerm, matrices));
}

void SearchModel::closeSecondary(const SecondaryResult& result)
{
    const LineList& searched = secondaryList();
    int shownList = 0;
    for (const MatrixHit& hit : result.hits) {
        const std::string& matrix = searched.line(hit.matrixIndex);
        shownList = Crea_Matrices(hit, matrix);
        m_resul2.append(matrix);
    }
    if (shownList != 0)
        m_hitList = termList(shownList);
    const int found = static_cast<int>(result.hits.size());
    m_panels.hits = std::to_string(found);
    m_panels.direct = std::to_string(m_totalDirect);
    m_panels.reverse = std::to_string(m_totalReverse);
    Control_Colores(found);

    if (found < kMaxHits) {
        if (m_estadoResul10 == 'S') {
            m_resul10 = found >= 1 ? m_resul2 : m_resul1;
            m_estadoResul10 = '*';
        }
        if (found >= 1) {
            m_resul1 = m_resul2;
            m_resul2.clear();
        } else if (m_estadoResul10 != 'N') {
            m_resul1 = m_resul10;
        }
    }
    Contador_Caracteres();
    m_panels.results = std::to_string(found);
    m_panels.noHits = found == 0;
    for (int j = 1; j <= 9; ++j) {
        bool inUse = false;
        for (int k = j + 1; k <= kSlotCount; ++k)
            inUse = inUse || !slot(k).count.empty();
        m_takeBackEnabled[static_cast<size_t>(j - 1)] = inUse;
    }
    m_panels.status = "Fin Proceso";
    resetEntry();
    m_panels.historyCount = std::to_string(m_history.count());
    if (found > 0)
        Salvar_Datos();
}

void SearchModel::Contador_Caracteres()
{
    for (int k = 2; k <= kSlotCount; ++k) {
        if (!slot(k).occupied())
            continue;
        size_t sum = 0;
        for (int j = 1; j <= k; ++j)
            sum += slot(j).form.size();
        m_panels.letters = std::to_string(sum);
    }
}

} // namespace zelvor
