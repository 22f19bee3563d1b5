#include "engine/StrandCount.h"

#include "engine/CorpusFigures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zelvor {

namespace {

int indexOf(char counted)
{
    for (int index = 0; index < StrandCount::kCharacters; ++index) {
        if (StrandCount::kCounted[static_cast<size_t>(index)] == counted)
            return index;
    }
    return -1;
}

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

TEST(StrandCount, TheCountedCharactersAreTheLettersThenTheDigits)
{
    const std::string expected = std::string("abcdefghijklmn\xF1opqrstuvwxyz") + "0123456789";
    EXPECT_EQ(std::string(StrandCount::kCounted), expected);
}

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
    EXPECT_EQ(count.count(indexOf('a')), 1'000'000);
}

TEST(StrandCount, TheShippedCorpusGivesItsOwnFigures)
{
    std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string strand((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const StrandCount count = countedWhole(strand);
    for (const CharacterFigure& figure : kCorpusCharacterCounts)
        EXPECT_EQ(count.count(indexOf(figure.character)), figure.count) << figure.character;
    EXPECT_EQ(count.letters(), kCorpusLetters);
    EXPECT_EQ(count.digits(), kCorpusDigits);
    EXPECT_EQ(count.total(), kCorpusLength);
}

} // namespace zelvor
