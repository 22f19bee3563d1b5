/*
 * Parses a JSON Lines text file into a Text and refuses the whole file at its first fault. read
 * splits the bytes into lines and reads the header: format, version, the words about the text,
 * alphabet, books, and the declared verse count, letter count and digest. Each further line is
 * read as one verse, which appends its letters to the strand and its word starts to the list, with
 * book ids resolved through the index the header built. Once every line is read, the declared
 * counts and digest are compared and checkText is run. Each fault is thrown as a Refusal, and
 * readTextFile turns it into a Refused outcome, so no partial text escapes.
 */
#include "TextReader.h"

#include "texts/TextCheck.h"
#include "texts/TextFileFormat.h"
#include "texts/Utf8.h"
#include "texts/VerseLine.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace zelvor {

namespace {

using Json = nlohmann::json;

// The most verses a file may declare: far more than any Bible holds.
constexpr std::uint64_t kMaxVerses = 1'000'000;

// Why a file is refused: thrown inside the reader only, and caught where it is called.
struct Refusal
{
    int line = 0;
    std::string field; // empty: the line as a whole
    std::string message;
};

// Every refusal leaves through this throw and is caught only in readTextFile, so the helpers below
// need no error returns.
[[noreturn]] void refuse(int line, std::string field, std::string message)
{
    throw Refusal{line, std::move(field), std::move(message)};
}

Json parseLine(std::string_view text, int line)
{
    Json value;
    try {
        value = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // error.byte is the parser's position within this line, not within the file.
        refuse(line, {}, "no es JSON válido (carácter " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) {
        // A number too large for any type is reported apart from syntax errors.
        refuse(line, {}, "no es JSON válido (un número demasiado grande)");
    }
    // Arrays, strings and bare numbers are valid JSON, but no line of this format is one.
    if (!value.is_object())
        refuse(line, {}, "no es un objeto JSON");
    return value;
}

const Json& member(const Json& object, const char* name, int line)
{
    const auto found = object.find(name);
    if (found == object.end())
        refuse(line, name, "falta");
    return *found;
}

const std::string& stringField(const Json& object, const char* name, int line)
{
    const Json& value = member(object, name, line);
    if (!value.is_string())
        refuse(line, name, "no es una cadena");
    return value.get_ref<const std::string&>();
}

std::uint64_t numberField(const Json& object, const char* name, int line, std::uint64_t largest)
{
    const Json& value = member(object, name, line);
    // The parser keeps non-negative integers as unsigned, so a negative number, a fraction such as
    // 5.0, a string or a boolean fails the first test. With largest 9999, the value 10000 fails
    // the second test.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > largest)
        refuse(line, name, "no es un número entero de 0 a " + std::to_string(largest));
    return value.get<std::uint64_t>();
}

// One character of the file that stands for one byte (a strand letter or an entry key).
char byteField(const Json& object, const char* name, int line)
{
    const std::string& text = stringField(object, name, line);
    const utf8::Decoded decoded = utf8::decode(text, 0);
    // The character must be the whole string and at most U+00FF. For example, «ñ» (bytes C3 B1)
    // gives byte 0xF1, and «ab» is refused because one character takes 1 of its 2 bytes. The
    // length-0 test is needed for the empty string, which passes the first test alone.
    if (decoded.length != text.size() || decoded.length == 0 || decoded.codePoint > 0xFF)
        refuse(line, name, "no es un solo carácter de U+0000 a U+00FF");
    return static_cast<char>(decoded.codePoint);
}

Letter letterOf(const Json& entry, int line)
{
    // Fields are read in the order letra, glifo, tecla, variantes, vocal, so the first missing or
    // ill-typed one in that order is reported.
    if (!entry.is_object())
        refuse(line, "alfabeto", "una letra no es un objeto");
    Letter letter;
    letter.byte = byteField(entry, "letra", line);
    letter.glyph = stringField(entry, "glifo", line);
    letter.key = byteField(entry, "tecla", line);
    const Json& folds = member(entry, "variantes", line);
    if (!folds.is_array())
        refuse(line, "variantes", "no es una lista");
    for (const Json& fold : folds) {
        if (!fold.is_string())
            refuse(line, "variantes", "una variante no es una cadena");
        letter.folds.push_back(fold.get<std::string>());
    }
    const Json& vowel = member(entry, "vocal", line);
    if (!vowel.is_boolean())
        refuse(line, "vocal", "no es true ni false");
    letter.vowel = vowel.get<bool>();
    return letter;
}

Alphabet alphabetOf(const Json& header)
{
    const Json& list = member(header, "alfabeto", 1);
    // The length is capped before any letter is built. checkAlphabetLetters checks everything
    // else, including that there is at least one letter.
    if (!list.is_array() || list.size() > static_cast<size_t>(kMaxAlphabetLetters))
        refuse(1, "alfabeto", "no es una lista de hasta 100 letras");
    std::vector<Letter> letters;
    for (const Json& entry : list)
        letters.push_back(letterOf(entry, 1));
    if (const std::optional<TextProblem> problem = checkAlphabetLetters(letters)) {
        // The index counts from 0, so a problem at index 2 reads «letra 3: …». A problem without
        // an index gets no prefix.
        const std::string which = problem->index >= 0 ? "letra " + std::to_string(problem->index + 1) + ": " : "";
        refuse(1, "alfabeto", which + problem->message);
    }
    // Reached only when checkAlphabetLetters finds nothing, which is what Alphabet requires.
    return Alphabet(std::move(letters));
}

// Fills `index` with each book id and its position, for readVerse to resolve verse lines. Its
// comparison is transparent, so lookups accept a view as well as a string. Empty ids pass here and
// are left to checkText.
std::vector<TextBook> booksOf(const Json& header, std::map<std::string, int, std::less<>>& index)
{
    const Json& list = member(header, "libros", 1);
    if (!list.is_array() || list.empty() || list.size() > 1000)
        refuse(1, "libros", "no es una lista de 1 a 1000 libros");
    std::vector<TextBook> books;
    for (const Json& entry : list) {
        if (!entry.is_object())
            refuse(1, "libros", "un libro no es un objeto");
        TextBook book{stringField(entry, "id", 1), stringField(entry, "nombre", 1)};
        // emplace keeps the first entry and returns false for a repeated id, which is refused.
        if (!index.emplace(book.id, static_cast<int>(books.size())).second)
            refuse(1, "libros", "el libro «" + book.id + "» está repetido");
        books.push_back(std::move(book));
    }
    return books;
}

WritingDirection directionOf(const Json& header)
{
    const std::string& direction = stringField(header, "direccion", 1);
    if (direction != "ltr" && direction != "rtl")
        refuse(1, "direccion", "no es «ltr» ni «rtl»");
    return direction == "rtl" ? WritingDirection::RightToLeft : WritingDirection::LeftToRight;
}

// The header's promises, checked once every verse is read.
struct Declared
{
    std::uint64_t verses = 0;
    std::uint64_t letters = 0;
    std::string digest;
};

Declared readHeader(std::string_view line, Text& text, std::map<std::string, int, std::less<>>& bookIndex)
{
    const Json header = parseLine(line, 1);
    const auto format = header.find("formato");
    // The format name is checked first, so a foreign JSON object is reported as foreign rather
    // than as having a missing field.
    if (format == header.end() || *format != kTextFileFormatName)
        refuse(1, "formato", "no es un fichero de texto de Zelvor");
    // A version above 1,000,000 is refused as not a number. Any other value but kTextFileVersion,
    // later versions included, is refused as unknown.
    if (numberField(header, "version", 1, 1'000'000) != static_cast<std::uint64_t>(kTextFileVersion))
        refuse(1, "version",
               "es de una versión del formato que este programa no conoce (lee la versión " +
                   std::to_string(kTextFileVersion) + ")");
    // The initializers of a braced list run left to right, so the first missing or non-string
    // field in this order is the one reported.
    text.about = {
        stringField(header, "nombre", 1), stringField(header, "idioma", 1),   directionOf(header),
        stringField(header, "fuente", 1), stringField(header, "licencia", 1), stringField(header, "atribucion", 1)};
    text.alphabet = alphabetOf(header);
    text.books = booksOf(header, bookIndex);
    Declared declared;
    declared.verses = numberField(header, "versiculos", 1, kMaxVerses);
    declared.letters = numberField(header, "letras", 1, kMaxTextLetters);
    declared.digest = stringField(header, "sha256", 1);
    const bool hex = std::all_of(declared.digest.begin(), declared.digest.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    // Upper-case digits are refused because textDigest writes lower case and the comparison in
    // read is exact.
    if (declared.digest.size() != 64 || !hex)
        refuse(1, "sha256", "no son 64 cifras hexadecimales en minúscula");
    return declared;
}

int smallNumber(const Json& object, const char* name, int line)
{
    // The 9999 cap makes the cast to int exact. The tighter chapter and verse limits (150 and 176)
    // are left to checkText.
    return static_cast<int>(numberField(object, name, line, 9999));
}

// Appends the verse's letters to the strand and its word starts to the list.
void readLetters(std::string_view spaced, int line, Text& text)
{
    // wordStarts is true at the start of the verse and after each space, so every verse begins a
    // word. For example, with 10 letters already in the strand, «ab cd» appends four letters at
    // offsets 10 to 13 and the word starts 10 and 12. Empty letters append nothing and no word
    // start.
    bool wordStarts = true;
    for (size_t at = 0; at < spaced.size();) {
        const utf8::Decoded decoded = utf8::decode(spaced, at);
        if (decoded.length == 0)
            refuse(line, "letras", "no es UTF-8 válido");
        at += decoded.length;
        if (decoded.codePoint == ' ') {
            // A space while wordStarts is still true is a leading or doubled space. at equal to
            // the size after a space means the space was last.
            if (wordStarts || at == spaced.size())
                refuse(line, "letras", "espacio al principio, al final o repetido");
            wordStarts = true;
            continue;
        }
        const char byte = static_cast<char>(decoded.codePoint);
        // A code point above 0xFF cannot be a strand byte, so the char made above is kept only
        // when this test passes.
        if (decoded.codePoint > 0xFF || text.alphabet.indexOfByte(byte) < 0)
            refuse(line, "letras", utf8::shown(decoded.codePoint) + " no es una letra del alfabeto");
        // Tested before appending, so the strand never grows past kMaxTextLetters.
        if (text.letters.size() >= kMaxTextLetters)
            refuse(line, "letras", "el texto pasa de 256 MiB de letras");
        if (wordStarts)
            text.wordStarts.push_back(static_cast<int>(text.letters.size()));
        wordStarts = false;
        text.letters += byte;
    }
}

void readVerse(std::string_view lineText, int line, Text& text,
               const std::map<std::string, int, std::less<>>& bookIndex)
{
    VerseLineView fields;
    Json object; // holds the fields when the general parser reads the line
    // The canonical reader is tried first. When it does not take the line, the general JSON parser
    // reads the same five fields, and `object` must outlive their use below.
    if (!readCanonicalVerseLine(lineText, fields)) {
        object = parseLine(lineText, line);
        fields.book = stringField(object, "libro", line);
        fields.chapter = smallNumber(object, "capitulo", line);
        fields.verse = smallNumber(object, "versiculo", line);
        fields.letters = stringField(object, "letras", line);
        fields.text = stringField(object, "texto", line);
    }
    // An unknown book id is refused before any of the verse's letters are appended.
    const auto book = bookIndex.find(fields.book);
    if (book == bookIndex.end())
        refuse(line, "libro", "el libro «" + std::string(fields.book) + "» no está en la cabecera");
    TextVerse verse;
    verse.book = book->second;
    verse.chapter = fields.chapter;
    verse.verse = fields.verse;
    // The verse takes the strand from its current end: start is the strand's size before its
    // letters, and length is how much the strand grew.
    verse.start = static_cast<int>(text.letters.size());
    readLetters(fields.letters, line, text);
    verse.length = static_cast<int>(text.letters.size()) - verse.start;
    text.verses.push_back(verse);
    // The readable text is stored as given. Whether it matches the letters is checked only by
    // checkText at the end.
    text.verseTexts.emplace_back(fields.text);
}

// The line of the file a problem found by checkText lies on.
Refusal placed(const TextProblem& problem, const Text& text)
{
    switch (problem.part) {
    case TextProblem::Part::About:
        return {1, {}, problem.message};
    case TextProblem::Part::Alphabet:
        return {1, "alfabeto", problem.message};
    case TextProblem::Part::Books:
        return {1, "libros", problem.message};
    case TextProblem::Part::Verse:
        if (problem.index >= 0)
            return {problem.index + 2, {}, verseReference(text, problem.index) + ": " + problem.message};
        return {1, {}, problem.message};
    case TextProblem::Part::Words:
    // Word starts and strand offsets span all verses, so these problems are reported against the
    // header's «letras» field.
    case TextProblem::Part::Letters:
        break;
    }
    return {1, "letras", problem.message};
}

std::string messageOf(const Refusal& refusal)
{
    // Gives, for example, «línea 3, campo «letras»: …». With an empty field the «campo» part is
    // left out.
    std::string message = "línea " + std::to_string(refusal.line);
    if (!refusal.field.empty())
        message += ", campo «" + refusal.field + "»";
    return message + ": " + refusal.message;
}

// Splits off the next line (its LF, and a CR before it, dropped); false at the end.
bool nextLine(std::string_view& rest, std::string_view& line)
{
    if (rest.empty())
        return false;
    // A last line without an LF is still returned. A blank line comes back as an empty line, so a
    // file ending in two newlines has one extra line, which is refused.
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

Text read(std::string_view bytes)
{
    Text text;
    std::map<std::string, int, std::less<>> bookIndex;
    std::string_view rest = bytes;
    std::string_view line;
    if (!nextLine(rest, line))
        refuse(1, {}, "el fichero está vacío");
    const Declared declared = readHeader(line, text, bookIndex);
    // Reserved from what the file can hold, not from what its header claims.
    text.verses.reserve(std::min<size_t>(declared.verses, bytes.size() / 64));
    // Each letter takes at least one byte of the file, so the file's size bounds the strand.
    // Likewise, a 1 MiB file reserves at most 16384 verses, whatever count its header claims.
    text.letters.reserve(std::min<size_t>(declared.letters, bytes.size()));
    // number is the line just read. After the loop it is the last line's number, which the
    // short-count refusal names.
    int number = 1;
    while (nextLine(rest, line)) {
        ++number;
        // Tested before each verse is read, so at most the declared count is read and a surplus
        // line is refused by its own number.
        if (text.verses.size() == declared.verses)
            refuse(number, {}, "sobra: la cabecera anuncia " + std::to_string(declared.verses) + " versículos");
        readVerse(line, number, text, bookIndex);
    }
    // Counts are compared before the digest, so a short file is reported as short rather than as a
    // digest mismatch.
    if (text.verses.size() != declared.verses)
        refuse(number, {},
               "el fichero acaba tras " + std::to_string(text.verses.size()) + " de los " +
                   std::to_string(declared.verses) + " versículos que anuncia la cabecera");
    if (text.letters.size() != declared.letters)
        refuse(1, "letras",
               "la cabecera anuncia " + std::to_string(declared.letters) + " letras y hay " +
                   std::to_string(text.letters.size()));
    // The digest covers the strand only: neither the readable texts nor the words in the header
    // are part of it.
    if (textDigest(text) != declared.digest)
        refuse(1, "sha256", "las letras no dan el SHA-256 de la cabecera");
    // checkText runs last, on a text whose counts and digest already agree, and its problem is
    // mapped to a line of the file.
    if (const std::optional<TextProblem> problem = checkText(text))
        throw placed(*problem, text);
    return text;
}

} // namespace

TextOutcome readTextFile(std::string_view bytes)
{
    // Only a Refusal becomes a Refused outcome. Any other exception leaves this function.
    try {
        return {TextStatus::Ok, {}, read(bytes)};
    } catch (const Refusal& refusal) {
        return refusedText(messageOf(refusal));
    }
}

} // namespace zelvor
