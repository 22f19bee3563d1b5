#pragma once

#include "engine/Text.h"

#include <array>
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The longest strand the program takes, and so the largest corpus file it reads. Positions, skips and lengths
// are int in the searches and the location lookup; with N at most 256 MiB the largest sum they form stays far
// below INT_MAX: the progress of both passes of a search (2·N + 2), the last letter of a 20-letter term
// (p + 19·d, with d below 25000) and the rows of a matrix (p ± 24·d).
inline constexpr std::size_t kCorpusFileMaxBytes = std::size_t{256} << 20;
static_assert(2 * kCorpusFileMaxBytes + 24 * 25000 < static_cast<std::size_t>(INT_MAX));

// The text searched as one string of single-byte characters, addressed by 1-based position, with the book, chapter
// and verse each position belongs to. Two kinds:
// - the Spanish corpus file (Biblia.Toh): the strand is the file's bytes, verse markers included, and the books,
//   chapters and verses are read from those in-band four-digit markers (an index of the digits finds them fast);
// - a text (Text.h): the strand is its letters only, and books, chapters and verses come from its verse index.
class Strand
{
public:
    Strand() = default;
    // The corpus file's bytes. Precondition: `text` holds at most kCorpusFileMaxBytes characters.
    explicit Strand(std::string text);
    // A text's letters, with its verse index. Precondition: the text passes the text check (verses contiguous and
    // covering its letters, books in order), and holds at most kCorpusFileMaxBytes letters.
    explicit Strand(std::shared_ptr<const Text> source);

    // The text the strand was made from, or null for the corpus file.
    const Text* source() const { return m_source.get(); }
    const std::shared_ptr<const Text>& sourceText() const { return m_source; }
    // The alphabet that reads the strand: the text's, or null for the corpus file (whose letters the entry and the
    // transformations know without one).
    const Alphabet* alphabet() const { return m_source ? &m_source->alphabet : nullptr; }
    // 0-based index into source()->verses of the verse holding position p (1..N), or -1 (no source, or out of
    // range). A verse without letters holds no position.
    int verseAt(int position) const;
    // How many books: five for the corpus file, the text's books otherwise.
    int bookCount() const;
    // A book's plain name ("Génesis"; Windows-1252) and its 16-character name of location lines ("Génesis ....... ").
    std::string bookName(int book) const;
    std::string bookLocationName(int book) const;

    // The whole text; position p is text()[p - 1].
    const std::string& text() const { return m_text; }
    // N, the number of characters.
    int length() const { return static_cast<int>(m_text.size()); }
    // The character at position p, or '\0' outside 1..N.
    char at(int position) const
    {
        return position >= 1 && position <= length() ? m_text[static_cast<size_t>(position - 1)] : '\0';
    }

    // Index of the book holding position p. For the corpus file, 0..4: the book starts come from the strand's own
    // "0101" markers when it has exactly five of them, and from the table of the 595042-character edition
    // otherwise; a position past the last bound belongs to the last book. For a text, the book of the position's
    // verse (the first book outside 1..N).
    int bookAt(int position) const;
    const std::array<int, 5>& bookStarts() const { return m_bookStarts; }
    bool booksFromMarkers() const { return m_booksFromMarkers; }

    // The nearest position at or before `position` that holds a digit "0".."9", or 0 when there is none (a
    // position past N is taken as N). Reads at most one block of kDigitBlock characters, then the index.
    int digitAtOrBefore(int position) const;
    // Whether the strand holds a verse marker at all: four digits in a row.
    bool hasMarkers() const { return m_hasMarkers; }

    // The positions of one entry of the digit index.
    static constexpr int kDigitBlock = 256;

private:
    void deriveBookStarts();
    void indexDigits();

    std::string m_text;
    std::shared_ptr<const Text> m_source;
    std::array<int, 5> m_bookStarts{};
    bool m_booksFromMarkers = false;
    // Entry b: the last digit at or before the end of block b (positions b·kDigitBlock + 1 .. (b + 1)·kDigitBlock),
    // 0 when there is none. N / 256 entries whatever the text holds.
    std::vector<int> m_lastDigitThrough;
    bool m_hasMarkers = false;
};

// The 16-character book name shown in location lines ("Génesis ....... " and so on, Windows-1252).
const char* bookLocationName(int book);
// The book's plain name ("Génesis", "Éxodo", "Levítico", "Números", "Deuteronomio"; Windows-1252).
const char* bookName(int book);

// The first positions of the five books in the 595042-character edition.
const std::array<int, 5>& fixedBookStarts();

} // namespace zelvor
