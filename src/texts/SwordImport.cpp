/*
 * Imports a SWORD module by running diatheke once per book and parsing its plain-text output.
 * importSword checks the module name, chooses the language and builds a LetterTable. For each
 * requested book id it calls the runner (by default runProcess, capped at kMaxBookOutput) and
 * passes the output to readDiathekeBook. readDiathekeBook splits the output into lines and
 * requires the closing "(MODULE)" line. It then gathers continuation lines under the verse line
 * before them, strips markup, collapses white space and reads the words. Books that yield verses
 * are collected and passed to assembleText.
 */
#include "SwordImport.h"

#include "texts/BookNames.h"

#include <algorithm>
#include <charconv>

namespace zelvor {

namespace {

// The most diatheke may write for one book: the longest book of any Bible is far less.
constexpr std::size_t kMaxBookOutput = std::size_t{64} << 20;

// Tests for ASCII digits only, independent of any locale.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads "C:V:" at `at`, and the position after it; false if not there.
bool readReference(std::string_view line, size_t at, int& chapter, int& verse, size_t& after)
{
    // Reads at most four digits, advancing the `at` it shares with the rest of the function.
    // Tracing "3:16: text" from 0: chapter 3 with `at` at 1, then verse 16 with `at` at 4, and
    // `after` becomes 5. "12345:" stops after four digits and fails because no ':' follows.
    const auto number = [&](int& value) {
        const size_t start = at;
        while (at < line.size() && isDigit(line[at]) && at - start < 4)
            ++at;
        return at > start && std::from_chars(line.data() + start, line.data() + at, value).ec == std::errc();
    };
    if (!number(chapter) || at >= line.size() || line[at] != ':')
        return false;
    ++at;
    if (!number(verse) || at >= line.size() || line[at] != ':')
        return false;
    after = at + 1;
    return true;
}

// Result of verseStart; `text` views into the line.
struct VerseStart
{
    int chapter = 0;
    int verse = 0;
    std::string_view text;
};

// A line that starts a verse: "<book name> C:V:" then the text. The book name is learned from the first line.
std::optional<VerseStart> verseStart(std::string_view line, std::string& bookName)
{
    // `space` is the index of the space before the reference. In "Genesis 1:1: In", space is 7 and
    // the reference ends with `after` at 12. Since line[12] is a space, it is skipped and the text
    // starts at "In".
    const auto startAt = [&](size_t space) -> std::optional<VerseStart> {
        VerseStart start;
        size_t after = 0;
        if (!readReference(line, space + 1, start.chapter, start.verse, after))
            return std::nullopt;
        start.text = line.substr(std::min(line.size(), after + (after < line.size() && line[after] == ' ')));
        return start;
    };
    // Once the name is known, a line starts a verse only if it begins with exactly that name and a
    // space. Anything else, even a line naming another book, is continuation text.
    if (!bookName.empty()) {
        if (line.size() <= bookName.size() || line.substr(0, bookName.size()) != bookName ||
            line[bookName.size()] != ' ')
            return std::nullopt;
        return startAt(bookName.size());
    }
    // While no name is known, each space is tried in turn, so a name with spaces in it is found at
    // the first space followed by "C:V:". The name is stored in the caller's string and used for
    // all later lines.
    for (size_t space = line.find(' '); space != std::string_view::npos; space = line.find(' ', space + 1)) {
        if (std::optional<VerseStart> start = startAt(space)) {
            bookName = std::string(line.substr(0, space));
            return start;
        }
    }
    return std::nullopt;
}

// The text without markup: <...> tags go (the words between them stay) and so do markers such as "\nd" or "\nd*".
std::optional<std::string> withoutMarkup(std::string_view raw)
{
    // Each tag becomes one space, so words on either side of a tag stay apart; collapsedSpaces
    // merges the extra spaces later. A backslash marker leaves nothing behind: "\nd LORD\nd*"
    // gives " LORD".
    std::string text;
    for (size_t at = 0; at < raw.size(); ++at) {
        if (raw[at] == '<') {
            const size_t close = raw.find('>', at);
            // A '<' with no '>' after it makes the whole verse fail, rather than silently dropping
            // the rest of it.
            if (close == std::string_view::npos)
                return std::nullopt;
            at = close;
            text += ' ';
        } else if (raw[at] == '\\' && at + 1 < raw.size() && raw[at + 1] >= 'a' && raw[at + 1] <= 'z') {
            while (at + 1 < raw.size() && ((raw[at + 1] >= 'a' && raw[at + 1] <= 'z') || isDigit(raw[at + 1])))
                ++at;
            if (at + 1 < raw.size() && raw[at + 1] == '*')
                ++at;
        } else {
            text += raw[at];
        }
    }
    return text;
}

// Runs of space, tab, CR and LF become one space. A space is written only before a following
// character, so leading and trailing white space vanish: "\n a \r\n" gives "a". This is also used
// to test whether a line is blank.
std::string collapsedSpaces(std::string_view text)
{
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// `line` is the 1-based output line where the verse starts. `raw` gathers that line's text plus
// any continuation lines, joined by "\n".
struct RawVerse
{
    int chapter = 0;
    int verse = 0;
    int line = 0;
    std::string raw;
};

// options.language wins when it is set. Otherwise the first three characters of the module name,
// lowered with `| 0x20`, map "eng", "spa" and "heb" to "en", "es" and "he". Any other prefix
// leaves `code` empty and returns null.
const Language* moduleLanguage(const std::string& module, const ImportOptions& options, std::string& code)
{
    code = options.language;
    if (code.empty()) {
        std::string prefix = module.substr(0, 3);
        std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](char c) { return c | 0x20; });
        code = prefix == "eng" ? "en" : prefix == "spa" ? "es" : prefix == "heb" ? "he" : "";
    }
    return code.empty() ? nullptr : findLanguage(code);
}

} // namespace

// Refuses empty names, names over 64 characters, and names starting with a digit or underscore.
// Since only ASCII letters, digits and '_' pass, a name can never contain a space or '-'.
bool isPlainModuleName(std::string_view module)
{
    const auto plain = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_';
    };
    return !module.empty() && module.size() <= 64 && !isDigit(module[0]) && module[0] != '_' &&
           std::all_of(module.begin(), module.end(), plain);
}

// The module and the book id are separate elements of the vector and are never joined into one
// command string.
std::vector<std::string> diathekeArguments(const std::string& module, const std::string& bookId)
{
    return {"diatheke", "-b", module, "-f", "plain", "-e", "UTF8", "-l", "en", "-k", bookId};
}

std::string readDiathekeBook(std::string_view output, const std::string& module, const LetterTable& table,
                             ParsedBook& book)
{
    // Splits on '\n'. A final newline adds no empty element, because the loop stops at the
    // output's size: "a\nb\n" gives "a" and "b".
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < output.size();) {
        const size_t end = std::min(output.find('\n', at), output.size());
        lines.push_back(output.substr(at, end - at));
        at = end + 1;
    }
    while (!lines.empty() && collapsedSpaces(lines.back()).empty())
        lines.pop_back();
    // After trailing blank lines are dropped, the last line must collapse to the module in
    // parentheses; for module X it must be "(X)".
    if (lines.empty() || collapsedSpaces(lines.back()) != "(" + module + ")")
        return "la salida de diatheke no acaba con la línea «(" + module + ")»";
    lines.pop_back();
    std::vector<RawVerse> raw;
    std::string bookName;
    // A line that starts a verse opens a new RawVerse. Other lines join the last verse. Blank
    // lines before the first verse are ignored, but non-blank text there is refused.
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (const std::optional<VerseStart> start = verseStart(lines[i], bookName))
            raw.push_back({start->chapter, start->verse, number, std::string(start->text)});
        else if (!raw.empty())
            raw.back().raw += "\n" + std::string(lines[i]);
        else if (!collapsedSpaces(lines[i]).empty())
            return "línea " + std::to_string(number) + " de la salida de diatheke: texto antes del primer versículo";
    }
    for (const RawVerse& verse : raw) {
        const std::string where = "línea " + std::to_string(verse.line) + " de la salida de diatheke (" + book.book.id +
                                  " " + std::to_string(verse.chapter) + ":" + std::to_string(verse.verse) + "): ";
        const std::optional<std::string> clean = withoutMarkup(verse.raw);
        if (!clean)
            return where + "una marca «<» no se cierra";
        // The readable text is the cleaned, collapsed text. The place names the diatheke call and
        // the output line, so a later problem points into diatheke's output.
        ParsedVerse parsed{verse.chapter,
                           verse.verse,
                           {},
                           collapsedSpaces(*clean),
                           {"diatheke -b " + module + " -k " + book.book.id, verse.line}};
        // Words are read from the collapsed readable text, so the words and the readable text come
        // from the same characters.
        WordsRead words = readWords(parsed.readable, table);
        if (!words.problem.empty())
            return where + words.problem;
        parsed.words = std::move(words.words);
        book.verses.push_back(std::move(parsed));
    }
    // An empty string means success. Output with no verse lines leaves `book` empty, and the
    // caller decides what that means.
    return {};
}

TextOutcome importSword(const std::string& module, const ImportOptions& options, const DiathekeRunner& runner)
{
    if (!isPlainModuleName(module))
        return refusedText("«" + module + "» no es un nombre de módulo SWORD (letras, cifras y _, hasta 64)");
    std::string code;
    const Language* language = moduleLanguage(module, options, code);
    if (!language)
        return refusedText("no se sabe el idioma del módulo «" + module + "»: indíquelo con --idioma (" +
                           std::string(knownLanguageCodes()) + ")");
    const LetterTable table(language->alphabet());
    // With no books asked for, every book bibleBooks lists is requested, in its order.
    std::vector<std::string> ids = options.books;
    if (ids.empty()) {
        for (const TextBook& book : bibleBooks())
            ids.push_back(book.id);
    }
    // A runner supplied by the caller is used as given. Otherwise runProcess is called with the
    // output capped at kMaxBookOutput.
    const DiathekeRunner run = runner ? runner : [](const std::vector<std::string>& arguments) {
        return runProcess(arguments, kMaxBookOutput);
    };
    std::vector<ParsedBook> books;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::optional<TextBook> book = bookById(ids[i]);
        if (!book)
            return refusedText("el libro «" + ids[i] + "» no es uno de los 66 (Gen, Exod, ... Rev)");
        if (options.progress)
            options.progress("Leyendo " + book->name + " del módulo «" + module + "» (" + std::to_string(i + 1) +
                             " de " + std::to_string(ids.size()) + ")");
        const ProcessResult result = run(diathekeArguments(module, ids[i]));
        // Failing to run diatheke gives Failed, not Refused: the import did not get as far as
        // judging the module's text.
        if (!result.ok())
            return {TextStatus::Failed, "diatheke: " + result.message, {}};
        // Empty output, which lacks even the closing line, is reported as a likely missing module
        // before readDiathekeBook would refuse it as malformed.
        if (result.output.empty())
            return refusedText("diatheke no da nada del módulo «" + module + "»: ¿está instalado?");
        ParsedBook parsed{*book, {}};
        if (const std::string problem = readDiathekeBook(result.output, module, table, parsed); !problem.empty())
            return refusedText(problem);
        // A book without verses is refused only when the user named the books; with the default
        // list it is skipped silently.
        if (parsed.verses.empty() && !options.books.empty())
            return refusedText("el módulo «" + module + "» no tiene el libro «" + ids[i] + "»");
        if (!parsed.verses.empty())
            books.push_back(std::move(parsed));
    }
    if (books.empty())
        return refusedText("el módulo «" + module + "» no tiene ningún libro de la Biblia");
    // A copy, so the caller's options stay unchanged while this one's book list is cleared.
    ImportOptions ordered = options;
    ordered.books.clear(); // the books read, in the order asked
    return assembleText(std::move(books), ordered, *language);
}

} // namespace zelvor
