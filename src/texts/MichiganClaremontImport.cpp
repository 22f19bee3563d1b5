/*
 * Reads Michigan-Claremont transliteration files, one book per file, into ParsedBooks and passes
 * them to assembleText. importMichiganClaremont pairs each file with a book id, taken from the
 * options or from the five default ids when exactly five files come. A BookReader splits the file
 * into lines and each line into blank-separated fields. It reverses the digits of chapter and
 * verse and merges consecutive lines with the same key into one verse. A bad line throws a Refusal
 * naming the file and line; importMichiganClaremont catches it and returns a refused outcome,
 * discarding every book read so far.
 */
#include "MichiganClaremontImport.h"

#include "texts/BookNames.h"

#include <charconv>

namespace zelvor {

namespace {

// Thrown out of BookReader to abandon the whole import at the first bad line; only
// importMichiganClaremont catches it.
struct Refusal
{
    std::string message;
};

bool isBlank(char c)
{
    // '\n' is not included because read() already splits lines there. '\r' counts as blank, so
    // files with CRLF line ends read the same.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits on runs of blanks, so leading, trailing and repeated blanks give no empty fields.
// Example: "1  1 01 BR)$YT" gives four fields.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const size_t start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        if (at > start)
            result.push_back(line.substr(start, at - start));
    }
    return result;
}

// A number written with its digits reversed ("01" is 10), or -1.
int reversedNumber(std::string_view digits)
{
    // Example: "05" becomes "50" and parses to 50, and "01" gives 10. Zeros at the end of the
    // field become leading zeros after reversal, which from_chars accepts.
    const std::string forwards(digits.rbegin(), digits.rend());
    int value = 0;
    const auto [end, error] = std::from_chars(forwards.data(), forwards.data() + forwards.size(), value);
    // Anything other than a full parse of at most four digits gives -1. readLine only passes
    // fields that isNumber has already accepted.
    return error == std::errc() && end == forwards.data() + forwards.size() && digits.size() <= 4 ? value : -1;
}

// A byte of the input as a message shows it: "el carácter «x»", or "el byte 0xHH" for one that is not printable
// ASCII (so that a message stays valid UTF-8).
std::string shownByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F)
        return "el carácter «" + std::string(1, c) + "»";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high and low halves of the byte each pick a hex digit. Example: byte 0xC3 gives "el byte
    // 0xC3".
    return std::string("el byte 0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

bool isNumber(std::string_view text)
{
    // The limit of four digits keeps reversedNumber well within int range.
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class BookReader
{
public:
    BookReader(const SourceFile& file, const Alphabet& alphabet, ParsedBook& book)
        : m_file(file), m_alphabet(alphabet), m_book(book)
    {}

    void read()
    {
        std::string_view rest = m_file.bytes;
        // Lines are numbered from 1. A final newline leaves `rest` empty and ends the loop, so no
        // empty last line is read.
        for (int number = 1; !rest.empty(); ++number) {
            const size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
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
        const std::vector<std::string_view> parts = fields(line);
        if (parts.empty())
            return;
        // The first field must be a number, but its value is never used.
        if (parts.size() < 3 || !isNumber(parts[0]) || !isNumber(parts[1]) || !isNumber(parts[2]))
            refuse(number, "la línea no empieza por libro, capítulo y versículo (tres números)");
        const int chapter = reversedNumber(parts[1]);
        const int verse = reversedNumber(parts[2]);
        // Only the last verse is compared. An equal key continues that verse, a greater one starts
        // a new verse, and any key seen earlier is smaller and refused below.
        ParsedVerse* current = m_book.verses.empty() ? nullptr : &m_book.verses.back();
        if (!current || current->chapter != chapter || current->verse != verse) {
            // Only a strictly smaller key is refused. Greater keys may skip verses or even
            // chapters without complaint.
            if (current && (chapter < current->chapter || (chapter == current->chapter && verse < current->verse)))
                refuse(number, std::to_string(chapter) + ":" + std::to_string(verse) + " viene tras " +
                                   std::to_string(current->chapter) + ":" + std::to_string(current->verse) +
                                   " (en este formato las cifras del capítulo y del versículo van al revés)");
            m_book.verses.push_back({chapter, verse, {}, {}, {m_file.name, number}});
            // Taken again after push_back because the vector's growth may have moved the verses.
            current = &m_book.verses.back();
        }
        for (size_t i = 3; i < parts.size(); ++i)
            addWord(*current, parts[i], number);
    }

    void addWord(ParsedVerse& verse, std::string_view word, int number)
    {
        // Every character is checked before anything is appended. A refused word therefore leaves
        // the verse's words and readable text unchanged before the Refusal unwinds the import.
        for (const char c : word) {
            if (m_alphabet.indexOfByte(c) < 0)
                refuse(number, shownByte(c) + " no es una letra de la transliteración");
        }
        if (!verse.readable.empty())
            verse.readable += ' ';
        for (size_t i = 0; i < word.size(); ++i) {
            const int letter = m_alphabet.indexOfByte(word[i]);
            // The last letter's glyph comes from hebrewWordEndGlyph and the others from the
            // alphabet's glyph for that byte. A one-letter word takes only the end glyph.
            verse.readable += i + 1 == word.size() ? hebrewWordEndGlyph(word[i]) : m_alphabet.at(letter).glyph;
        }
        // The word is stored as its transliteration bytes, each of which indexOfByte accepted
        // above.
        verse.words.emplace_back(word);
    }

    // These are references to objects the caller owns, so a BookReader must not outlive the file,
    // alphabet or book it was built with.
    const SourceFile& m_file;
    const Alphabet& m_alphabet;
    ParsedBook& m_book;
};

std::vector<std::string> bookIds(size_t files, const ImportOptions& options)
{
    if (!options.books.empty())
        return options.books;
    // Only exactly five files take the Torah default. Any other count yields no ids, and the
    // caller refuses the mismatch.
    if (files == std::size(kTorahBookIds))
        return {std::begin(kTorahBookIds), std::end(kTorahBookIds)};
    return {};
}

} // namespace

TextOutcome importMichiganClaremont(const std::vector<SourceFile>& files, const ImportOptions& options)
{
    const std::vector<std::string> ids = bookIds(files.size(), options);
    if (ids.size() != files.size())
        return refusedText("hay " + std::to_string(files.size()) + " ficheros y " + std::to_string(ids.size()) +
                           " libros: nombre con --libros el libro de cada fichero, en su orden (cinco ficheros "
                           "son por omisión Gen,Exod,Lev,Num,Deut)");
    // Dereferenced without a check, so findLanguage must know "he".
    const Language& hebrew = *findLanguage("he");
    const Alphabet alphabet = hebrew.alphabet();
    std::vector<ParsedBook> books;
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            if (options.progress)
                options.progress("Leyendo «" + files[i].name + "» (" + std::to_string(i + 1) + " de " +
                                 std::to_string(files.size()) + ")");
            const std::optional<TextBook> book = bookById(ids[i]);
            if (!book)
                return refusedText("el libro «" + ids[i] + "» no es uno de los 66 (Gen, Exod, ... Rev)");
            // The book is pushed before it is read so that BookReader can fill it in place. A
            // refusal later throws away the whole vector.
            books.push_back({*book, {}});
            BookReader(files[i], alphabet, books.back()).read();
        }
    } catch (const Refusal& refusal) {
        return refusedText(refusal.message);
    }
    // Without this copy, assembleText would select books by options.books again; copying leaves
    // the caller's options unchanged.
    ImportOptions ordered = options;
    ordered.books.clear(); // the books are those of the files, in their order
    return assembleText(std::move(books), ordered, hebrew);
}

} // namespace zelvor
