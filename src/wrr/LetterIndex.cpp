/*
 * Builds, for each byte value, the ascending positions where it occurs. Letters are counted first
 * so each list is reserved at its exact size before it is filled.
 */
#include "LetterIndex.h"

#include <cassert>

namespace zelvor::wrr {

LetterIndex::LetterIndex(std::string strand) : m_strand(std::move(strand))
{
    assert(m_strand.size() < (size_t{1} << 28));
    std::array<size_t, 256> counts{};
    for (char letter : m_strand)
        ++counts[static_cast<unsigned char>(letter)];
    for (size_t byte = 0; byte < counts.size(); ++byte)
        m_positions[byte].reserve(counts[byte]);
    for (int position = 0; position < length(); ++position)
        m_positions[static_cast<unsigned char>(m_strand[static_cast<size_t>(position)])].push_back(position);
}

} // namespace zelvor::wrr
