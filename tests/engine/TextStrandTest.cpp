// A text other than the corpus file searched: its strand is its letters only, books, chapters and verses come from
// its verse index, and the term entry and the transformations go through its alphabet.

#include "engine/Locations.h"
#include "engine/SearchModel.h"
#include "engine/Strand.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace zelvor {
namespace {

// Five letters with keys that are no lower-case bytes: Q R S T U in the strand, keys "(", "B", "$", "D", "E" (the
// way Hebrew's are mixed), glyphs in another script, a final form folded, two vowels.
Alphabet smallAlphabet()
{
    return Alphabet({{'Q', "\xCE\xB1", '(', {}, true},
                     {'R', "\xCE\xB2", 'B', {}, false},
                     {'S', "\xCE\xB3", '$', {"\xCF\x82"}, false},
                     {'T', "\xCE\xB4", 'D', {}, false},
                     {'U', "\xCE\xB5", 'E', {}, true}});
}

// Two books: book 0 with verses 1:1 "QRS", 1:2 (empty), 2:1 "TU"; book 1 with 1:1 "QQRR".
std::shared_ptr<const Text> smallText()
{
    auto text = std::make_shared<Text>();
    text->alphabet = smallAlphabet();
    text->books = {{"Gen", "G\xC3\xA9nesis"}, {"Exod", "\xC3\x89xodo"}};
    text->verses = {{0, 1, 1, 0, 3}, {0, 1, 2, 3, 0}, {0, 2, 1, 3, 2}, {1, 1, 1, 5, 4}};
    text->wordStarts = {0, 3, 5, 7};
    text->verseTexts = {"abg", "", "de", "aabb"};
    text->letters = "QRSTUQQRR";
    return text;
}

struct PlaceCase
{
    const char* name;
    int position;
    int verse; // index into the verses, -1 for none
    std::string location;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextPlaceTest : public ::testing::TestWithParam<PlaceCase>
{};

TEST_P(TextPlaceTest, ComesFromTheVerseIndex)
{
    const PlaceCase& c = GetParam();
    const Strand strand(smallText());
    EXPECT_EQ(strand.verseAt(c.position), c.verse);
    EXPECT_EQ(locationText(strand, c.position, true), c.location);
    EXPECT_EQ(locationText(strand, c.position, false), c.location);
}

INSTANTIATE_TEST_SUITE_P(Table, TextPlaceTest,
                         ::testing::Values(PlaceCase{"FirstLetter", 1, 0, "G\xE9nesis ....... 1:1"},
                                           PlaceCase{"LastOfTheFirstVerse", 3, 0, "G\xE9nesis ....... 1:1"},
                                           // The empty verse 1:2 holds no letter: the next letter is in 2:1.
                                           PlaceCase{"AfterAnEmptyVerse", 4, 2, "G\xE9nesis ....... 2:1"},
                                           PlaceCase{"SecondBook", 6, 3, "\xC9xodo ......... 1:1"},
                                           PlaceCase{"LastLetter", 9, 3, "\xC9xodo ......... 1:1"},
                                           PlaceCase{"BeforeTheStrand", 0, -1, "--------------- ----"},
                                           PlaceCase{"PastTheStrand", 10, -1, "--------------- ----"}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(TextStrand, HasTheTextsBooksAndNoMarkers)
{
    const Strand strand(smallText());
    EXPECT_EQ(strand.text(), "QRSTUQQRR");
    EXPECT_EQ(strand.bookCount(), 2);
    EXPECT_EQ(strand.bookAt(5), 0);
    EXPECT_EQ(strand.bookAt(6), 1);
    EXPECT_EQ(strand.bookName(1), "\xC9xodo");
    EXPECT_FALSE(strand.hasMarkers());
    ASSERT_NE(strand.alphabet(), nullptr);
    EXPECT_EQ(strand.alphabet()->size(), 5);
    // The corpus file has none of it.
    EXPECT_EQ(Strand("0101abc").alphabet(), nullptr);
    EXPECT_EQ(Strand("0101abc").verseAt(5), -1);
}

struct TypeCase
{
    TermType type;
    std::string typed;
    std::string form;
};

class TextTransformTest : public ::testing::TestWithParam<TypeCase>
{};

// The five letters in order: ( B $ D E give Q R S T U.
TEST_P(TextTransformTest, WalksTheAlphabet)
{
    const TypeCase& c = GetParam();
    EXPECT_EQ(Crea_Tipo(c.typed, c.type, smallAlphabet()), c.form);
}

INSTANTIATE_TEST_SUITE_P(Table, TextTransformTest,
                         ::testing::Values(TypeCase{TermType::Normal, "(B$", "QRS"},
                                           TypeCase{TermType::AZ, "(B$DE", "UTSRQ"}, // mirrored: first with last
                                           TypeCase{TermType::AB, "(BE", "RSQ"},     // the next, wrapping round
                                           TypeCase{TermType::BA, "(BE", "UQT"},     // the previous
                                           TypeCase{TermType::SinVoc, "(B$DE", "RST"},
                                           // A character no letter's key appends nothing.
                                           TypeCase{TermType::Normal, "(x1B", "QR"}));

TEST(TextEntry, TakesKeysGlyphsFoldsAndCapitals)
{
    const Alphabet alphabet = smallAlphabet();
    EXPECT_EQ(acceptedEntryKey("(", alphabet), '(');
    EXPECT_EQ(acceptedEntryKey("b", alphabet), 'B');        // a capital key typed in lower case
    EXPECT_EQ(acceptedEntryKey("\xCE\xB3", alphabet), '$'); // the glyph
    EXPECT_EQ(acceptedEntryKey("\xCF\x82", alphabet), '$'); // a fold
    EXPECT_EQ(acceptedEntryKey("a", alphabet), '\0');
    EXPECT_EQ(acceptedEntryKey("1", alphabet), '\0');
    EXPECT_TRUE(isEntryText("(B$", alphabet));
    EXPECT_FALSE(isEntryText("(b", alphabet));
    EXPECT_TRUE(isFormText("QRS", alphabet));
    EXPECT_FALSE(isFormText("qrs", alphabet));
    EXPECT_TRUE(typeAvailable(TermType::SinVoc, alphabet));
    Alphabet noVowels({{'Q', "q", 'Q', {}, false}});
    EXPECT_FALSE(typeAvailable(TermType::SinVoc, noVowels));
    EXPECT_TRUE(typeAvailable(TermType::AZ, noVowels));
    EXPECT_EQ(alphabet.glyphsOfKeys("(B"), "\xCE\xB1\xCE\xB2");
    EXPECT_EQ(alphabet.glyphsOfBytes("QR-"), "\xCE\xB1\xCE\xB2-");
}

// The model searches the text's letters through its alphabet, and finds its hits' verses in its index.
TEST(TextSearch, AModelSearchesATextAndLocatesItsHits)
{
    SearchModel model;
    model.loadText(smallText());
    model.setDistanceIndex(distanceIndex(10));
    model.setDirection(Direction::Directa);
    model.setTypedTerm("(B");
    EXPECT_EQ(model.searchForm(), "QR");
    model.setTypedTerm("(B$");
    const RunReport report = model.runPrimary(false, nullptr);
    ASSERT_EQ(report.found, 1);
    EXPECT_EQ(model.primaryHits().front().start, 1);
    EXPECT_EQ(model.primaryHits().front().skip, 1);
    const std::optional<VerseLocation> location = locateLetter(model.resultsStrand(), 1, true);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->chapter, 1);

    // Back on the corpus file, the entry is read as before.
    model.setStrandText("0101abc");
    model.setTypedTerm("ABC");
    EXPECT_EQ(model.searchForm(), "abc");
}

} // namespace
} // namespace zelvor
