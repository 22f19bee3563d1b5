/*
 * Turns the books an importer parsed into one finished Text. chosenBooks picks the books and puts
 * them in order. addBook feeds each verse's chapter, verse, words and readable text into a
 * TextBuilder. assembleText then sets the language on the metadata, finishes the builder and runs
 * checkText. Each failure returns a refused outcome with a Spanish message, prefixed where
 * possible by placeText's file and line, and no Text is returned with it.
 */
#include "Import.h"

#include "texts/TextBuilder.h"
#include "texts/TextCheck.h"

#include <algorithm>

namespace zelvor {

namespace {

// The books in the order the text takes them, or the first requested book that was not read.
std::vector<ParsedBook*> chosenBooks(std::vector<ParsedBook>& books, const std::vector<std::string>& ids,
                                     std::string& missing)
{
    // The pointers point into `books`, so that vector must not grow or be reallocated while they
    // are in use.
    std::vector<ParsedBook*> chosen;
    if (ids.empty()) {
        for (ParsedBook& book : books)
            chosen.push_back(&book);
        return chosen;
    }
    for (const std::string& id : ids) {
        const auto found =
            std::find_if(books.begin(), books.end(), [&](const ParsedBook& book) { return book.book.id == id; });
        // An empty result with `missing` set names the first id that was not read. This is why the
        // caller tests `missing` before it tests for emptiness.
        if (found == books.end()) {
            missing = id;
            return {};
        }
        chosen.push_back(&*found);
    }
    return chosen;
}

std::optional<std::string> addBook(TextBuilder& builder, const ParsedBook& book)
{
    if (book.verses.empty())
        return "el libro «" + book.book.id + "» no tiene versículos";
    // A refusal from beginBook is placed at the book's first verse, which exists because of the
    // empty check above.
    if (const auto refused = builder.beginBook(book.book))
        return placeText(book.verses.front().place) + ": " + *refused;
    for (const ParsedVerse& verse : book.verses) {
        if (const auto refused = builder.beginVerse(verse.chapter, verse.verse))
            return placeText(verse.place) + ": " + *refused;
        for (const std::string& word : verse.words)
            builder.addWord(word);
        // The readable text is added after the words of the same verse, so the builder receives
        // each verse's words and text together.
        builder.addReadable(verse.readable);
    }
    return std::nullopt;
}

} // namespace

std::string placeText(const SourcePlace& place)
{
    std::string text = "«" + place.file + "»";
    // A line of 0 means the line is unknown, and then only the quoted file name is shown.
    if (place.line > 0)
        text += ", línea " + std::to_string(place.line);
    return text;
}

TextOutcome assembleText(std::vector<ParsedBook> books, const ImportOptions& options, const Language& language)
{
    std::string missing;
    const std::vector<ParsedBook*> chosen = chosenBooks(books, options.books, missing);
    if (!missing.empty())
        return refusedText("el libro «" + missing + "» no está en la entrada");
    // Reached when `books` was empty and no ids were asked for.
    if (chosen.empty())
        return refusedText("la entrada no tiene ningún versículo");
    TextBuilder builder(language.alphabet());
    for (const ParsedBook* book : chosen) {
        if (const auto refused = addBook(builder, *book))
            return refusedText(*refused);
    }
    TextAbout about = options.about;
    about.language = std::string(language.code);
    about.direction = language.direction;
    Text text = builder.finish(std::move(about));
    if (const std::optional<TextProblem> problem = checkText(text)) {
        // Only a verse problem with a non-negative index can be named by its reference; any other
        // problem shows its message alone.
        const bool verse = problem->part == TextProblem::Part::Verse && problem->index >= 0;
        return refusedText(verse ? verseReference(text, problem->index) + ": " + problem->message : problem->message);
    }
    return {TextStatus::Ok, {}, std::move(text)};
}

} // namespace zelvor
