#include "Strand.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace zelvor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Positions of the "0101" markers: digit runs are whole 4-digit markers (one per verse, several in a row only
// where verses are empty), so each run is read in steps of four.
std::vector<int> firstVerseMarkers(const std::string& text)
{
    std::vector<int> found;
    size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        for (size_t marker = i; marker + 4 <= end; marker += 4) {
            if (text.compare(marker, 4, "0101") == 0)
                found.push_back(static_cast<int>(marker) + 1);
        }
        i = end;
    }
    return found;
}

} // namespace

const std::array<int, 5>& fixedBookStarts()
{
    static const std::array<int, 5> starts = {1, 145953, 269901, 362635, 490067};
    return starts;
}

const char* bookLocationName(int book)
{
    static const char* const names[] = {"G\xE9nesis ....... ", "\xC9xodo ......... ", "Lev\xEDtico ...... ",
                                        "N\xFAmeros ....... ", "Deuteronomio .. "};
    return names[std::clamp(book, 0, 4)];
}

const char* bookName(int book)
{
    static const char* const names[] = {"G\xE9nesis", "\xC9xodo", "Lev\xEDtico", "N\xFAmeros", "Deuteronomio"};
    return names[std::clamp(book, 0, 4)];
}

Strand::Strand(std::string text) : m_text(std::move(text))
{
    assert(m_text.size() <= kCorpusFileMaxBytes);
    deriveBookStarts();
    indexDigits();
}

void Strand::deriveBookStarts()
{
    const std::vector<int> markers = firstVerseMarkers(m_text);
    m_booksFromMarkers = markers.size() == 5;
    if (m_booksFromMarkers) {
        std::copy(markers.begin(), markers.end(), m_bookStarts.begin());
        m_bookStarts[0] = 1; // anything before the first marker still belongs to the first book
    } else {
        m_bookStarts = fixedBookStarts();
    }
}

void Strand::indexDigits()
{
    const size_t block = static_cast<size_t>(kDigitBlock);
    m_lastDigitThrough.assign((m_text.size() + block - 1) / block, 0);
    int lastDigit = 0;
    int run = 0;
    for (size_t i = 0; i < m_text.size(); ++i) {
        if (isDigit(m_text[i])) {
            lastDigit = static_cast<int>(i) + 1;
            if (++run == 4)
                m_hasMarkers = true;
        } else {
            run = 0;
        }
        if ((i + 1) % block == 0 || i + 1 == m_text.size())
            m_lastDigitThrough[i / block] = lastDigit;
    }
}

int Strand::digitAtOrBefore(int position) const
{
    position = std::min(position, length());
    if (position < 1)
        return 0;
    // Within the block of `position`, then from the index entry of the block before it.
    const int block = (position - 1) / kDigitBlock;
    for (int p = position; p > block * kDigitBlock; --p) {
        if (isDigit(m_text[static_cast<size_t>(p - 1)]))
            return p;
    }
    return block == 0 ? 0 : m_lastDigitThrough[static_cast<size_t>(block - 1)];
}

int Strand::bookAt(int position) const
{
    int book = 0;
    for (int i = 1; i < 5; ++i) {
        if (position >= m_bookStarts[static_cast<size_t>(i)])
            book = i;
    }
    return book;
}

} // namespace zelvor
