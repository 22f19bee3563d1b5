#pragma once

#include "engine/Alphabet.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The name the corpus file's text, the Spanish Reina-Valera 1909 Torah of Datos/Biblia.Toh, goes by among the texts
// (UTF-8): how the user chooses it, and how messages and files name it.
inline constexpr std::string_view kCorpusTextName = "Reina-Valera 1909 (Torá)";

enum class WritingDirection
{
    LeftToRight,
    RightToLeft
};

// What a text says about itself, for the windows, the About box and the files that name it.
struct TextAbout
{
    std::string name;     // "Torá hebrea (WLC)", UTF-8: how the user chooses it
    std::string language; // ISO 639-1: "es", "he", "en"
    WritingDirection direction = WritingDirection::LeftToRight;
    std::string source;      // where the letters come from (edition, release)
    std::string licence;     // its terms
    std::string attribution; // the sentence the source asks to be shown with it; may be empty

    bool operator==(const TextAbout&) const = default;
};

// A book of a text: its OSIS id ("Gen", "Exod", ..., "Rev") and its Spanish display name ("Génesis"), UTF-8.
struct TextBook
{
    std::string id;
    std::string name;

    bool operator==(const TextBook&) const = default;
};

// One verse of a text's index: where its letters lie in the strand.
struct TextVerse
{
    int book = 0;    // index into Text::books
    int chapter = 0; // 1..150
    int verse = 0;   // 1..176
    int start = 0;   // 0-based offset in the strand of the verse's first letter
    int length = 0;  // its letters; 0 for a verse the edition leaves empty

    bool operator==(const TextVerse&) const = default;
};

// A text to search: its strand of letters with the alphabet that reads it, its books, the verse index, where words
// begin and each verse's readable text.
struct Text
{
    TextAbout about;
    Alphabet alphabet;
    std::vector<TextBook> books;
    // In strand order, each verse beginning where the one before it ends; together they cover the strand.
    std::vector<TextVerse> verses;
    // 0-based offsets of the first letter of every word, ascending, the first 0 (the word control shuffles them).
    std::vector<int> wordStarts;
    // Each verse as a person reads it (words, spaces, final forms; no points or accents of cantillation), UTF-8,
    // index-aligned with `verses`.
    std::vector<std::string> verseTexts;
    // The strand: one byte per letter, each the byte of a letter of `alphabet`.
    std::string letters;

    bool operator==(const Text&) const = default;
};

} // namespace zelvor
