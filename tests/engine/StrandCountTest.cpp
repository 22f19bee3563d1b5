/*
 * Checks StrandCount, which counts a strand's characters in steps. Each countNext(n) counts up to
 * n characters from a 1-based position and never goes past end(), and stop() ends the count so
 * later steps add nothing. By default the counted characters are kCounted, letters then digits,
 * and everything else is skipped. When an alphabet string is given, each of its bytes gets one
 * counter in that order and counts as a letter. The shipped corpus file must reproduce the figures
 * in CorpusFigures.
 */
#include "engine/StrandCount.h"

#include "engine/CorpusFigures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zelvor {

namespace {

// Returns the counter index of a character in kCounted, or -1 when that character is not counted.
int indexOf(char counted)
{
    for (int index = 0; index < StrandCount::kCharacters; ++index) {
        if (StrandCount::kCounted[static_cast<size_t>(index)] == counted)
            return index;
    }
    return -1;
}

// A single step as long as the strand counts all of it.
StrandCount countedWhole(std::string_view strand)
{
    StrandCount count(strand);
    count.countNext(static_cast<int>(strand.size()));
    return count;
}

struct CountCase
{
    const char* name;
    std::string strand;
    int letters;
    int digits;
};

class CountedCharactersTest : public ::testing::TestWithParam<CountCase>
{};

} // namespace

// Expects 27 letter bytes followed by the ten digits. This order fixes the counter indices that
// indexOf returns.
TEST(StrandCount, TheCountedCharactersAreTheLettersThenTheDigits)
{
    const std::string expected = std::string("abcdefghijklmn\xF1opqrstuvwxyz") + "0123456789";
    EXPECT_EQ(std::string(StrandCount::kCounted), expected);
}

// Every byte that is neither a counted letter nor a counted digit must appear in
// uncountedCharacters, so the two figures add up to the strand's length.
TEST_P(CountedCharactersTest, CountsOnlyTheCountedCharacters)
{
    const StrandCount count = countedWhole(GetParam().strand);
    EXPECT_EQ(count.letters(), GetParam().letters);
    EXPECT_EQ(count.digits(), GetParam().digits);
    EXPECT_EQ(count.total(), GetParam().letters + GetParam().digits);
    EXPECT_TRUE(count.finished());
    EXPECT_EQ(uncountedCharacters(GetParam().strand),
              static_cast<int>(GetParam().strand.size()) - GetParam().letters - GetParam().digits);
}

// Literals are split wherever a hex escape would otherwise swallow a following hex digit such as
// 'a' or 'E'. The binary case passes its length, 10, because its embedded '\0' would otherwise end
// the string; only '1' and 'a' count in that case.
INSTANTIATE_TEST_SUITE_P(Table, CountedCharactersTest,
                         ::testing::Values(CountCase{"LowerCaseAndDigits", "0101enelprincipio", 13, 4},
                                           CountCase{"NWithTilde", "a\xF1o", 3, 0},
                                           CountCase{"UpperCase", "ABCabc", 3, 0},
                                           CountCase{"AccentedLetters",
                                                     "\xE1\xE9\xED\xF3\xFA\xD1"
                                                     "aei",
                                                     3, 0},
                                           CountCase{"SpacesAndSigns", "a b, c.", 3, 0},
                                           CountCase{"BinaryBytes",
                                                     std::string("\x7F"
                                                                 "ELF\0\xFF\r\n1a",
                                                                 10),
                                                     1, 1},
                                           CountCase{"Empty", "", 0, 0}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Each byte, the non-ASCII one included, has a counter of its own, so 'n' stays at 0.
TEST(StrandCount, EachCharacterHasItsOwnCounter)
{
    const StrandCount count = countedWhole("aab\xF1\xF1\xF1z0099");
    EXPECT_EQ(count.count(indexOf('a')), 2);
    EXPECT_EQ(count.count(indexOf('b')), 1);
    EXPECT_EQ(count.count(indexOf('\xF1')), 3);
    EXPECT_EQ(count.count(indexOf('z')), 1);
    EXPECT_EQ(count.count(indexOf('0')), 2);
    EXPECT_EQ(count.count(indexOf('9')), 2);
    EXPECT_EQ(count.count(indexOf('n')), 0);
}

// Positions run from 1 to 10. A step of 4 moves the position to 5. A step of 100 stops at end() +
// 1 = 11 and finishes the count, and any further step adds nothing.
TEST(StrandCount, AStepCountsAtMostItsShareAndNeverPastTheEnd)
{
    StrandCount count("abcdefghij");
    EXPECT_EQ(count.position(), 1);
    EXPECT_EQ(count.end(), 10);
    count.countNext(4);
    EXPECT_EQ(count.position(), 5);
    EXPECT_EQ(count.letters(), 4);
    EXPECT_FALSE(count.finished());
    count.countNext(100);
    EXPECT_EQ(count.position(), 11);
    EXPECT_EQ(count.letters(), 10);
    EXPECT_TRUE(count.finished());
    count.countNext(100);
    EXPECT_EQ(count.letters(), 10);
}

// After stop() the b's stay uncounted even though countNext is called again.
TEST(StrandCount, StopKeepsWhatWasCounted)
{
    StrandCount count("aaaabbbb");
    count.countNext(4);
    count.stop();
    EXPECT_TRUE(count.finished());
    count.countNext(4);
    EXPECT_EQ(count.count(indexOf('a')), 4);
    EXPECT_EQ(count.count(indexOf('b')), 0);
}

// A strand longer than 999999 characters stops as surely as the corpus does.
TEST(StrandCount, StopEndsTheCountOnAVeryLongStrand)
{
    const std::string strand(1'200'000, 'a');
    StrandCount count(strand);
    count.countNext(1'000'000);
    count.stop();
    EXPECT_TRUE(count.finished());
    count.countNext(1'000'000);
    // Counting stops at exactly 1,000,000 of the 1,200,000 characters, so the step after stop() is
    // ignored.
    EXPECT_EQ(count.count(indexOf('a')), 1'000'000);
}

TEST(StrandCount, TheShippedCorpusGivesItsOwnFigures)
{
    std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string strand((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const StrandCount count = countedWhole(strand);
    // Each per-character figure streams its character, so a failure names the character that
    // differs. Because total() equals letters plus digits, kCorpusLength counts only those
    // characters.
    for (const CharacterFigure& figure : kCorpusCharacterCounts)
        EXPECT_EQ(count.count(indexOf(figure.character)), figure.count) << figure.character;
    EXPECT_EQ(count.letters(), kCorpusLetters);
    EXPECT_EQ(count.digits(), kCorpusDigits);
    EXPECT_EQ(count.total(), kCorpusLength);
}

// counted lists the alphabet's bytes in order, and counts holds one expected figure per byte.
struct AlphabetCountCase
{
    const char* name;
    std::string counted;
    std::string strand;
    std::vector<int> counts;
};

class AlphabetCountTest : public ::testing::TestWithParam<AlphabetCountCase>
{};

// A text's letters are counted in the alphabet's order, every one a letter, whatever byte stands for it; anything
// else in the strand (the corpus file's letters and digits among them) is left out.
TEST_P(AlphabetCountTest, CountsTheAlphabetsLettersInItsOrder)
{
    const AlphabetCountCase& shown = GetParam();
    StrandCount count(shown.strand, shown.counted);
    count.countNext(static_cast<int>(shown.strand.size()));
    // There is one counter per alphabet byte, so counters() equals the alphabet's length.
    ASSERT_EQ(count.counters(), static_cast<int>(shown.counted.size()));
    std::vector<int> counts;
    for (int index = 0; index < count.counters(); ++index)
        counts.push_back(count.count(index));
    EXPECT_EQ(counts, shown.counts);
    int letters = 0;
    for (int counted : shown.counts)
        letters += counted;
    EXPECT_EQ(count.letters(), letters);
    // Every alphabet byte counts as a letter, even '1' in the "a1" case, so digits stay at 0.
    EXPECT_EQ(count.digits(), 0);
    EXPECT_EQ(count.total(), letters);
    EXPECT_TRUE(count.finished());
}

// In the Hebrew case ")BB)G$$$ x1" gives ')' 2, 'B' 2, 'G' 1, 'D' 0, '$' 3, '+' 0 and '(' 0. The
// space, 'x' and '1' are not in the alphabet and are skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, AlphabetCountTest,
    ::testing::Values(AlphabetCountCase{"HebrewTransliteration", ")BGD$+(", ")BB)G$$$ x1", {2, 2, 1, 0, 3, 0, 0}},
                      AlphabetCountCase{"SpanishLettersAndDigitsLeftOut", ")B", "0101abc)B", {1, 1}},
                      AlphabetCountCase{"ADigitAmongTheLetters", "a1", "a11b9", {1, 2}},
                      AlphabetCountCase{"HighBytes", "\xF1\xE9", "\xF1\xF1\xE9n", {2, 1}},
                      AlphabetCountCase{"Empty", ")B", "", {0, 0}}),
    [](const ::testing::TestParamInfo<AlphabetCountCase>& info) { return info.param.name; });

TEST(StrandCount, AnAlphabetsCountStopsAndStepsAsTheCorpusCountDoes)
{
    // A step of 4 over ")))BBB" takes three ')' and one 'B' and moves to position 5. After stop()
    // the letter total stays at 4.
    StrandCount count(")))BBB", ")B");
    count.countNext(4);
    EXPECT_EQ(count.position(), 5);
    EXPECT_EQ(count.count(0), 3);
    EXPECT_EQ(count.count(1), 1);
    count.stop();
    count.countNext(4);
    EXPECT_TRUE(count.finished());
    EXPECT_EQ(count.letters(), 4);
}

} // namespace zelvor
