/*
 * Builds the three alphabets the importers know from fixed tables, and maps language codes to
 * them. Hebrew letters come from a 22-row table, and each letter's final form, when present,
 * becomes its fold. Latin letters are generated from a to z. Spanish inserts ñ after n, then adds
 * accented folds to each vowel. kLanguages stores builder functions, so an Alphabet is built only
 * when a caller invokes one.
 */
#include "Alphabets.h"

#include <array>
#include <cassert>

namespace zelvor {

namespace {

struct HebrewRow
{
    // The strand byte, which hebrewAlphabet also uses as the letter's key.
    char byte;
    const char* glyph;
    const char* finalForm; // nullptr: none
};

// clang-format off
constexpr std::array<HebrewRow, 22> kHebrew = {{
    {')', "א", nullptr}, {'B', "ב", nullptr}, {'G', "ג", nullptr}, {'D', "ד", nullptr}, {'H', "ה", nullptr},
    {'W', "ו", nullptr}, {'Z', "ז", nullptr}, {'X', "ח", nullptr}, {'+', "ט", nullptr}, {'Y', "י", nullptr},
    {'K', "כ", "ך"},     {'L', "ל", nullptr}, {'M', "מ", "ם"},     {'N', "נ", "ן"},     {'S', "ס", nullptr},
    {'(', "ע", nullptr}, {'P', "פ", "ף"},     {'C', "צ", "ץ"},     {'Q', "ק", nullptr}, {'R', "ר", nullptr},
    {'$', "ש", nullptr}, {'T', "ת", nullptr},
}};

// The Spanish characters folded into each vowel besides its capital.
struct SpanishFolds
{
    char letter;
    std::array<const char*, 4> folds; // nullptr: no more
};

constexpr std::array<SpanishFolds, 5> kSpanishVowelFolds = {{
    {'a', {"á", "Á", "â", "Â"}},
    {'e', {"é", "É", "ê", "Ê"}},
    {'i', {"í", "Í", "î", "Î"}},
    {'o', {"ó", "Ó", "ô", "Ô"}},
    {'u', {"ú", "Ú", "ü", "Ü"}},
}};
// clang-format on

bool isVowel(char letter)
{
    return letter == 'a' || letter == 'e' || letter == 'i' || letter == 'o' || letter == 'u';
}

Letter latinLetter(char letter)
{
    // Capital by offset, valid only for 'a'..'z': 'c' gives 'c' - 'a' + 'A' = 'C'.
    const char capital = static_cast<char>(letter - 'a' + 'A');
    // The capital is both the key and the only fold.
    return {letter, std::string(1, letter), capital, {std::string(1, capital)}, isVowel(letter)};
}

constexpr std::array<Language, 3> kLanguages = {{
    {"he", WritingDirection::RightToLeft, hebrewAlphabet},
    {"en", WritingDirection::LeftToRight, englishAlphabet},
    {"es", WritingDirection::LeftToRight, spanishAlphabet},
}};

} // namespace

Alphabet hebrewAlphabet()
{
    std::vector<Letter> letters;
    for (const HebrewRow& row : kHebrew) {
        // The byte doubles as the key, and the letter is never a vowel.
        Letter letter{row.byte, row.glyph, row.byte, {}, false};
        if (row.finalForm)
            letter.folds.emplace_back(row.finalForm);
        letters.push_back(std::move(letter));
    }
    return Alphabet(std::move(letters));
}

Alphabet englishAlphabet()
{
    std::vector<Letter> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.push_back(latinLetter(c));
    return Alphabet(std::move(letters));
}

Alphabet spanishAlphabet()
{
    std::vector<Letter> letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        letters.push_back(latinLetter(c));
        if (c == 'n')
            letters.push_back({'\xF1', "ñ", '\xD1', {"Ñ"}, false});
    }
    // The folds go in after ñ is placed, so indices past n shift by one: 'e' lands at 4, 'o' at 14
    // + 1 = 15.
    for (const SpanishFolds& row : kSpanishVowelFolds) {
        // ñ stands after n, so the letters after it sit one place further on.
        Letter& vowel = letters[static_cast<size_t>(row.letter - 'a' + (row.letter > 'n' ? 1 : 0))];
        for (const char* fold : row.folds)
            vowel.folds.emplace_back(fold);
    }
    return Alphabet(std::move(letters));
}

const Language* findLanguage(std::string_view code)
{
    for (const Language& language : kLanguages) {
        // Exact comparison, so "HE" matches nothing and the function returns nullptr.
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

std::string_view knownLanguageCodes()
{
    return "he, en, es";
}

std::string_view hebrewWordEndGlyph(char byte)
{
    for (const HebrewRow& row : kHebrew) {
        // Letters without a final form fall back to their plain glyph.
        if (row.byte == byte)
            return row.finalForm ? row.finalForm : row.glyph;
    }
    // In builds with NDEBUG, an unknown byte returns an empty view instead of stopping.
    assert(false && "not a Hebrew letter");
    return {};
}

} // namespace zelvor
