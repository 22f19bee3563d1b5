/*
 * Holds one fixed table of Bible books and two lookups over it. The table is built on the first
 * call and kept for the rest of the run. One lookup matches the id exactly; the other matches the
 * id or the name with only ASCII letters folded. Both walk the table from the start and return a
 * copy of the first entry that matches, so the table's order decides any tie.
 */
#include "BookNames.h"

#include <algorithm>
#include <vector>

namespace zelvor {

namespace {

// Compares the two strings after mapping only 'A'..'Z' to lower case. Bytes of multibyte UTF-8
// characters are left as they are, so "GÉNESIS" and "génesis" differ at the É/é bytes. The size
// test comes first because std::equal with three iterators reads `b` for the whole length of `a`.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::span<const TextBook> bibleBooks()
{
    // The vector is a function-local static, so it is built on the first call and never freed. The
    // span handed out stays valid for the whole run. Its order is the order bibleBooks returns and
    // the order both lookups search.
    static const std::vector<TextBook> kBooks = {
        {"Gen", "Génesis"},
        {"Exod", "Éxodo"},
        {"Lev", "Levítico"},
        {"Num", "Números"},
        {"Deut", "Deuteronomio"},
        {"Josh", "Josué"},
        {"Judg", "Jueces"},
        {"Ruth", "Rut"},
        {"1Sam", "1 Samuel"},
        {"2Sam", "2 Samuel"},
        {"1Kgs", "1 Reyes"},
        {"2Kgs", "2 Reyes"},
        {"1Chr", "1 Crónicas"},
        {"2Chr", "2 Crónicas"},
        {"Ezra", "Esdras"},
        {"Neh", "Nehemías"},
        {"Esth", "Ester"},
        {"Job", "Job"},
        {"Ps", "Salmos"},
        {"Prov", "Proverbios"},
        {"Eccl", "Eclesiastés"},
        {"Song", "Cantares"},
        {"Isa", "Isaías"},
        {"Jer", "Jeremías"},
        {"Lam", "Lamentaciones"},
        {"Ezek", "Ezequiel"},
        {"Dan", "Daniel"},
        {"Hos", "Oseas"},
        {"Joel", "Joel"},
        {"Amos", "Amós"},
        {"Obad", "Abdías"},
        {"Jonah", "Jonás"},
        {"Mic", "Miqueas"},
        {"Nah", "Nahúm"},
        {"Hab", "Habacuc"},
        {"Zeph", "Sofonías"},
        {"Hag", "Hageo"},
        {"Zech", "Zacarías"},
        {"Mal", "Malaquías"},
        {"Matt", "Mateo"},
        {"Mark", "Marcos"},
        {"Luke", "Lucas"},
        {"John", "Juan"},
        {"Acts", "Hechos"},
        {"Rom", "Romanos"},
        {"1Cor", "1 Corintios"},
        {"2Cor", "2 Corintios"},
        {"Gal", "Gálatas"},
        {"Eph", "Efesios"},
        {"Phil", "Filipenses"},
        {"Col", "Colosenses"},
        {"1Thess", "1 Tesalonicenses"},
        {"2Thess", "2 Tesalonicenses"},
        {"1Tim", "1 Timoteo"},
        {"2Tim", "2 Timoteo"},
        {"Titus", "Tito"},
        {"Phlm", "Filemón"},
        {"Heb", "Hebreos"},
        {"Jas", "Santiago"},
        {"1Pet", "1 Pedro"},
        {"2Pet", "2 Pedro"},
        {"1John", "1 Juan"},
        {"2John", "2 Juan"},
        {"3John", "3 Juan"},
        {"Jude", "Judas"},
        {"Rev", "Apocalipsis"},
    };
    // Hands out a read-only view over the static vector's storage; callers neither own it nor can
    // change it.
    return kBooks;
}

std::optional<TextBook> bookById(std::string_view id)
{
    // Scans the 66 entries in turn with an exact, case-sensitive comparison. So "gen" finds
    // nothing here, while bookByName finds Gen for it.
    for (const TextBook& book : bibleBooks()) {
        if (book.id == id)
            return book;
    }
    return std::nullopt;
}

std::optional<TextBook> bookByName(std::string_view name)
{
    for (const TextBook& book : bibleBooks()) {
        // For each book the id is tried before the name. Example: "1sam" folds to match the id
        // "1Sam", and "1 samuel" matches the name "1 Samuel".
        if (sameIgnoringAsciiCase(book.id, name) || sameIgnoringAsciiCase(book.name, name))
            return book;
    }
    return std::nullopt;
}

} // namespace zelvor
