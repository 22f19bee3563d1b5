#pragma once

#include "engine/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// Limits every text keeps, whatever built it.
inline constexpr int kMaxChapter = 150;
inline constexpr int kMaxVerse = 176;
inline constexpr int kMaxAlphabetLetters = 100;
// The strand's longest length, as the engine's bound on a corpus: every position sum of a search fits an int.
inline constexpr std::size_t kMaxTextLetters = std::size_t{256} << 20;

// What is wrong with a text, and where.
struct TextProblem
{
    enum class Part
    {
        About,    // its name, language or other words about it
        Alphabet, // `index`: the letter
        Books,    // `index`: the book
        Verse,    // `index`: the verse (its place in Text::verses)
        Words,    // `index`: the word start
        Letters,  // `index`: the strand offset
    };
    Part part = Part::About;
    int index = -1;
    std::string message; // Spanish, UTF-8, lower case, no final stop
};

// Whether `letters` may make an alphabet: 1 to 100 letters; strand bytes and keys printable characters of
// 0x21..0x7E or 0xA0..0xFF other than digits, each used once; every glyph and fold one UTF-8 character, none
// read as two letters. Nothing when they may (Alphabet's preconditions hold then), else the first problem.
std::optional<TextProblem> checkAlphabetLetters(const std::vector<Letter>& letters);

// Checks what every text keeps (the reader and every importer run it): a name in valid UTF-8; the alphabet as
// checkAlphabetLetters; at least one book, ids distinct and not empty; at least one verse, each of a known book,
// the books' verses one block each in the books' order, chapters 1..150 and verses 1..176 rising within a book;
// verses contiguous from offset 0 and together covering the strand (at most kMaxTextLetters letters, every byte a
// letter of the alphabet, not empty); word starts rising, the first 0, each inside the strand, and every verse
// that holds letters beginning a word; one readable text per verse, valid UTF-8, whose letters (glyphs and
// folds, all else dropped) are the verse's letters. Nothing when the text is sound, else the first problem.
std::optional<TextProblem> checkText(const Text& text);

// "Gen 1:1": a verse's book id, chapter and verse. Precondition: verseIndex and its book index are valid.
std::string verseReference(const Text& text, int verseIndex);

} // namespace zelvor
