// The alphabets' tables, the reading of Unicode characters as letters (folds kept, points and punctuation dropped,
// letters of another script refused) and the book names.

#include "texts/Alphabets.h"
#include "engine/Cp1252.h"
#include "texts/BookNames.h"
#include "texts/LetterTable.h"
#include "texts/TextCheck.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

// One row per language: its code, its writing direction, how many letters its alphabet has, all
// their glyphs joined in alphabet order, and how many of those letters are vowels.
struct AlphabetCase
{
    const char* code;
    WritingDirection direction;
    int letters;
    const char* glyphs; // in order
    int vowels;
};

class AlphabetTable : public testing::TestWithParam<AlphabetCase>
{};

// Looks the language up by code and builds its alphabet. It expects checkAlphabetLetters to return
// false for the letters, then compares the count, the joined glyphs and the vowel total with the
// row. hasVowels() must agree with that total, so Hebrew, with 0, reports none.
TEST_P(AlphabetTable, HoldsItsLettersInOrder)
{
    const AlphabetCase& row = GetParam();
    const Language* language = findLanguage(row.code);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->direction, row.direction);
    const Alphabet alphabet = language->alphabet();
    EXPECT_FALSE(checkAlphabetLetters(alphabet.letters()));
    ASSERT_EQ(alphabet.size(), row.letters);
    std::string glyphs;
    int vowels = 0;
    for (const Letter& letter : alphabet.letters()) {
        // Glyphs are UTF-8 strings of one or more bytes, so the joined string is compared as bytes
        // and the count is checked separately.
        glyphs += letter.glyph;
        vowels += letter.vowel;
    }
    EXPECT_EQ(glyphs, row.glyphs);
    EXPECT_EQ(vowels, row.vowels);
    EXPECT_EQ(alphabet.hasVowels(), row.vowels > 0);
}

// Spanish has 27 letters because ñ sits between n and o.
INSTANTIATE_TEST_SUITE_P(
    Languages, AlphabetTable,
    testing::Values(AlphabetCase{"he", WritingDirection::RightToLeft, 22, "אבגדהוזחטיכלמנסעפצקרשת", 0},
                    AlphabetCase{"en", WritingDirection::LeftToRight, 26, "abcdefghijklmnopqrstuvwxyz", 5},
                    AlphabetCase{"es", WritingDirection::LeftToRight, 27, "abcdefghijklmnñopqrstuvwxyz", 5}));

// In the Hebrew table each letter's key equals its byte. The bytes in alphabet order must spell
// this transliteration string. hebrewWordEndGlyph gives the final form for M and the ordinary
// glyph for B, which has no final form.
TEST(Alphabets, HebrewUsesTheMichiganClaremontCharacters)
{
    const Alphabet hebrew = hebrewAlphabet();
    std::string bytes;
    for (const Letter& letter : hebrew.letters()) {
        bytes += letter.byte;
        EXPECT_EQ(letter.key, letter.byte);
    }
    EXPECT_EQ(bytes, ")BGDHWZX+YKLMNS(PCQR$T");
    EXPECT_EQ(hebrewWordEndGlyph('M'), "ם");
    EXPECT_EQ(hebrewWordEndGlyph('B'), "ב");
}

// Counting from a at 0, ñ is at index 14 and o moves to 15. The byte is Windows-1252 0xF1 and the
// key is 0xD1. A code outside he, en and es finds no language.
TEST(Alphabets, SpanishEnyeIsTheWindows1252Byte)
{
    const Alphabet spanish = spanishAlphabet();
    EXPECT_EQ(spanish.indexOfByte('\xF1'), 14);
    EXPECT_EQ(spanish.indexOfKey('\xD1'), 14);
    EXPECT_EQ(spanish.indexOfByte('o'), 15);
    EXPECT_EQ(findLanguage("el"), nullptr);
}

// One character read under one language's table, with the letter byte it should become.
struct FoldCase
{
    const char* code;
    const char* character;
    char byte; // 0: not a letter
    bool foreign;
};

class Folding : public testing::TestWithParam<FoldCase>
{};

// With `foreign` set, the problem text must contain the "not of the alphabet" phrase. Otherwise no
// problem is allowed, and the first byte of the first word must be the expected letter. '\0'
// stands for a character that yields no word at all.
TEST_P(Folding, ReadsACharacterAsALetterOrDropsIt)
{
    const FoldCase& row = GetParam();
    const LetterTable table(findLanguage(row.code)->alphabet());
    const WordsRead words = readWords(row.character, table);
    if (row.foreign) {
        EXPECT_NE(words.problem.find("no es del alfabeto"), std::string::npos) << row.character;
        return;
    }
    ASSERT_TRUE(words.problem.empty()) << words.problem;
    EXPECT_EQ(words.words.empty() ? '\0' : words.words[0][0], row.byte) << row.character;
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Folding,
    testing::Values(
        // Final forms fold to their letters.
        FoldCase{"he", "ך", 'K', false}, FoldCase{"he", "ם", 'M', false}, FoldCase{"he", "ן", 'N', false},
        FoldCase{"he", "ף", 'P', false}, FoldCase{"he", "ץ", 'C', false}, FoldCase{"he", "א", ')', false},
        // Points, accents, maqaf, sof pasuq, paseq and the inverted nun are dropped.
        FoldCase{"he", "\u05B0", 0, false}, FoldCase{"he", "\u05BC", 0, false}, FoldCase{"he", "\u0591", 0, false},
        FoldCase{"he", "\u05BE", 0, false}, FoldCase{"he", "\u05C3", 0, false}, FoldCase{"he", "\u05C0", 0, false},
        FoldCase{"he", "\u05C6", 0, false},
        // Latin letters in a Hebrew text, and presentation forms, are refused rather than dropped.
        FoldCase{"he", "B", 0, true}, FoldCase{"he", "\uFB2A", 0, true},
        // Capitals and accented vowels fold; ñ is its own letter.
        FoldCase{"es", "Á", 'a', false}, FoldCase{"es", "ü", 'u', false}, FoldCase{"es", "Ñ", '\xF1', false},
        FoldCase{"es", "ç", 0, true}, FoldCase{"en", "Q", 'q', false}, FoldCase{"en", "é", 0, true},
        FoldCase{"en", "’", 0, false}, FoldCase{"en", "¶", 0, false}, FoldCase{"en", "7", 0, false},
        FoldCase{"en", "א", 0, true}));

// Maqaf and white space both end a word, so עַל־פְּנֵ֣י gives two words. ׃ and ׀ standing alone
// leave no letters and add no word, so four words remain. A lone 0xFF byte is reported as invalid
// UTF-8. spellsLetters folds "Ya, él." to "yael" and must match all of it: "yae" fails. A
// truncated UTF-8 sequence also fails.
TEST(ReadWords, SplitsAtWhiteSpaceAndMaqafAndLeavesOutWordsWithoutLetters)
{
    const LetterTable hebrew(hebrewAlphabet());
    const WordsRead words = readWords("  בְּרֵאשִׁ֖ית  עַל־פְּנֵ֣י ׃ ׀\tתְהֽוֹם ", hebrew);
    ASSERT_TRUE(words.problem.empty());
    EXPECT_EQ(words.words, (std::vector<std::string>{"BR)$YT", "(L", "PNY", "THWM"}));
    EXPECT_EQ(readWords("ab\xFF", LetterTable(englishAlphabet())).problem, "texto que no es UTF-8 válido");
    EXPECT_TRUE(spellsLetters("Ya, él.", LetterTable(spanishAlphabet()), "yael"));
    EXPECT_FALSE(spellsLetters("Ya, él.", LetterTable(spanishAlphabet()), "yae"));
    EXPECT_FALSE(spellsLetters("y\xC3", LetterTable(spanishAlphabet()), "y"));
}

// bookById needs the id's exact case, while bookByName accepts lower-case "gen" and "1 reyes" and
// accented names. It refuses the unaccented "Genesis".
TEST(BookNames, HoldsTheSixtySixBooksByIdAndSpanishName)
{
    ASSERT_EQ(bibleBooks().size(), 66u);
    EXPECT_EQ(bibleBooks().front().name, "Génesis");
    EXPECT_EQ(bibleBooks().back().id, "Rev");
    EXPECT_EQ(bookById("1Sam")->name, "1 Samuel");
    EXPECT_FALSE(bookById("gen"));
    EXPECT_EQ(bookByName("gen")->id, "Gen");
    EXPECT_EQ(bookByName("Éxodo")->id, "Exod");
    EXPECT_EQ(bookByName("1 reyes")->id, "1Kgs");
    EXPECT_FALSE(bookByName("Genesis"));
    // Location lines and reports are Windows-1252: every name must have a form there, of at most 16 characters.
    for (const TextBook& book : bibleBooks()) {
        // Windows-1252 stores one byte per character, so the size limit of 16 is also a limit on
        // characters. An empty optional means the name has no Windows-1252 form.
        const std::optional<std::string> cp1252 = utf8ToCp1252(book.name);
        ASSERT_TRUE(cp1252) << book.name;
        EXPECT_LE(cp1252->size(), 16u) << book.name;
    }
}

} // namespace
} // namespace zelvor
