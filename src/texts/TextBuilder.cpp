/*
 * Builds a Text step by step. The letters of all verses go into one strand, each verse records its
 * start and length over that strand, and each verse gets one readable string in verseTexts.
 * beginBook and beginVerse close the open verse by setting its length before anything new starts,
 * and finish closes the last verse. Calls must come in the order book, then verse, then that
 * verse's words and readable text.
 */
#include "TextBuilder.h"

#include "texts/TextCheck.h"

#include <algorithm>
#include <cassert>

namespace zelvor {

TextBuilder::TextBuilder(Alphabet alphabet)
{
    m_text.alphabet = std::move(alphabet);
}

std::optional<std::string> TextBuilder::beginBook(const TextBook& book)
{
    // A duplicate book is refused before anything changes, so the open verse stays open and the
    // builder is unchanged.
    if (hasBook(book.id))
        return "el libro «" + book.id + "» ya se ha leído";
    closeVerse();
    m_text.books.push_back(book);
    return std::nullopt;
}

bool TextBuilder::hasBook(std::string_view id) const
{
    return std::any_of(m_text.books.begin(), m_text.books.end(), [&](const TextBook& book) { return book.id == id; });
}

std::optional<std::string> TextBuilder::beginVerse(int chapter, int verse)
{
    assert(!m_text.books.empty());
    if (chapter < 1 || chapter > kMaxChapter)
        return "el capítulo " + std::to_string(chapter) + " no está entre 1 y " + std::to_string(kMaxChapter);
    if (verse < 1 || verse > kMaxVerse)
        return "el versículo " + std::to_string(verse) + " no está entre 1 y " + std::to_string(kMaxVerse);
    // Verses point at books by index; the current book is always the last one started.
    const int book = static_cast<int>(m_text.books.size()) - 1;
    // Order is checked only against the previous verse of the same book, so the first verse of a
    // new book may have any valid chapter and verse.
    if (!m_text.verses.empty() && m_text.verses.back().book == book) {
        const TextVerse& previous = m_text.verses.back();
        if (chapter < previous.chapter || (chapter == previous.chapter && verse <= previous.verse))
            return std::to_string(chapter) + ":" + std::to_string(verse) + " viene tras " +
                   std::to_string(previous.chapter) + ":" + std::to_string(previous.verse);
    }
    closeVerse();
    // Starts at the current end of the strand with length 0; closeVerse sets the real length
    // later.
    m_text.verses.push_back({book, chapter, verse, static_cast<int>(m_text.letters.size()), 0});
    m_text.verseTexts.emplace_back();
    return std::nullopt;
}

void TextBuilder::addWord(std::string_view letters)
{
    assert(!m_text.verses.empty() && !letters.empty());
    // The word's start offset is taken before its letters are appended, so it points at the word's
    // first letter.
    m_text.wordStarts.push_back(static_cast<int>(m_text.letters.size()));
    m_text.letters += letters;
}

void TextBuilder::addReadable(std::string_view text)
{
    assert(!m_text.verseTexts.empty());
    m_text.verseTexts.back() += text;
}

// Recomputes the last verse's length from the strand's current size, so calling it twice sets the
// same value.
void TextBuilder::closeVerse()
{
    if (!m_text.verses.empty())
        m_text.verses.back().length = static_cast<int>(m_text.letters.size()) - m_text.verses.back().start;
}

Text TextBuilder::finish(TextAbout about)
{
    closeVerse();
    m_text.about = std::move(about);
    Text text = std::move(m_text);
    // The moved-from text is reset to an empty Text that keeps the alphabet, so the builder can
    // gather another text.
    m_text = Text{};
    m_text.alphabet = text.alphabet;
    return text;
}

} // namespace zelvor
