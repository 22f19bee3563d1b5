#pragma once

#include "engine/Text.h"
#include "texts/Alphabets.h"
#include "texts/TextOutcome.h"

#include <functional>
#include <string>
#include <vector>

namespace zelvor {

// One input of an import: its name as the user gave it (for messages) and its bytes.
struct SourceFile
{
    std::string name;
    std::string bytes;
};

// What the user chose for an import.
struct ImportOptions
{
    // The name, source, licence and attribution the text will carry; language and direction come from the
    // importer.
    TextAbout about;
    // OSIS ids of the books to take, in the order the text will have them; empty: the importer's default.
    std::vector<std::string> books;
    // OSIS: the read forms (qere) instead of the written ones (ketiv).
    bool qere = false;
    // ISO 639-1 code of the source's language when the importer cannot tell it (findLanguage); empty: its default.
    std::string language;
    // Told a short Spanish line (UTF-8) as each input or book is read; may be empty.
    std::function<void(const std::string&)> progress;
};

// Where a verse was read: the input's name and the line (0: none).
struct SourcePlace
{
    std::string file;
    int line = 0;
};

// "«Gen.xml», línea 12" (or "«Gen.xml»" without a line).
std::string placeText(const SourcePlace& place);

// A verse as an importer read it: its words in strand bytes and its readable text (UTF-8).
struct ParsedVerse
{
    int chapter = 0;
    int verse = 0;
    std::vector<std::string> words;
    std::string readable;
    SourcePlace place;
};

struct ParsedBook
{
    TextBook book;
    std::vector<ParsedVerse> verses;
};

// Makes the text of the books an importer read: in the order of `options.books` (each of them must have been read;
// others are left out) or, when it is empty, in the order read. Chapters and verses must rise within each book and
// stay within 1..150 and 1..176, a book must not come twice, and the whole must pass checkText. Refused with the
// place and the reason of the first problem (nothing half made).
TextOutcome assembleText(std::vector<ParsedBook> books, const ImportOptions& options, const Language& language);

} // namespace zelvor
