// "B-1".."B-9": take back secondary terms N..9 and return to the state after secondary term N - 1.

#include "engine/Formats.h"
#include "engine/SearchModel.h"

#include <cassert>

namespace zelvor {

void SearchModel::takeBack(int command)
{
    assertNoSearchOpen();
    assert(command >= 1 && command <= 9);
    if (command < 1 || command > 9)
        return;
    const int n = command;
    m_history.push_back({.kind = HistoryEntry::Kind::TakeBack, .term = slotLegend(slotAt(n + 1), n + 1), .count = n});
    const std::optional<int> direct = slotAt(n).savedDirect;
    const std::optional<int> reverse = slotAt(n).savedReverse;
    if (n == 1)
        m_date.clear();
    for (int k = n + 1; k <= kSlotCount; ++k)
        slotAt(k) = TermSlot{};
    if (n != 9)
        m_baseState = BaseListState::Unused;
    for (int j = n; j <= 9; ++j)
        m_takeBackEnabled[static_cast<size_t>(j - 1)] = false;

    m_counts.hits = 0;
    m_resul1 = n == 9 && savedAt(9).empty() ? savedAt(8) : savedAt(n);
    for (int k = n + 1; k <= 9; ++k)
        savedAt(k).clear();
    for (int k = n + 1; k <= kSlotCount; ++k)
        termListAt(k).clear();

    size_t letters = 0;
    for (const TermSlot& each : m_slots)
        letters += each.form.size();
    m_counts.letters = static_cast<int>(letters);
    m_hitListSource = n;
    m_hitListShowsHits = false;
    // A slot that can be taken back to has found something, so it saved its counts.
    m_counts.direct = direct.value_or(0);
    m_counts.reverse = reverse.value_or(0);
    m_counts.results = slotAt(n).count.value_or(0);
    if (m_records.size() > static_cast<size_t>(n))
        m_records.resize(static_cast<size_t>(n));
}

} // namespace zelvor
