/*
 * Reads OSIS XML files into ParsedBooks and passes them to assembleText. importOsis parses each
 * file with pugixml and settles the language once, from the options or the first file's osisText
 * element. It builds a LetterTable from that language's alphabet and runs an OsisReader over each
 * document. The reader walks the tree depth first without recursion, calling enter on the way down
 * and leave on the way up. It holds the open verse, word, note and qere reading as state, so
 * milestones, container verses, ketiv/qere and maqaf joins are settled in document order. Problems
 * throw a Refusal naming the file and line.
 */
#include "OsisImport.h"

#include "texts/BookNames.h"
#include "texts/LetterTable.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

namespace zelvor {

namespace {

// Thrown from parsing or from anywhere in the walk to abandon the import; only importOsis catches
// it.
struct Refusal
{
    std::string message;
};

// The element's name without its namespace prefix.
std::string_view localName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    // Example: "osis:verse" gives "verse"; a name without a colon is returned whole.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isElement(const pugi::xml_node& node, std::string_view name)
{
    return node.type() == pugi::node_element && localName(node) == name;
}

int parsedNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Gives -1 unless the whole text parses as an int; an empty text or trailing non-digits also
    // give -1.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The lines of one file, to name where a node lies.
class LineIndex
{
public:
    explicit LineIndex(std::string_view bytes)
    {
        // Records the byte offset of every '\n' in rising order, which the lower_bound in lineOf
        // relies on.
        for (size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
            m_breaks.push_back(static_cast<ptrdiff_t>(at));
    }
    int lineOf(ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return 1 + static_cast<int>(std::lower_bound(m_breaks.begin(), m_breaks.end(), offset) - m_breaks.begin());
    }

private:
    std::vector<ptrdiff_t> m_breaks;
};

// Walks one OSIS document in order, gathering verses and words into the books read so far.
class OsisReader
{
public:
    OsisReader(const SourceFile& file, const LetterTable& table, const ImportOptions& options,
               std::vector<ParsedBook>& books)
        : m_file(file), m_lines(file.bytes), m_table(table), m_options(options), m_books(books)
    {}

    void read(const pugi::xml_document& document)
    {
        // Children are visited only when enter returns true, but leave is called for every node
        // that was visited, including those that were not entered.
        pugi::xml_node node = document.first_child();
        while (node) {
            if (enter(node) && node.first_child()) {
                node = node.first_child();
                continue;
            }
            // Leave this node and every ancestor that has no next sibling.
            while (node) {
                leave(node);
                if (node.next_sibling()) {
                    node = node.next_sibling();
                    break;
                }
                node = node.parent();
                // Stops at the document node itself, so leave is never called on it and the walk
                // never steps to its siblings.
                if (node == document)
                    node = pugi::xml_node();
            }
        }
    }

private:
    [[noreturn]] void refuse(const pugi::xml_node& node, const std::string& reason) const
    {
        // offset_debug gives the node's byte offset in the parsed buffer, and LineIndex turns that
        // offset into a line number.
        throw Refusal{placeText({m_file.name, m_lines.lineOf(node.offset_debug())}) + ": " + reason};
    }

    // Whether to walk into the node.
    bool enter(const pugi::xml_node& node)
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // Text counts only inside a chosen w element; any text outside one is ignored.
            if (m_word)
                m_wordText += node.value();
            return false;
        }
        if (node.type() != pugi::node_element)
            return false;
        const std::string_view name = localName(node);
        if (name == "verse")
            return enterVerse(node);
        if (name == "note")
            return enterNote(node);
        if (name == "rdg") {
            // A reading is walked only when it lies inside an entered note and has type x-qere.
            // Notes themselves are entered only when qere is asked for.
            if (!m_note || std::strcmp(node.attribute("type").value(), "x-qere") != 0)
                return false;
            m_qere = node;
            return true;
        }
        // Catch words are skipped whole, so their words never reach the verse.
        if (name == "catchWord")
            return false;
        if (name == "w")
            return enterWord(node);
        // A maqqef segment outside a word marks the next word to be joined with a maqaf instead of
        // a space.
        if (name == "seg" && !m_word && std::strcmp(node.attribute("type").value(), "x-maqqef") == 0)
            m_maqaf = true;
        return true;
    }

    void leave(const pugi::xml_node& node)
    {
        // At most one of these matches, because the held nodes are elements with different names
        // (w, rdg, note, verse).
        if (node == m_word)
            endWord(node);
        else if (node == m_qere)
            m_qere = pugi::xml_node();
        else if (node == m_note)
            m_note = pugi::xml_node();
        else if (node == m_verseNode)
            endVerse();
    }

    bool enterNote(const pugi::xml_node& node)
    {
        // When qere is not wanted, notes are not walked at all. A note inside an open note is also
        // skipped, so nesting never overwrites m_note.
        if (!m_options.qere || m_note)
            return false;
        m_note = node;
        return true;
    }

    bool enterWord(const pugi::xml_node& node)
    {
        // Skips, with all their text, any word outside an open verse (this includes verses of
        // books not asked for) and any w nested inside an open word.
        if (!m_verse || m_word)
            return false;
        const bool ketiv = std::strcmp(node.attribute("type").value(), "x-ketiv") == 0;
        // Inside a note, only the x-qere reading supplies words. With qere wanted, x-ketiv words
        // in the main text are dropped, so each pair yields one reading. Without qere, ketiv words
        // are kept and notes are never entered.
        if ((m_note && !m_qere) || (ketiv && m_options.qere))
            return false;
        m_word = node;
        m_wordText.clear();
        return true;
    }

    void endWord(const pugi::xml_node& node)
    {
        // Cleared first, so a word dropped below for having no letters leaves no word open.
        m_word = pugi::xml_node();
        std::string letters;
        std::string written;
        for (size_t at = 0; at < m_wordText.size();) {
            const utf8::Decoded decoded = utf8::decode(m_wordText, at);
            if (decoded.length == 0)
                refuse(node, "texto que no es UTF-8 válido");
            if (const char byte = m_table.byteOf(decoded.codePoint)) {
                letters += byte;
                // `written` keeps only the UTF-8 bytes of the letters and drops points and
                // accents, so the readable text and the words hold the same letters.
                written.append(m_wordText, at, decoded.length);
            } else if (LetterTable::isScriptLetter(decoded.codePoint)) {
                refuse(node, "la letra " + utf8::shown(decoded.codePoint) + " no es del alfabeto de este texto");
            }
            at += decoded.length;
        }
        // A word with no letters adds nothing and leaves m_maqaf set for the next word.
        if (letters.empty())
            return;
        // A separator goes before every word except the verse's first, so the readable text never
        // starts with a space.
        if (!m_verse->words.empty())
            m_verse->readable += m_maqaf ? "\u05BE" : " ";
        m_maqaf = false;
        m_verse->readable += written;
        m_verse->words.push_back(std::move(letters));
    }

    bool enterVerse(const pugi::xml_node& node)
    {
        // An eID milestone closes the open verse, and returning false keeps the walk out of it.
        if (node.attribute("eID")) {
            endVerse();
            return false;
        }
        const char* id = node.attribute("osisID").value();
        // A verse element without an osisID opens nothing but is still walked, so its words join
        // whatever verse is already open.
        if (!*id)
            return true;
        beginVerse(node, id);
        // A container verse ends where its element does; a milestone at its eID.
        if (!node.attribute("sID"))
            m_verseNode = node;
        return true;
    }

    void beginVerse(const pugi::xml_node& node, std::string_view id)
    {
        // Closes any open verse first, so an sID milestone without a matching eID still ends at
        // the next verse.
        endVerse();
        id = id.substr(0, id.find(' ')); // "Gen.1.1 Gen.1.2" (verses joined): the first
        const size_t first = id.find('.');
        // Example: "Gen.1.10" gives first 3 and second 5, so chapter 1 and verse 10. "Gen.1" has
        // no second dot and is refused.
        const size_t second = first == std::string_view::npos ? first : id.find('.', first + 1);
        const int chapter =
            second == std::string_view::npos ? -1 : parsedNumber(id.substr(first + 1, second - first - 1));
        const int verse = second == std::string_view::npos ? -1 : parsedNumber(id.substr(second + 1));
        if (chapter < 0 || verse < 0)
            refuse(node, "el identificador de versículo «" + std::string(id) + "» no es LIBRO.CAPÍTULO.VERSÍCULO");
        const std::string_view bookId = id.substr(0, first);
        // For a book not asked for, endVerse above has already left m_verse null, so the verse's
        // words are skipped until the next verse.
        if (!m_options.books.empty() &&
            std::find(m_options.books.begin(), m_options.books.end(), bookId) == m_options.books.end())
            return; // a book not asked for
        ParsedBook& book = bookFor(node, bookId);
        // endVerse nulls m_verse before bookFor can grow m_books, so no stale verse pointer is
        // ever used across that growth.
        book.verses.push_back({chapter, verse, {}, {}, {m_file.name, m_lines.lineOf(node.offset_debug())}});
        m_verse = &book.verses.back();
        m_maqaf = false;
    }

    ParsedBook& bookFor(const pugi::xml_node& node, std::string_view id)
    {
        // Consecutive verses of the same book reuse the last entry. A book that comes back after
        // another one is refused below as repeated, even across files, because m_books is shared.
        if (!m_books.empty() && m_books.back().book.id == id)
            return m_books.back();
        const std::optional<TextBook> book = bookById(id);
        if (!book)
            refuse(node, "el libro «" + std::string(id) + "» no es uno de los 66 (Gen, Exod, ... Rev)");
        if (std::any_of(m_books.begin(), m_books.end(), [&](const ParsedBook& b) { return b.book.id == id; }))
            refuse(node, "el libro «" + std::string(id) + "» vuelve a aparecer");
        m_books.push_back({*book, {}});
        return m_books.back();
    }

    void endVerse()
    {
        m_verse = nullptr;
        // Clearing m_verseNode means that once a verse is closed by an eID or by the next verse, a
        // later leave of the old element does nothing.
        m_verseNode = pugi::xml_node();
    }

    const SourceFile& m_file;
    LineIndex m_lines;
    const LetterTable& m_table;
    const ImportOptions& m_options;
    std::vector<ParsedBook>& m_books;
    ParsedVerse* m_verse = nullptr; // the verse open now, if any
    pugi::xml_node m_verseNode;     // its element, for a container verse
    pugi::xml_node m_word;
    pugi::xml_node m_note;
    pugi::xml_node m_qere;
    std::string m_wordText;
    bool m_maqaf = false; // the next word joins the one before with a maqaf
};

void parse(const SourceFile& file, pugi::xml_document& document)
{
    const pugi::xml_parse_result result =
        document.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        const LineIndex lines(file.bytes);
        // result.offset is where parsing stopped; it is turned into a line number for the message.
        throw Refusal{placeText({file.name, lines.lineOf(result.offset)}) + ": no es XML bien formado"};
    }
}

// The language the options name, or else the one the first file declares.
const Language* languageOf(const pugi::xml_document& document, const ImportOptions& options, std::string& code)
{
    // The code from the options wins. Otherwise the xml:lang of the first osisText element is
    // used, and the caller refuses the file if findLanguage returns null for it.
    code = options.language;
    if (code.empty()) {
        const pugi::xml_node text =
            document.find_node([](const pugi::xml_node& node) { return isElement(node, "osisText"); });
        code = text.attribute("xml:lang").value();
    }
    return findLanguage(code);
}

} // namespace

TextOutcome importOsis(const std::vector<SourceFile>& files, const ImportOptions& options)
{
    std::vector<ParsedBook> books;
    const Language* language = nullptr;
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            if (options.progress)
                options.progress("Leyendo «" + files[i].name + "» (" + std::to_string(i + 1) + " de " +
                                 std::to_string(files.size()) + ")");
            pugi::xml_document document;
            parse(files[i], document);
            // The language, and with it the alphabet, is fixed by the first file. Later files are
            // read with it whatever language they declare.
            if (!language) {
                std::string code;
                language = languageOf(document, options, code);
                if (!language)
                    return refusedText("no se conoce el idioma «" + code + "» de «" + files[i].name +
                                       "»: indíquelo con --idioma (" + std::string(knownLanguageCodes()) + ")");
            }
            const LetterTable table(language->alphabet());
            // Every reader appends to the shared `books`, which is what lets bookFor refuse a book
            // found in two files.
            OsisReader(files[i], table, options, books).read(document);
        }
    } catch (const Refusal& refusal) {
        return refusedText(refusal.message);
    }
    // Reached only when there are no files, since the first file always sets a language or is
    // refused.
    if (!language)
        return refusedText("no hay ningún fichero que importar");
    // `options` is passed on unchanged, so options.books both filters verses here and fixes the
    // book order in assembleText.
    return assembleText(std::move(books), options, *language);
}

} // namespace zelvor
