/*
 * Builds a text's figures as one JSON line. A single pass over the verses sums each book's letters
 * and verse count. The books, the alphabet and the totals then go into an ordered_json, so the
 * keys keep the order they are written in.
 */
#include "TextInfo.h"

#include "texts/TextFileFormat.h"

#include <nlohmann/json.hpp>

namespace zelvor::texttool {

std::string textInfoJson(const Text& text)
{
    using Json = nlohmann::ordered_json;
    std::vector<long long> letters(text.books.size(), 0);
    std::vector<long long> verses(text.books.size(), 0);
    for (const TextVerse& verse : text.verses) {
        // Each verse's book must be a valid index into text.books; a book with no verses keeps 0
        // in both counts.
        letters[static_cast<size_t>(verse.book)] += verse.length;
        verses[static_cast<size_t>(verse.book)] += 1;
    }
    Json books = Json::array();
    for (size_t i = 0; i < text.books.size(); ++i) {
        books.push_back({{"id", text.books[i].id},
                         {"nombre", text.books[i].name},
                         {"letras", letters[i]},
                         {"versiculos", verses[i]}});
    }
    std::string alphabet;
    for (const Letter& letter : text.alphabet.letters())
        alphabet += letter.glyph;
    const Json info = {
        {"nombre", text.about.name},
        {"idioma", text.about.language},
        {"direccion", text.about.direction == WritingDirection::RightToLeft ? "rtl" : "ltr"},
        {"alfabeto", alphabet},
        {"letras", text.letters.size()},
        {"sha256", textDigest(text)},
        {"libros", books},
    };
    return info.dump();
}

} // namespace zelvor::texttool
