#include "WordFamilies.h"

#include <algorithm>
#include <cassert>

namespace zelvor::wrr {

namespace {

// Pairs of first and second letters tried between two looks at the cancel flag (a few milliseconds' work).
constexpr long long kCancelPoll = 1 << 20;
constexpr int kMaxShift = 2;

bool holds(std::string_view strand, long long position, char letter)
{
    return position >= 0 && position < static_cast<long long>(strand.size()) &&
           strand[static_cast<size_t>(position)] == letter;
}

// Whether letters 2 .. k - 4 (those after the first two that no perturbation moves) lie at their places.
bool evenLettersHold(std::string_view strand, std::string_view word, int start, int skip)
{
    const int even = static_cast<int>(word.size()) - 3;
    for (int j = 2; j < even; ++j) {
        if (!holds(strand, start + static_cast<long long>(j) * skip, word[static_cast<size_t>(j)]))
            return false;
    }
    return true;
}

} // namespace

std::optional<WordFamilies> WordFamilies::find(const LetterIndex& strand, std::string_view word, int skipLimit,
                                               const WrrProgress* progress)
{
    assert(word.size() >= kShortestWord);
    WordFamilies families{std::string(word), skipLimit};
    const std::span<const int> firsts = strand.positions(word[0]);
    const std::span<const int> seconds = strand.positions(word[1]);
    long long untilPoll = 0;
    for (int start : firsts) {
        if (untilPoll <= 0) {
            untilPoll = kCancelPoll;
            if (cancelRequested(progress))
                return std::nullopt;
        }
        // The second letter at start + d, 2 <= |d| <= D, in increasing d: the (n, d) order of the reference.
        const auto first = std::lower_bound(seconds.begin(), seconds.end(), start - skipLimit);
        auto second = first;
        for (; second != seconds.end() && *second <= start + skipLimit; ++second) {
            const int skip = *second - start;
            if (skip > -2 && skip < 2)
                continue;
            if (evenLettersHold(strand.strand(), word, start, skip))
                families.tryPlacings(strand.strand(), start, skip);
        }
        untilPoll -= 1 + (second - first);
    }
    if (!families.finish(strand.length(), progress))
        return std::nullopt;
    return families;
}

// Tries the 125 placings of the last three letters after the even ones of (start, skip) and files each that spells
// the word in its family.
void WordFamilies::tryPlacings(std::string_view strand, int start, int skip)
{
    const int length = wordLength();
    const long long third = start + static_cast<long long>(length - 3) * skip;
    const char thirdLetter = m_word[static_cast<size_t>(length - 3)];
    const char secondLetter = m_word[static_cast<size_t>(length - 2)];
    const char lastLetter = m_word[static_cast<size_t>(length - 1)];
    for (int x = -kMaxShift; x <= kMaxShift; ++x) {
        if (!holds(strand, third + x, thirdLetter))
            continue;
        for (int y = -kMaxShift; y <= kMaxShift; ++y) {
            if (!holds(strand, third + skip + x + y, secondLetter))
                continue;
            for (int z = -kMaxShift; z <= kMaxShift; ++z) {
                if (holds(strand, third + 2LL * skip + x + y + z, lastLetter))
                    m_families[static_cast<size_t>(perturbationIndex({x, y, z}))].push_back(
                        makeEls(start, skip, length));
            }
        }
    }
}

// Assigns the domains and prepares the minimal ELSs, family by family; false when cancelled on the way (families of
// thousands of ELSs, in very repetitive strands, take a while).
bool WordFamilies::finish(int strandLength, const WrrProgress* progress)
{
    for (size_t index = 0; index < m_families.size(); ++index) {
        if (cancelRequested(progress))
            return false;
        assignDomains(m_families[index], strandLength);
        for (const Els& els : m_families[index]) {
            if (els.minimal)
                m_minimal[index].push_back(prepareEls(els));
        }
    }
    return true;
}

} // namespace zelvor::wrr
