/*
 * Checks Strand, a 1-based view of the text, and the location functions built on it. Book starts
 * come from the strand's own markers when they give exactly five books, read four digits at a time
 * from the start of each digit run; otherwise they come from a fixed table of positions. A letter
 * is located by the four-digit marker before it, chapter then verse, which gives a VerseLocation
 * and a location text made of the book's name field and those digits, or dashes when no marker is
 * found. The indexed locateLetter is compared position by position with the backward scan
 * locateLetterReference over many digit layouts.
 */
#include "engine/Strand.h"
#include "engine/Locations.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

namespace zelvor {

// Positions outside 1 to length read as '\0' instead of failing.
TEST(Strand, AddressesPositionsFromOneAndNothingOutside)
{
    const Strand strand("0101abc");
    EXPECT_EQ(strand.length(), 7);
    EXPECT_EQ(strand.at(1), '0');
    EXPECT_EQ(strand.at(7), 'c');
    EXPECT_EQ(strand.at(0), '\0');
    EXPECT_EQ(strand.at(8), '\0');
}

// bookAt gives the 0-based book, so position 30, where book 2 starts, gives 1 and position 29
// still gives 0.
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
    // This strand's markers do not make five books, so the fixed table is used. Its second book
    // starts at 145953, and any position past the table's end, such as 700000, still belongs to
    // the last book.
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
    // The strand reads 0101 ab 1010 1011 cd 0101 and so on. The run 10101011 is taken as 1010 and
    // 1011, so the second book starts at the marker at 17, not at the 0101 that spans positions 8
    // to 11.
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
    // Each of the three letters of "ene" gets one location line, followed by a 48-dash separator,
    // so there are four entries.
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
    // Position 34 lies after the book-2 marker at 30, so both the book and the marker digits
    // change.
    EXPECT_EQ(locationText(strand, 34, false), "\xC9xodo ......... 0101");
}

TEST(Busca_Libro, TheFirstLetterLooksBeforeItself)
{
    const Strand strand(fixtures::fiveBookStrand());
    // A term whose first letter is the marker's last digit finds the digit before it, so no whole marker.
    EXPECT_EQ(locationText(strand, 21, true), "--------------- ----");
    // As a later letter, position 21 may itself close the marker, which gives 0102. As a first
    // letter, position 22 finds the whole marker before it.
    EXPECT_EQ(locationText(strand, 21, false), "G\xE9nesis ....... 0102");
    EXPECT_EQ(locationText(strand, 22, true), "G\xE9nesis ....... 0102");
}

// A strand and a position whose first-letter lookup finds no complete marker.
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

// In "01abcdef" only two digits precede position 5, and in "xx9abcdef" only one does. Position 1
// has nothing before it.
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
    // Empty when no location exists. Otherwise it holds book, chapter and verse, as "5026abc"
    // giving {0, 50, 26} shows.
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
    // The dash text keeps a location's width: fifteen dashes and a space where the 16-character
    // name goes, and four dashes where the digits go.
    std::string text = "--------------- ----";
    if (c.expected) {
        char marker[5];
        // Writes two zero-padded digits each for chapter and verse, so chapter 1 and verse 2 give
        // "0102". Five bytes leave room for the terminator.
        std::snprintf(marker, sizeof marker, "%02d%02d", c.expected->chapter, c.expected->verse);
        text = bookLocationName(c.expected->book) + std::string(marker);
    }
    EXPECT_EQ(locationText(strand, c.position, c.firstLetter), text);
}

// In "0101ab0203cd", position 10 is the final '3' of a marker; read as a later letter it takes
// that marker, 0203. In "ab12x4cd" the digits never make four in a row.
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

struct MarkerCase
{
    const char* strand;
    bool hasMarkers;
};

class HasMarkersTest : public ::testing::TestWithParam<MarkerCase>
{};

TEST_P(HasMarkersTest, NeedsFourDigitsInARow)
{
    // True when four digits stand together anywhere: "abc5026" qualifies, while "ab123cd", with
    // only three, does not.
    EXPECT_EQ(Strand(GetParam().strand).hasMarkers(), GetParam().hasMarkers);
}

INSTANTIATE_TEST_SUITE_P(Table, HasMarkersTest,
                         ::testing::Values(MarkerCase{"0101abc", true}, MarkerCase{"abc5026", true},
                                           MarkerCase{"abcdef", false}, MarkerCase{"ab123cd", false},
                                           MarkerCase{"12a34b5", false}, MarkerCase{"", false}));

// --- The digit index against the backward scan ----------------------------------------------------------------------

namespace {

// `length` characters, each a digit with probability `digitShare` and a letter otherwise.
std::string sprinkled(size_t length, unsigned seed, double digitShare)
{
    // The engine is seeded, so each layout is the same on every run. Both the digit-or-letter
    // decision and the character itself are drawn from it.
    std::mt19937 random(seed);
    std::bernoulli_distribution digit(digitShare);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += digit(random) ? static_cast<char>('0' + random() % 10) : static_cast<char>('a' + random() % 26);
    return text;
}

// Digits around the edges of the index's blocks, letters elsewhere.
std::string digitsOnBlockEdges()
{
    // Seven extra characters keep index edge inside the string for the last block. Index edge - 1
    // is a block's last character. On even blocks "1203" covers indices edge - 3 to edge, so the
    // marker's last digit sits first in the next block.
    std::string text(5 * Strand::kDigitBlock + 7, 'e');
    for (int block = 1; block <= 5; ++block) {
        const size_t edge = static_cast<size_t>(block * Strand::kDigitBlock);
        text[edge - 1] = '7';
        if (block % 2 == 0)
            text.replace(edge - 3, 4, "1203"); // a marker ending just after the edge
    }
    return text;
}

struct DigitLayout
{
    const char* name;
    std::string strand;
};

void PrintTo(const DigitLayout& layout, std::ostream* out)
{
    *out << layout.name;
}

class DigitIndexTest : public ::testing::TestWithParam<DigitLayout>
{};

} // namespace

// Every position of the strand, one before and after it, as a first letter and as a later one: the indexed lookup
// gives what the scan gives, location text included.
TEST_P(DigitIndexTest, LocatesEveryPositionAsTheBackwardScanDoes)
{
    const Strand strand(GetParam().strand);
    // Positions 0 and length + 1 lie outside the strand and must agree as well. ASSERT stops the
    // test at the first mismatch instead of reporting every later position.
    for (int position = 0; position <= strand.length() + 1; ++position) {
        for (const bool firstLetter : {true, false}) {
            const std::optional<VerseLocation> expected = locateLetterReference(strand, position, firstLetter);
            ASSERT_EQ(locateLetter(strand, position, firstLetter), expected)
                << "position " << position << (firstLetter ? ", first letter" : "");
            std::string text = "--------------- ----";
            if (expected) {
                char marker[5];
                std::snprintf(marker, sizeof marker, "%02d%02d", expected->chapter, expected->verse);
                text = bookLocationName(expected->book) + std::string(marker);
            }
            ASSERT_EQ(locationText(strand, position, firstLetter), text) << "position " << position;
        }
    }
}

// The layouts target the index's edge cases: no digits, only digits, digits never adjacent, a
// 2000-letter gap between markers, a marker that ends the strand, markers that cross block edges,
// a strand exactly one block long, and an empty strand.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DigitIndexTest,
    ::testing::Values(
        DigitLayout{"CorpusLike", fixtures::randomStrand(120, 11)},
        DigitLayout{"CorpusLikeFewLetters", fixtures::randomStrand(300, 5, "ab")},
        DigitLayout{"FiveBooks", fixtures::fiveBookStrand()}, DigitLayout{"StrayDigits", sprinkled(3000, 1, 0.04)},
        DigitLayout{"ManyDigits", sprinkled(2000, 2, 0.6)}, DigitLayout{"NoDigits", std::string(1500, 'x')},
        DigitLayout{"OnlyDigits", sprinkled(1100, 3, 1.0)},
        DigitLayout{"DigitAndLetter",
                    [] {
                        std::string text;
                        // 1400 characters alternating digit and letter, so four digits never stand
                        // together.
                        for (int i = 0; i < 700; ++i)
                            text += "1a";
                        return text;
                    }()},
        DigitLayout{"MarkerThenALongGap", "0101" + std::string(2000, 'q') + "0102abc"},
        DigitLayout{"MarkerAtTheEnd", std::string(600, 'q') + "0101"},
        DigitLayout{"DigitsOnBlockEdges", digitsOnBlockEdges()},
        DigitLayout{"ExactlyOneBlock", "0101" + std::string(Strand::kDigitBlock - 4, 'z')}, DigitLayout{"Empty", ""}),
    [](const ::testing::TestParamInfo<DigitLayout>& info) { return std::string(info.param.name); });

} // namespace zelvor
