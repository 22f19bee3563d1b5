#include "Strand.h"
#include "Locations.h"
#include "TestStrands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace zelvor {

TEST(Strand, AddressesPositionsFromOneAndNothingOutside)
{
    const Strand strand("0101abc");
    EXPECT_EQ(strand.length(), 7);
    EXPECT_EQ(strand.at(1), '0');
    EXPECT_EQ(strand.at(7), 'c');
    EXPECT_EQ(strand.at(0), '\0');
    EXPECT_EQ(strand.at(8), '\0');
}

TEST(Strand, TakesBookStartsFromItsOwnMarkers)
{
    const Strand strand(fixtures::fiveBookStrand());
    ASSERT_TRUE(strand.booksFromMarkers());
    EXPECT_EQ(strand.bookStarts(), (std::array<int, 5>{1, 30, 45, 60, 86}));
    EXPECT_EQ(strand.bookAt(29), 0);
    EXPECT_EQ(strand.bookAt(30), 1);
    EXPECT_EQ(strand.bookAt(85), 3);
    EXPECT_EQ(strand.bookAt(108), 4);
}

TEST(Strand, FallsBackToTheFixedTableUnlessThereAreExactlyFiveBooks)
{
    const Strand strand("0101abc0102def0101ghi");
    EXPECT_FALSE(strand.booksFromMarkers());
    EXPECT_EQ(strand.bookAt(145952), 0);
    EXPECT_EQ(strand.bookAt(145953), 1);
    EXPECT_EQ(strand.bookAt(490067), 4);
    EXPECT_EQ(strand.bookAt(700000), 4);
}

TEST(Strand, ReadsMarkersOnlyAtMarkerBoundaries)
{
    // "1010" followed by "1..." of an empty verse must not be taken for "0101".
    const Strand strand("0101ab10101011cd0101ef0101gh0101ij0101kl");
    EXPECT_TRUE(strand.booksFromMarkers());
    EXPECT_EQ(strand.bookStarts()[1], 17);
}

TEST(Strand, TheShippedCorpusHasFiveBooks)
{
    std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
    const Strand strand(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    EXPECT_TRUE(strand.booksFromMarkers());
    EXPECT_EQ(strand.bookStarts()[0], 1);
}

TEST(Busca_Libro, LocatesEachLetterOfAHit)
{
    const Strand strand(fixtures::fiveBookStrand());
    std::vector<std::string> locations;
    Busca_Libro(locations, strand, 1, 5, 1, "ene");
    ASSERT_EQ(locations.size(), 4u);
    EXPECT_EQ(locations[0], "Matriz .. 1    Letra .. e   G\xE9nesis ....... 0101");
    EXPECT_EQ(locations[2], "Matriz .. 1    Letra .. e   G\xE9nesis ....... 0101");
    EXPECT_EQ(locations[3], std::string(48, '-'));
}

TEST(Busca_Libro, NamesTheBookOfTheLetterNotOfTheMarker)
{
    const Strand strand(fixtures::fiveBookStrand());
    // "s" at 29 ends book 1; "0" at 30 starts book 2, read as a letter of a term with digits.
    EXPECT_EQ(locationText(strand, 29, false), "G\xE9nesis ....... 0102");
    EXPECT_EQ(locationText(strand, 34, false), "\xC9xodo ......... 0101");
}

TEST(Busca_Libro, TheFirstLetterLooksBeforeItself)
{
    const Strand strand(fixtures::fiveBookStrand());
    // A term whose first letter is the marker's last digit finds the digit before it, so no whole marker.
    EXPECT_EQ(locationText(strand, 21, true), "--------------- ----");
    EXPECT_EQ(locationText(strand, 21, false), "G\xE9nesis ....... 0102");
    EXPECT_EQ(locationText(strand, 22, true), "G\xE9nesis ....... 0102");
}

struct NoLocationCase
{
    const char* strand;
    int position;
};

class NoLocationTest : public ::testing::TestWithParam<NoLocationCase>
{};

TEST_P(NoLocationTest, ShowsDashes)
{
    EXPECT_EQ(locationText(Strand(GetParam().strand), GetParam().position, true), "--------------- ----");
}

INSTANTIATE_TEST_SUITE_P(Table, NoLocationTest,
                         ::testing::Values(NoLocationCase{"abcdef", 4},    // no digit at all
                                           NoLocationCase{"01abcdef", 5},  // marker cut by the strand start
                                           NoLocationCase{"xx9abcdef", 6}, // digit without a marker before it
                                           NoLocationCase{"0101abc", 1})); // the first position itself

struct LetterCase
{
    const char* name;
    std::string strand;
    int position;
    bool firstLetter;
    std::optional<VerseLocation> expected;
};

void PrintTo(const LetterCase& c, std::ostream* out)
{
    *out << c.name;
}

class LocateLetterTest : public ::testing::TestWithParam<LetterCase>
{};

// The typed lookup, and the location text made from it: the book's 16-character name and the marker's digits.
TEST_P(LocateLetterTest, GivesBookChapterAndVerseAndTheTextAgrees)
{
    const LetterCase& c = GetParam();
    const Strand strand(c.strand);
    EXPECT_EQ(locateLetter(strand, c.position, c.firstLetter), c.expected);
    std::string text = "--------------- ----";
    if (c.expected) {
        char marker[5];
        std::snprintf(marker, sizeof marker, "%02d%02d", c.expected->chapter, c.expected->verse);
        text = bookLocationName(c.expected->book) + std::string(marker);
    }
    EXPECT_EQ(locationText(strand, c.position, c.firstLetter), text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocateLetterTest,
    ::testing::Values(
        LetterCase{"FirstLetterOfTheFirstVerse", fixtures::fiveBookStrand(), 5, true, VerseLocation{0, 1, 1}},
        LetterCase{"FirstLetterAfterASecondMarker", fixtures::fiveBookStrand(), 22, true, VerseLocation{0, 1, 2}},
        LetterCase{"LastLetterOfTheFirstBook", fixtures::fiveBookStrand(), 29, false, VerseLocation{0, 1, 2}},
        LetterCase{"SecondBook", fixtures::fiveBookStrand(), 34, false, VerseLocation{1, 1, 1}},
        LetterCase{"FourthBookSecondVerse", fixtures::fiveBookStrand(), 79, false, VerseLocation{3, 1, 2}},
        LetterCase{"LastLetterOfTheLastBook", fixtures::fiveBookStrand(), 108, false, VerseLocation{4, 1, 1}},
        LetterCase{"TwoDigitChapterAndVerse", "5026abc", 5, true, VerseLocation{0, 50, 26}},
        LetterCase{"AMarkerDigitReadAsALetter", "0101ab0203cd", 10, false, VerseLocation{0, 2, 3}},
        LetterCase{"FirstLetterOnAMarkerDigit", fixtures::fiveBookStrand(), 21, true, std::nullopt},
        LetterCase{"NoDigitAtAll", "abcdef", 4, true, std::nullopt},
        LetterCase{"MarkerCutByTheStrandStart", "01abcdef", 5, true, std::nullopt},
        LetterCase{"StrayDigitsAreNoMarker", "ab12x4cd", 7, true, std::nullopt}),
    [](const ::testing::TestParamInfo<LetterCase>& info) { return std::string(info.param.name); });

} // namespace zelvor
