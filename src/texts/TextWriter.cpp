/*
 * Turns a checked Text into its JSON Lines file: a header line, then one line per verse, each
 * ended by an LF. ordered_json keeps members in insertion order, so the same text always dumps to
 * the same bytes. Letters are written as ISO 8859-1 characters in UTF-8, with single spaces
 * between words, which is the form readLetters reads back.
 */
#include "TextWriter.h"

#include "texts/TextCheck.h"
#include "texts/TextFileFormat.h"

#include <cassert>
#include <nlohmann/json.hpp>

namespace zelvor {

namespace {

using Json = nlohmann::ordered_json;

Json alphabetJson(const Alphabet& alphabet)
{
    Json letters = Json::array();
    for (const Letter& letter : alphabet.letters()) {
        letters.push_back({{"letra", byteAsCharacter(letter.byte)},
                           {"glifo", letter.glyph},
                           {"tecla", byteAsCharacter(letter.key)},
                           {"variantes", letter.folds},
                           {"vocal", letter.vowel}});
    }
    return letters;
}

Json booksJson(const std::vector<TextBook>& books)
{
    Json list = Json::array();
    for (const TextBook& book : books)
        list.push_back({{"id", book.id}, {"nombre", book.name}});
    return list;
}

std::string headerLine(const Text& text)
{
    const TextAbout& about = text.about;
    const Json header = {
        {"formato", kTextFileFormatName},
        {"version", kTextFileVersion},
        {"nombre", about.name},
        {"idioma", about.language},
        {"direccion", about.direction == WritingDirection::RightToLeft ? "rtl" : "ltr"},
        {"fuente", about.source},
        {"licencia", about.licence},
        {"atribucion", about.attribution},
        {"alfabeto", alphabetJson(text.alphabet)},
        {"libros", booksJson(text.books)},
        {"versiculos", text.verses.size()},
        {"letras", text.letters.size()},
        {"sha256", textDigest(text)},
    };
    return header.dump();
}

// The verse's letters as the file holds them: one character per letter, a space before every word but the first.
std::string spacedLetters(const Text& text, const TextVerse& verse, size_t& word)
{
    // `word` is shared across calls and only moves forward, because verses are written in strand
    // order. For example, with word starts 10 and 12, the verse at offsets 10 to 13 gives «ab cd».
    const std::vector<int>& starts = text.wordStarts;
    std::string spaced;
    for (int at = verse.start; at < verse.start + verse.length; ++at) {
        while (word < starts.size() && starts[word] < at)
            ++word;
        // The at > verse.start test keeps a space off a verse's first letter, even though that
        // letter begins a word.
        if (at > verse.start && word < starts.size() && starts[word] == at)
            spaced += ' ';
        spaced += byteAsCharacter(text.letters[static_cast<size_t>(at)]);
    }
    return spaced;
}

} // namespace

std::string textFileBytes(const Text& text)
{
    // The precondition is checked only in builds without NDEBUG.
    assert(!checkText(text));
    std::string bytes = headerLine(text) + '\n';
    // One cursor into wordStarts serves the whole file. Verses are contiguous from offset 0, so
    // each call resumes where the last one stopped.
    size_t word = 0;
    for (size_t i = 0; i < text.verses.size(); ++i) {
        const TextVerse& verse = text.verses[i];
        const Json line = {
            {"libro", text.books[static_cast<size_t>(verse.book)].id},
            {"capitulo", verse.chapter},
            {"versiculo", verse.verse},
            {"letras", spacedLetters(text, verse, word)},
            {"texto", text.verseTexts[i]},
        };
        bytes += line.dump();
        bytes += '\n';
    }
    return bytes;
}

} // namespace zelvor
