/*
 * Checks a whole Text against the rules every text keeps, returning the first problem found or
 * nothing. checkText runs the checks in a fixed order: about fields, alphabet, books, letters,
 * verse order, word starts, readable texts. Later checks depend on earlier ones; for example,
 * checkVerseTexts slices the strand by each verse's start and length only after checkVerseOrder
 * has shown that the verses cover it exactly. Each problem carries the part, an index (−1 when it
 * concerns the whole part) and a Spanish message.
 */
#include "TextCheck.h"

#include "texts/LetterTable.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <climits>
#include <set>

namespace zelvor {

namespace {

std::optional<TextProblem> problem(TextProblem::Part part, int index, std::string message)
{
    return TextProblem{part, index, std::move(message)};
}

// Accepts printable ASCII from 0x21 to 0x7E, or any byte of 0xA0 or above, but never a digit. So
// space, control bytes, 0x7F to 0x9F and '0' to '9' are refused; 'a' passes and '5' does not.
bool isAllowedByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    const bool digit = byte >= '0' && byte <= '9';
    return ((byte >= 0x21 && byte <= 0x7E) || byte >= 0xA0) && !digit;
}

std::optional<TextProblem> checkAbout(const TextAbout& about)
{
    // All five fields are checked for valid UTF-8 first, so an invalid byte in any of them is
    // reported before the name or language checks run.
    const std::string* fields[] = {&about.name, &about.language, &about.source, &about.licence, &about.attribution};
    for (const std::string* field : fields) {
        if (utf8::firstInvalid(*field) != std::string::npos)
            return problem(TextProblem::Part::About, -1, "texto que no es UTF-8 válido");
    }
    if (about.name.empty())
        return problem(TextProblem::Part::About, -1, "el texto no tiene nombre");
    // all_of is true for an empty string, so the size test is what catches an empty language. "he"
    // and "spa" pass; "EN" and "e" fail.
    const bool lowerLetters =
        std::all_of(about.language.begin(), about.language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (about.language.size() < 2 || about.language.size() > 3 || !lowerLetters)
        return problem(TextProblem::Part::About, -1, "el idioma no es un código de 2 o 3 letras minúsculas");
    return std::nullopt;
}

std::optional<TextProblem> checkBooks(const std::vector<TextBook>& books)
{
    if (books.empty())
        return problem(TextProblem::Part::Books, -1, "no hay ningún libro");
    std::set<std::string> ids;
    for (size_t i = 0; i < books.size(); ++i) {
        const int index = static_cast<int>(i);
        if (books[i].id.empty() || utf8::firstInvalid(books[i].id) != std::string::npos)
            return problem(TextProblem::Part::Books, index, "libro sin identificador válido");
        if (books[i].name.empty() || utf8::firstInvalid(books[i].name) != std::string::npos)
            return problem(TextProblem::Part::Books, index, "libro sin nombre válido");
        // The set catches a repeated id; the index reported is that of the second occurrence.
        if (!ids.insert(books[i].id).second)
            return problem(TextProblem::Part::Books, index, "el libro «" + books[i].id + "» está repetido");
    }
    return std::nullopt;
}

// Books in order, each one block; chapters and verses rising within a book; verses contiguous over the strand.
std::optional<TextProblem> checkVerseOrder(const Text& text)
{
    const int bookCount = static_cast<int>(text.books.size());
    if (text.verses.empty())
        return problem(TextProblem::Part::Verse, -1, "no hay ningún versículo");
    // A long long running sum of the verse lengths, so adding many int lengths cannot overflow.
    long long next = 0;
    for (size_t i = 0; i < text.verses.size(); ++i) {
        const TextVerse& verse = text.verses[i];
        const int index = static_cast<int>(i);
        if (verse.book < 0 || verse.book >= bookCount)
            return problem(TextProblem::Part::Verse, index, "versículo de un libro que no existe");
        const TextVerse* previous = i > 0 ? &text.verses[i - 1] : nullptr;
        // A verse's book must equal the previous verse's book or the one right after it, and the
        // first verse must belong to book 0. So with books 0, 0, 2 the third verse fails: book 1
        // has no verses.
        const bool bookFollows =
            previous ? verse.book == previous->book || verse.book == previous->book + 1 : verse.book == 0;
        if (!bookFollows)
            return problem(TextProblem::Part::Verse, index,
                           "los libros no van en su orden o alguno no tiene versículos");
        if (verse.chapter < 1 || verse.chapter > kMaxChapter || verse.verse < 1 || verse.verse > kMaxVerse)
            return problem(TextProblem::Part::Verse, index, "capítulo fuera de 1..150 o versículo fuera de 1..176");
        if (previous && previous->book == verse.book &&
            (verse.chapter < previous->chapter ||
             (verse.chapter == previous->chapter && verse.verse <= previous->verse)))
            return problem(TextProblem::Part::Verse, index, "el capítulo y versículo no siguen al anterior");
        // Each verse must start where the previous ones end: with lengths 5 and 3, the second
        // verse starts at 5 and the third at 8.
        if (verse.start != next || verse.length < 0)
            return problem(TextProblem::Part::Verse, index, "el versículo no empieza donde acaba el anterior");
        next += verse.length;
    }
    // Catches books after the last verse's book that have no verses; the index reported is the
    // first such book.
    if (text.verses.back().book != bookCount - 1)
        return problem(TextProblem::Part::Books, text.verses.back().book + 1, "libro sin versículos");
    // The verses must end exactly at the end of the strand. The reported index is clamped to
    // INT_MAX so the conversion to int cannot overflow.
    if (next != static_cast<long long>(text.letters.size()))
        return problem(TextProblem::Part::Letters, static_cast<int>(std::min<long long>(next, INT_MAX)),
                       "los versículos no cubren exactamente las letras del texto");
    return std::nullopt;
}

std::optional<TextProblem> checkLetters(const Text& text)
{
    if (text.letters.empty())
        return problem(TextProblem::Part::Letters, -1, "el texto no tiene letras");
    if (text.letters.size() > kMaxTextLetters)
        return problem(TextProblem::Part::Letters, -1, "el texto tiene más de 256 MiB de letras");
    for (size_t i = 0; i < text.letters.size(); ++i) {
        // Each strand byte must be the byte of some letter in the alphabet.
        if (text.alphabet.indexOfByte(text.letters[i]) < 0)
            return problem(TextProblem::Part::Letters, static_cast<int>(i), "un carácter no es letra del alfabeto");
    }
    return std::nullopt;
}

std::optional<TextProblem> checkWords(const Text& text)
{
    const std::vector<int>& starts = text.wordStarts;
    const long long size = static_cast<long long>(text.letters.size());
    // An empty list of word starts is refused here too, since the first word must begin at offset
    // 0.
    if (starts.empty() || starts.front() != 0)
        return problem(TextProblem::Part::Words, 0, "la primera palabra no empieza en la primera letra");
    for (size_t i = 0; i < starts.size(); ++i) {
        // Starts must rise strictly and stay inside the strand, so every word, including the last,
        // has at least one letter.
        if (starts[i] >= size || (i > 0 && starts[i] <= starts[i - 1]))
            return problem(TextProblem::Part::Words, static_cast<int>(i),
                           "los comienzos de palabra no suben dentro del texto");
    }
    // Verse starts and word starts both rise, so `word` only moves forward and one pass covers all
    // verses. Empty verses are skipped because they hold no letters and need no word of their own.
    size_t word = 0;
    for (size_t i = 0; i < text.verses.size(); ++i) {
        const TextVerse& verse = text.verses[i];
        if (verse.length == 0)
            continue;
        while (word < starts.size() && starts[word] < verse.start)
            ++word;
        // A non-empty verse must begin exactly at a word start, so no word runs across the start
        // of a verse.
        if (word == starts.size() || starts[word] != verse.start)
            return problem(TextProblem::Part::Verse, static_cast<int>(i), "el versículo no empieza con una palabra");
    }
    return std::nullopt;
}

std::optional<TextProblem> checkVerseTexts(const Text& text)
{
    if (text.verseTexts.size() != text.verses.size())
        return problem(TextProblem::Part::Verse, -1, "no hay un texto legible por versículo");
    const LetterTable table(text.alphabet);
    for (size_t i = 0; i < text.verses.size(); ++i) {
        const std::string& readable = text.verseTexts[i];
        const int index = static_cast<int>(i);
        const TextVerse& verse = text.verses[i];
        const std::string_view letters =
            std::string_view(text.letters).substr(static_cast<size_t>(verse.start), static_cast<size_t>(verse.length));
        // The readable text passes when spellsLetters matches it to the verse's letters through
        // the table. Only when it does not match is UTF-8 checked, and that only to choose which
        // message to give.
        if (spellsLetters(readable, table, letters))
            continue;
        if (utf8::firstInvalid(readable) != std::string::npos)
            return problem(TextProblem::Part::Verse, index, "el texto legible no es UTF-8 válido");
        return problem(TextProblem::Part::Verse, index, "las letras del texto legible no son las del versículo");
    }
    return std::nullopt;
}

} // namespace

std::optional<TextProblem> checkAlphabetLetters(const std::vector<Letter>& letters)
{
    // Between 1 and kMaxAlphabetLetters letters. Each letter's strand byte and key must be allowed
    // bytes and unique across the alphabet.
    if (letters.empty() || letters.size() > static_cast<size_t>(kMaxAlphabetLetters))
        return problem(TextProblem::Part::Alphabet, -1, "el alfabeto debe tener de 1 a 100 letras");
    std::set<char> bytes;
    std::set<char> keys;
    std::set<std::string> characters;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        const int index = static_cast<int>(i);
        if (!isAllowedByte(letter.byte) || !bytes.insert(letter.byte).second)
            return problem(TextProblem::Part::Alphabet, index, "carácter de la hebra no válido o repetido");
        if (!isAllowedByte(letter.key) || !keys.insert(letter.key).second)
            return problem(TextProblem::Part::Alphabet, index, "tecla no válida o repetida");
        // Glyphs and folds share one set, so a fold equal to another letter's glyph or fold is
        // refused: that character would read as two letters.
        if (!utf8::isOneCharacter(letter.glyph) || !characters.insert(letter.glyph).second)
            return problem(TextProblem::Part::Alphabet, index, "la letra no es un solo carácter o está repetida");
        for (const std::string& fold : letter.folds) {
            if (!utf8::isOneCharacter(fold) || !characters.insert(fold).second)
                return problem(TextProblem::Part::Alphabet, index,
                               "una variante no es un solo carácter o se lee como dos letras");
        }
    }
    return std::nullopt;
}

std::optional<TextProblem> checkText(const Text& text)
{
    // The checks stop at the first problem, so a text with several faults reports only the
    // earliest in this order.
    if (auto found = checkAbout(text.about))
        return found;
    if (auto found = checkAlphabetLetters(text.alphabet.letters()))
        return found;
    if (auto found = checkBooks(text.books))
        return found;
    if (auto found = checkLetters(text))
        return found;
    if (auto found = checkVerseOrder(text))
        return found;
    if (auto found = checkWords(text))
        return found;
    return checkVerseTexts(text);
}

// No bounds check is made: `verseIndex` must be a valid index into a text whose verses point at
// existing books. The result has the form "Gen 1:1".
std::string verseReference(const Text& text, int verseIndex)
{
    const TextVerse& verse = text.verses[static_cast<size_t>(verseIndex)];
    return text.books[static_cast<size_t>(verse.book)].id + " " + std::to_string(verse.chapter) + ":" +
           std::to_string(verse.verse);
}

} // namespace zelvor
