#pragma once

#include <QString>

#include <array>

// The five books the Bible browser shows, and their verse lines, which the program carries inside itself.
namespace BibleBooks {

struct Book
{
    const char* button;  // object name of the book's button
    const char* caption; // the button's caption
    const char* memo;    // object name of the book's text
    const char* file;    // the verse-line file, Windows-1252 with CR LF
    const char* name;    // shown in LLibro
    int chapters;
};

inline constexpr int kBookCount = 5;
const std::array<Book, kBookCount>& books();

// "Génesis   50  Capítulos".
QString chapterCaption(const Book& book);
// The book's verse lines joined by "\n", one verse a line.
QString verseLines(const Book& book);

} // namespace BibleBooks
