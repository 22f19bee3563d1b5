/*
 * Parses a tab-separated pair list. parsePairList strips a leading byte order mark, splits the
 * text into lines, skips blank lines, lines starting with # and a header line, and passes the rest
 * to ListBuilder, which checks the fields, converts words with wordLetters and groups them by
 * person. A line that is malformed or not UTF-8 ends parsing with a failure, while wrong-length
 * and repeated words only add a notice. finish then drops people without a name or a date.
 * readPairList reads one byte past the size limit so it can detect an oversized file without
 * reading all of it.
 */
#include "PairList.h"

#include "wrr/WordLetters.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace zelvor::wrr {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text)
{
    // Only spaces and carriage returns are stripped, so tabs survive to separate fields: " ab\r"
    // gives "ab", and an all-blank string gives an empty view.
    const size_t first = text.find_first_not_of(" \r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
        const size_t tab = line.find('\t', from);
        // With no tab, the npos count takes the rest of the line. "a\t\tb" therefore yields three
        // fields, the middle one empty, and a line without tabs yields one field.
        fields.push_back(trimmed(line.substr(from, tab == std::string_view::npos ? tab : tab - from)));
        if (tab == std::string_view::npos)
            return fields;
        from = tab + 1;
    }
}

PairListResult failure(PairListStatus status, std::string message)
{
    PairListResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

std::string lineText(int line)
{
    return "Línea " + std::to_string(line) + ": ";
}

// Reads one list line into the list under construction.
class ListBuilder
{
public:
    explicit ListBuilder(const Alphabet& alphabet) : m_alphabet(alphabet) {}

    // Nothing on success; otherwise why the line is malformed.
    std::optional<std::string> add(int line, const std::vector<std::string_view>& fields);
    PairListResult finish();

private:
    int person(std::string_view name);

    const Alphabet& m_alphabet;
    PairListResult m_result;
    // Lookups that stay fast for lists of thousands of lines.
    std::map<std::string, int, std::less<>> m_personIndex;
    // The role is part of the key, so the same letters may be both a name and a date of one
    // person, but not appear twice in one role. Words are compared after conversion, so two
    // spellings with the same strand letters count as a repeat.
    std::set<std::tuple<int, bool, std::string>> m_words; // (person, is a date, letters)
};

std::optional<std::string> ListBuilder::add(int line, const std::vector<std::string_view>& fields)
{
    if (fields.size() < 3 || fields.size() > 4)
        return "se esperan 3 o 4 campos separados por tabuladores (persona, papel, palabra y, si acaso, la marca *).";
    if (fields[0].empty())
        return "falta la persona.";
    if (fields[1] != "nombre" && fields[1] != "fecha")
        return "el papel debe ser «nombre» o «fecha».";
    // An empty fourth field, as from a trailing tab, counts as no mark.
    const std::string_view mark = fields.size() == 4 ? fields[3] : std::string_view();
    if (!mark.empty() && mark != "*")
        return "la marca del subconjunto es «*» o nada.";
    const WordLetters word = wordLetters(fields[2], m_alphabet);
    if (word.status != WordStatus::Ok)
        return word.message;

    const int letters = static_cast<int>(word.letters.size());
    // Length is measured in strand letters after conversion, not in the written form. A word of
    // the wrong length gives a notice and does not fail the line.
    if (letters < kShortestListedWord || letters > kLongestListedWord) {
        m_result.notices.push_back({line, lineText(line) + "«" + std::string(fields[2]) + "» tiene " +
                                              std::to_string(letters) +
                                              " letras; el experimento usa palabras de 5 a 8: se omite."});
        return std::nullopt;
    }
    // The person is created only after a word passes the length check. Someone whose words are all
    // the wrong length never enters the list and gets no notice from finish.
    const int index = person(fields[0]);
    const bool date = fields[1] == "fecha";
    if (!m_words.emplace(index, date, word.letters).second) {
        m_result.notices.push_back(
            {line, lineText(line) + "«" + std::string(fields[2]) + "» se repite para la misma persona: se omite."});
        return std::nullopt;
    }
    ListedPerson& listed = m_result.list.persons[static_cast<size_t>(index)];
    (date ? listed.dates : listed.names).push_back({word.letters, std::string(fields[2]), line, !mark.empty()});
    return std::nullopt;
}

// The index of the person of that name, added at the end when new.
int ListBuilder::person(std::string_view name)
{
    const auto found = m_personIndex.find(name);
    if (found != m_personIndex.end())
        return found->second;
    const int index = static_cast<int>(m_result.list.persons.size());
    m_personIndex.emplace(std::string(name), index);
    m_result.list.persons.push_back({std::string(name), {}, {}});
    return index;
}

// Leaves out people without a name or a date.
PairListResult ListBuilder::finish()
{
    std::vector<ListedPerson>& persons = m_result.list.persons;
    // A person exists only once a word has been stored, so at most one of the two lists can be
    // empty, and the message names that one.
    for (const ListedPerson& p : persons) {
        if (p.names.empty() || p.dates.empty())
            m_result.notices.push_back({0, "«" + p.name + "» no tiene " + (p.names.empty() ? "nombres" : "fechas") +
                                               " de 5 a 8 letras: se omite."});
    }
    std::erase_if(persons, [](const ListedPerson& p) { return p.names.empty() || p.dates.empty(); });
    if (persons.empty()) {
        PairListResult none =
            failure(PairListStatus::NoPairs,
                    "Ninguna persona de la lista tiene a la vez un nombre y una fecha de 5 a 8 letras.");
        // The notices survive the failure, so the caller can still see why each word or person was
        // dropped.
        none.notices = std::move(m_result.notices);
        return none;
    }
    m_result.status = PairListStatus::Ok;
    return std::move(m_result);
}

} // namespace

PairListResult parsePairList(std::string_view contents, const Alphabet& alphabet)
{
    if (contents.starts_with(kByteOrderMark))
        contents.remove_prefix(kByteOrderMark.size());
    ListBuilder builder(alphabet);
    bool first = true;
    int number = 0;
    // The <= lets a last line without a newline be read. After a trailing newline it yields one
    // empty line, which is skipped as blank.
    for (size_t from = 0; from <= contents.size();) {
        const size_t end = std::min(contents.find('\n', from), contents.size());
        const std::string_view line = contents.substr(from, end - from);
        from = end + 1;
        // Blank and comment lines are counted too, so the numbers in messages and notices match
        // the file's lines.
        ++number;
        if (!isUtf8(line))
            return failure(PairListStatus::Malformed, lineText(number) + "no está escrita en UTF-8.");
        const std::string_view text = trimmed(line);
        if (text.empty() || text.starts_with('#'))
            continue;
        // The untrimmed line is split so that leading or trailing tabs still delimit fields, and
        // each field is trimmed on its own.
        const std::vector<std::string_view> fields = fieldsOf(line);
        // A first line that names the columns is a header.
        const bool header = first && fields.size() >= 2 && fields[1] == "papel";
        first = false;
        if (header)
            continue;
        if (const std::optional<std::string> why = builder.add(number, fields))
            return failure(PairListStatus::Malformed, lineText(number) + *why);
    }
    return builder.finish();
}

PairListResult readPairList(const std::filesystem::path& file, const Alphabet& alphabet)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return failure(PairListStatus::Unreadable, "No se puede leer la lista de pares.");
    std::string contents;
    // Asks for one byte more than the limit. gcount then gives the bytes actually read, and only a
    // file over the limit fills the buffer.
    contents.resize(kLargestPairList + 1);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Reaching end of file on a shorter file sets failbit, not badbit, so a short read is not
    // treated as an error.
    if (in.bad())
        return failure(PairListStatus::Unreadable, "No se puede leer la lista de pares.");
    contents.resize(static_cast<size_t>(in.gcount()));
    if (contents.size() > kLargestPairList)
        return failure(PairListStatus::TooLarge, "La lista de pares pasa de 1 MiB.");
    return parsePairList(contents, alphabet);
}

} // namespace zelvor::wrr
