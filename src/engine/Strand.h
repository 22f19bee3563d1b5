#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zelvor {

// The corpus as one string of single-byte characters, addressed by 1-based position, with the book each
// position belongs to.
class Strand
{
public:
    Strand() = default;
    explicit Strand(std::string text);

    // The whole text; position p is text()[p - 1].
    const std::string& text() const { return m_text; }
    // N, the number of characters.
    int length() const { return static_cast<int>(m_text.size()); }
    // The character at position p, or '\0' outside 1..N.
    char at(int position) const
    {
        return position >= 1 && position <= length() ? m_text[static_cast<size_t>(position - 1)] : '\0';
    }

    // Index 0..4 of the book holding position p. The book starts come from the strand's own "0101" markers when
    // it has exactly five of them, and from the table of the 595042-character edition otherwise. A position
    // past the last bound belongs to the last book.
    int bookAt(int position) const;
    const std::array<int, 5>& bookStarts() const { return m_bookStarts; }
    bool booksFromMarkers() const { return m_booksFromMarkers; }

private:
    void deriveBookStarts();

    std::string m_text;
    std::array<int, 5> m_bookStarts{};
    bool m_booksFromMarkers = false;
};

// The 16-character book name shown in location lines ("Génesis ....... " and so on, Windows-1252).
const char* bookLocationName(int book);
// The book's plain name ("Génesis", "Éxodo", "Levítico", "Números", "Deuteronomio"; Windows-1252).
const char* bookName(int book);

// The first positions of the five books in the 595042-character edition.
const std::array<int, 5>& fixedBookStarts();

} // namespace zelvor
