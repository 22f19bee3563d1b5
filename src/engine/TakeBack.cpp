// "B-1".."B-9": take back secondary terms N..9 and return to the state after secondary term N - 1.

#include "Formats.h"
#include "SearchModel.h"

namespace zelvor {

void SearchModel::takeBack(int command)
{
    if (command < 1 || command > 9)
        return;
    const int n = command;
    m_panels.noHits = false;
    m_history.append(takeBackHistoryLine(n, slot(n + 1).legend));
    const std::string direct = slot(n).savedDirect;
    const std::string reverse = slot(n).savedReverse;
    if (n == 1)
        m_date.clear();
    for (int k = n + 1; k <= kSlotCount; ++k) {
        TermSlot& freed = slotAt(k);
        freed.clearDisplay();
        freed.savedDirect.clear();
        freed.savedReverse.clear();
    }
    if (n != 9)
        m_estadoResul10 = 'N';
    for (int j = n; j <= 9; ++j)
        m_takeBackEnabled[static_cast<size_t>(j - 1)] = false;

    m_panels.hits = "0";
    m_totalDirect = 0;
    m_totalReverse = 0;
    m_resul1 = n == 9 && savedMatrices(9).empty() ? savedMatrices(8) : savedMatrices(n);
    for (int k = n + 1; k <= 9; ++k)
        savedAt(k).clear();
    for (int k = n + 1; k <= kSlotCount; ++k)
        termListAt(k).clear();

    size_t letters = 0;
    for (const TermSlot& each : m_slots)
        letters += each.form.size();
    m_panels.letters = std::to_string(letters);
    m_hitList = termList(n);
    m_panels.direct = direct;
    m_panels.reverse = reverse;
    m_panels.results = slot(n).count;
    m_records.truncate(n);
}

} // namespace zelvor
