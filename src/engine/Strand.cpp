#include "Strand.h"

#include "engine/Cp1252.h"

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

Strand::Strand(std::shared_ptr<const Text> source) : m_text(source->letters), m_source(std::move(source))
{
    assert(m_text.size() <= kCorpusFileMaxBytes);
    indexDigits();
}

int Strand::verseAt(int position) const
{
    if (!m_source || position < 1 || position > length())
        return -1;
    const std::vector<TextVerse>& verses = m_source->verses;
    // The last verse starting at or before the position: among verses that start at the same place, the empty
    // ones come first, so it is the one that holds letters.
    const auto after = std::upper_bound(verses.begin(), verses.end(), position - 1,
                                        [](int offset, const TextVerse& verse) { return offset < verse.start; });
    if (after == verses.begin())
        return -1;
    return static_cast<int>(after - verses.begin()) - 1;
}

int Strand::bookCount() const
{
    return m_source ? static_cast<int>(m_source->books.size()) : 5;
}

std::string Strand::bookName(int book) const
{
    if (!m_source)
        return zelvor::bookName(book);
    const std::vector<TextBook>& books = m_source->books;
    if (books.empty())
        return {};
    const TextBook& shown = books[static_cast<size_t>(std::clamp(book, 0, static_cast<int>(books.size()) - 1))];
    return utf8ToCp1252(shown.name).value_or(shown.id);
}

std::string Strand::bookLocationName(int book) const
{
    if (!m_source)
        return zelvor::bookLocationName(book);
    // As the corpus file's names are written: the name, a space, dots to the 15th character, a space.
    std::string name = bookName(book).substr(0, 14);
    return name + " " + std::string(14 - name.size(), '.') + " ";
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
    if (m_source) {
        const int verse = verseAt(position);
        return verse < 0 ? 0 : m_source->verses[static_cast<size_t>(verse)].book;
    }
    int book = 0;
    for (int i = 1; i < 5; ++i) {
        if (position >= m_bookStarts[static_cast<size_t>(i)])
            book = i;
    }
    return book;
}

} // namespace zelvor
