#pragma once

#include "engine/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

// Gathers a text verse by verse and word by word as an importer reads its source, and keeps the order every text
// keeps: books once each, chapters and verses rising within a book and inside 1..150 and 1..176.
class TextBuilder
{
public:
    explicit TextBuilder(Alphabet alphabet);

    // Starts the verses of `book`. A book already started is refused: a Spanish reason comes back.
    std::optional<std::string> beginBook(const TextBook& book);
    // Whether `id` names a book already started.
    bool hasBook(std::string_view id) const;
    // Starts a verse of the current book. Refused (a Spanish reason) outside 1..150 / 1..176 or when it does not
    // come after the verse before it. Precondition: a book was started.
    std::optional<std::string> beginVerse(int chapter, int verse);
    // Adds a word (strand bytes, each a letter of the alphabet) to the current verse. Precondition: a verse was
    // started, and `letters` is not empty.
    void addWord(std::string_view letters);
    // Appends to the current verse's readable text (UTF-8). Precondition: a verse was started.
    void addReadable(std::string_view text);
    // The verses so far.
    int verseCount() const { return static_cast<int>(m_text.verses.size()); }
    // The letters so far.
    std::size_t letterCount() const { return m_text.letters.size(); }

    // The text with `about`; the builder is left empty.
    Text finish(TextAbout about);

private:
    void closeVerse();

    Text m_text;
};

} // namespace zelvor
