/*
 * Reads plain verse-per-line files into a list of parsed books and hands that list to
 * assembleText. importSimple resolves the required language and builds one LetterTable. It then
 * runs a SimpleReader over each file in turn, and every reader appends to the same books vector,
 * so the rules about book order hold across files as well as within one. Each reader splits its
 * bytes into lines, skips blank and '#' lines, parses the reference and reads the words through
 * the table. Any failure throws a Refusal carrying the file and line, and importSimple turns it
 * into a refused text.
 */
#include "SimpleImport.h"

#include "texts/BookNames.h"
#include "texts/LetterTable.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <charconv>

namespace zelvor {

namespace {

// Thrown from deep inside a reader to abandon all files at once. It lives in this file's anonymous
// namespace, so importSimple is the only place that catches it.
struct Refusal
{
    std::string message;
};

// Result of parseReference. `text` views into the line that was parsed, so it is valid only while
// that line's bytes are.
struct Reference
{
    std::string book;
    int chapter = 0;
    int verse = 0;
    std::string_view text;
};

// Only space and tab separate tokens. Any other byte, such as a '\r' in the middle of a line,
// belongs to a token.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// "C:V" in full, or false.
bool parseChapterVerse(std::string_view token, int& chapter, int& verse)
{
    // Each side of the colon must be non-empty, at most four characters, and consumed whole by
    // from_chars. So "1:1" gives 1 and 1, while "12:" and "1:2a" fail.
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos)
        return false;
    const auto number = [](std::string_view digits, int& value) {
        return !digits.empty() && digits.size() <= 4 &&
               std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr ==
                   digits.data() + digits.size();
    };
    return number(token.substr(0, colon), chapter) && number(token.substr(colon + 1), verse);
}

// Splits "BOOK C:V TEXT": the book is everything before the first blank-separated C:V token.
std::optional<Reference> parseReference(std::string_view line)
{
    // Walks blank-separated tokens from left to right. The first token after position zero that
    // reads as C:V ends the book name, so "1 Reyes 3:4 text" gives "1 Reyes", 3 and 4. A C:V in
    // the very first token is never taken, because a book name must come before it.
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const size_t start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        Reference reference;
        if (start > 0 && parseChapterVerse(line.substr(start, at - start), reference.chapter, reference.verse)) {
            std::string_view book = line.substr(0, start);
            while (!book.empty() && isBlank(book.back()))
                book.remove_suffix(1);
            // Blanks between the name and the C:V are trimmed, so "Gen   1:1 x" gives the book
            // "Gen".
            reference.book = std::string(book);
            // Skips exactly one byte after the C:V token; any further blanks stay in the text.
            // When the token ends the line, min keeps the start in range and the text is empty.
            reference.text = line.substr(std::min(line.size(), at + 1));
            return reference;
        }
    }
    return std::nullopt;
}

// Holds references only: the file, the table and the caller's books vector must outlive read().
// New books and verses are appended to that vector.
class SimpleReader
{
public:
    SimpleReader(const SourceFile& file, const LetterTable& table, std::vector<ParsedBook>& books)
        : m_file(file), m_table(table), m_books(books)
    {}

    void read()
    {
        std::string_view rest = m_file.bytes;
        // These three leading bytes are dropped only at the very start of the file, never on later
        // lines.
        if (rest.substr(0, 3) == "\xEF\xBB\xBF")
            rest.remove_prefix(3);
        // Every line is counted, including blank and comment lines, so a refusal names the line as
        // it is numbered in the file. A trailing newline leaves `rest` empty, so no extra empty
        // line is read.
        for (int number = 1; !rest.empty(); ++number) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            // A line ending in CRLF loses its '\r' here; otherwise the '\r' would end up in the
            // last word of the verse.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            readLine(line, number);
        }
    }

private:
    [[noreturn]] void refuse(int line, const std::string& reason) const
    {
        throw Refusal{placeText({m_file.name, line}) + ": " + reason};
    }

    void readLine(std::string_view line, int number)
    {
        const size_t first = line.find_first_not_of(" \t");
        // A line is a comment only when '#' is its first non-blank byte; a '#' later in the line
        // is verse text.
        if (first == std::string_view::npos || line[first] == '#')
            return;
        // Validity is checked before parsing, so invalid bytes are reported as such rather than as
        // a malformed reference.
        if (utf8::firstInvalid(line) != std::string_view::npos)
            refuse(number, "texto que no es UTF-8 válido");
        const std::optional<Reference> reference = parseReference(line.substr(first));
        if (!reference)
            refuse(number, "la línea no empieza por «LIBRO CAPÍTULO:VERSÍCULO»");
        // The book is resolved before the words are read, so an unknown book is reported even on a
        // line whose words would also fail.
        ParsedBook& book = bookFor(reference->book, number);
        ParsedVerse verse{reference->chapter, reference->verse, {}, {}, {m_file.name, number}};
        WordsRead words = readWords(reference->text, m_table);
        if (!words.problem.empty())
            refuse(number, words.problem);
        verse.words = std::move(words.words);
        verse.readable = collapsed(reference->text);
        book.verses.push_back(std::move(verse));
    }

    // Consecutive lines of one book extend the last ParsedBook. A book that appeared earlier but
    // is not the last one is refused, so "Gen, Exod, Gen" fails at the second Gen, even when the
    // lines are in different files.
    ParsedBook& bookFor(const std::string& name, int number)
    {
        const std::optional<TextBook> book = bookByName(name);
        if (!book)
            refuse(number, "«" + name + "» no es un libro conocido (Gen, Exod, ... o Génesis, Éxodo, ...)");
        if (!m_books.empty() && m_books.back().book.id == book->id)
            return m_books.back();
        if (std::any_of(m_books.begin(), m_books.end(), [&](const ParsedBook& b) { return b.book.id == book->id; }))
            refuse(number, "el libro «" + book->id + "» vuelve a aparecer tras otro");
        m_books.push_back({*book, {}});
        return m_books.back();
    }

    // Runs of spaces and tabs become a single space, and leading and trailing blanks are dropped:
    // "  a\t\tb " gives "a b".
    static std::string collapsed(std::string_view text)
    {
        std::string out;
        for (const char c : text) {
            if (isBlank(c)) {
                if (!out.empty() && out.back() != ' ')
                    out += ' ';
            } else {
                out += c;
            }
        }
        if (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    }

    const SourceFile& m_file;
    const LetterTable& m_table;
    std::vector<ParsedBook>& m_books;
};

} // namespace

TextOutcome importSimple(const std::vector<SourceFile>& files, const ImportOptions& options)
{
    // Unlike the other importers shown, the language is never taken from the files here; without
    // options.language the import is refused.
    const Language* language = findLanguage(options.language);
    if (!language)
        return refusedText("el formato simple necesita el idioma del texto: --idioma " +
                           std::string(knownLanguageCodes()));
    const LetterTable table(language->alphabet());
    std::vector<ParsedBook> books;
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            if (options.progress)
                options.progress("Leyendo «" + files[i].name + "» (" + std::to_string(i + 1) + " de " +
                                 std::to_string(files.size()) + ")");
            // A fresh reader per file, all writing into the same `books`; a Refusal from any file
            // stops the whole loop.
            SimpleReader(files[i], table, books).read();
        }
    } catch (const Refusal& refusal) {
        return refusedText(refusal.message);
    }
    return assembleText(std::move(books), options, *language);
}

} // namespace zelvor
