/*
 * Bounds-checked reads for LineList: any index outside 0..count()-1 yields one shared empty
 * string, which present and truncate rely on instead of checking bounds themselves.
 */
#include "LineList.h"

#include <algorithm>

namespace zelvor {

namespace {
const std::string kEmptyLine;
}

const std::string& LineList::line(int index) const
{
    if (index < 0 || index >= count())
        return kEmptyLine;
    return m_lines[static_cast<size_t>(index)];
}

bool LineList::present(int index) const
{
    const std::string& text = line(index);
    // Only the first 11 characters count: eleven spaces followed by "X" is not present.
    const size_t width = std::min<size_t>(text.size(), 11);
    for (size_t i = 0; i < width; ++i) {
        if (static_cast<unsigned char>(text[i]) > ' ')
            return true;
    }
    return false;
}

void LineList::truncate(int count)
{
    if (count >= 0 && count < this->count())
        m_lines.resize(static_cast<size_t>(count));
}

} // namespace zelvor
