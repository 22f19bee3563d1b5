/*
 * Counts how often each chosen byte occurs in a strand, a piece at a time. A 256-entry table maps
 * every byte value to its counter or to kNotCounted. The one-argument constructor copies the
 * compile-time table for the 37 characters of kCounted, and the two-argument one builds its own
 * from an alphabet's bytes. countNext advances a 1-based position up to m_end until finished()
 * holds. letters() and digits() sum the counters on either side of m_letters.
 */
#include "StrandCount.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace zelvor {

namespace {

// Marks a byte with no counter; the table is filled with it first, so every byte missing from the
// counted set stays uncounted.
constexpr int kNotCounted = -1;

// The index in kCounted of every byte value, or kNotCounted: one look-up per character instead of 37 tests.
constexpr std::array<int, 256> makeIndexTable()
{
    std::array<int, 256> table{};
    table.fill(kNotCounted);
    // Each character gets its place in kCounted: 'a' gives 0, '\xF1' gives 14, 'o' gives 15 and
    // '0' gives 27.
    for (int index = 0; index < StrandCount::kCharacters; ++index)
        table[static_cast<unsigned char>(StrandCount::kCounted[static_cast<size_t>(index)])] = index;
    return table;
}

constexpr std::array<int, 256> kIndexOf = makeIndexTable();

} // namespace

// Always uses the fixed 37-character table, whatever alphabet a text has.
int uncountedCharacters(std::string_view strand)
{
    return static_cast<int>(std::count_if(
        strand.begin(), strand.end(), [](char c) { return kIndexOf[static_cast<unsigned char>(c)] == kNotCounted; }));
}

StrandCount::StrandCount(std::string_view strand)
    : m_strand(strand), m_indexOf(kIndexOf), m_counts(kCharacters, 0), m_end(static_cast<int>(strand.size()))
{}

StrandCount::StrandCount(std::string_view strand, std::string_view counted)
    : m_strand(strand), m_counts(counted.size(), 0), m_letters(static_cast<int>(counted.size())),
      m_end(static_cast<int>(strand.size()))
{
    m_indexOf.fill(kNotCounted);
    for (size_t index = 0; index < counted.size(); ++index) {
        int& slot = m_indexOf[static_cast<unsigned char>(counted[index])];
        // Without asserts, a repeated byte's later index takes the slot.
        assert(slot == kNotCounted && "a byte counted twice");
        slot = static_cast<int>(index);
    }
}

void StrandCount::countNext(int characters)
{
    // A negative request counts as 0, which leaves last one below m_position so the loop does not
    // run; position 1, 256 characters and end 100 give last 100.
    const int last = std::min(m_end, m_position + std::max(characters, 0) - 1);
    for (; m_position <= last; ++m_position) {
        const int index = m_indexOf[static_cast<unsigned char>(m_strand[static_cast<size_t>(m_position - 1)])];
        if (index != kNotCounted)
            ++m_counts[static_cast<size_t>(index)];
    }
}

void StrandCount::stop()
{
    // Just past the end, whatever the strand's length, so that the count's own end test ends it.
    m_position = m_end + 1;
}

int StrandCount::letters() const
{
    // With the 37 default counters, counters 0..26 are letters and 27..36 are digits.
    return std::accumulate(m_counts.begin(), m_counts.begin() + m_letters, 0);
}

int StrandCount::digits() const
{
    return std::accumulate(m_counts.begin() + m_letters, m_counts.end(), 0);
}

} // namespace zelvor
