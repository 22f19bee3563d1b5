// The pairs file and the words in it: Hebrew letters, final forms and the transliteration read alike; the layout
// (comments, header, byte order mark, CR LF, subset marks); words and people left out with a notice; malformed lines
// refused with their line number.

#include "wrr/PairList.h"
#include "tests/wrr/HebrewAlphabet.h"
#include "wrr/WordLetters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zelvor::wrr {
namespace {

// --- Words --------------------------------------------------------------------------------------------------------

struct WordCase
{
    // Checks wordLetters and the pairs-file parser against the Hebrew fixture alphabet. A word
    // written in Hebrew glyphs, final forms or transliteration of either case must reduce to the
    // same letters; anything else gets a status and a message. parse runs parsePairList on a
    // string, and the tests check people's order and each word's written form, line and subset
    // mark. They also check the notices for left-out words and people and the Spanish messages
    // that name the line of malformed input. readPairList is checked on a good file, an oversized
    // one and a missing one.
    const char* written;
    WordStatus status;
    const char* letters;
};

std::ostream& operator<<(std::ostream& out, const WordCase& c)
{
    return out << c.written;
}

class Words : public ::testing::TestWithParam<WordCase>
{};

TEST_P(Words, AreReadThroughTheAlphabet)
{
    const WordLetters word = wordLetters(GetParam().written, fixtures::hebrewAlphabet());
    EXPECT_EQ(word.status, GetParam().status);
    EXPECT_EQ(word.letters, GetParam().letters);
    // A message is present exactly when the status is not Ok.
    EXPECT_EQ(word.message.empty(), GetParam().status == WordStatus::Ok);
}

// Spaces inside a word are dropped, but a tab is an unknown character. A is no letter of this
// alphabet, and byte sequences that are not valid UTF-8 get their own status.
const WordCase kWords[] = {
    {"מתניה", WordStatus::Ok, "MTNYH"},
    {"MTNYH", WordStatus::Ok, "MTNYH"},
    {"mtnyh", WordStatus::Ok, "MTNYH"},
    {"צדקיהו", WordStatus::Ok, "CDQYHW"},
    {"אברהם", WordStatus::Ok, ")BRHM"},        // final mem
    {"ץךםןף", WordStatus::Ok, "CKMNP"},        // every final form
    {"RBY )BRHM", WordStatus::Ok, "RBY)BRHM"}, // spaces joined
    {"מת MTN", WordStatus::Ok, "MTMTN"},       // scripts mixed
    {"", WordStatus::Empty, ""},
    {"   ", WordStatus::Empty, ""},
    {"MTNYA", WordStatus::UnknownCharacter, ""},
    {"מַתַּנְיָה", WordStatus::UnknownCharacter, ""}, // points are not letters
    {"MT\tN", WordStatus::UnknownCharacter, ""},
    {"MT\xD7", WordStatus::NotUtf8, ""},
    {"\xC0\x80", WordStatus::NotUtf8, ""},
};
INSTANTIATE_TEST_SUITE_P(Hebrew, Words, ::testing::ValuesIn(kWords));

TEST(Words, UnknownCharacterIsNamed)
{
    // The message quotes a printable character in «» and names a control character by its code
    // point.
    EXPECT_NE(wordLetters("MTNYa", fixtures::hebrewAlphabet()).message.find("«a»"), std::string::npos);
    EXPECT_NE(wordLetters("MT\x01", fixtures::hebrewAlphabet()).message.find("U+0001"), std::string::npos);
}

// Strand letters written back: keys for files and JSON, glyphs for the windows; a byte that is no letter stays.
TEST(Words, AreWrittenBackAsKeysOrGlyphs)
{
    const Alphabet alphabet = fixtures::hebrewAlphabet();
    EXPECT_EQ(wordKeys(")BRHM", alphabet), ")BRHM");
    EXPECT_EQ(wordGlyphs(")BRHM", alphabet), "אברהמ");
    // Glyphs are written as base letters, so the final mem of "אברהם" comes back as "מ". A word
    // without final forms round-trips unchanged.
    EXPECT_EQ(wordGlyphs(wordLetters("מתניה", alphabet).letters, alphabet), "מתניה");
    // A byte that is no letter passes through both writers unchanged.
    EXPECT_EQ(wordKeys("MT?", alphabet), "MT?");
    EXPECT_EQ(wordGlyphs("MT?", alphabet), "מת?");
}

// --- Lists --------------------------------------------------------------------------------------------------------

PairListResult parse(std::string_view contents)
{
    return parsePairList(contents, fixtures::hebrewAlphabet());
}

TEST(PairList, ReadsPeopleInOrderOfFirstAppearance)
{
    // The input combines a byte order mark, a comment, a header, a blank line, CR LF endings, a
    // last line ending in LF alone, padded fields and a blank fourth field.
    const PairListResult result = parse("\xEF\xBB\xBF# Una lista de prueba\r\n"
                                        "persona\tpapel\tpalabra\tsubconjunto\r\n"
                                        "Matanías\tnombre\tמתניה\r\n"
                                        "\r\n"
                                        "Sedecías\tnombre\tCDQYHW\t*\r\n"
                                        "Matanías\tfecha\tBXSLW\r\n"
                                        "  Sedecías \tfecha\t  BTMWZ  \t \r\n"
                                        "Matanías\tnombre\tmtnyhw\t*\n");
    ASSERT_EQ(result.status, PairListStatus::Ok) << result.message;
    EXPECT_TRUE(result.notices.empty());
    const std::vector<ListedPerson>& persons = result.list.persons;
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].name, "Matanías");
    EXPECT_EQ(persons[0].names, (std::vector<ListedWord>{{"MTNYH", "מתניה", 3, false}, {"MTNYHW", "mtnyhw", 8, true}}));
    EXPECT_EQ(persons[0].dates, (std::vector<ListedWord>{{"BXSLW", "BXSLW", 6, false}}));
    EXPECT_EQ(persons[1].name, "Sedecías");
    EXPECT_EQ(persons[1].names, (std::vector<ListedWord>{{"CDQYHW", "CDQYHW", 5, true}}));
    // Padding is trimmed from the person and the word, and a fourth field of spaces leaves the
    // word unmarked.
    EXPECT_EQ(persons[1].dates, (std::vector<ListedWord>{{"BTMWZ", "BTMWZ", 7, false}}));
}

TEST(PairList, LeavesOutWordsPeopleAndRepeatsWithNotices)
{
    const PairListResult result = parse("A\tnombre\tMTNY\n"      // 4 letters
                                        "A\tnombre\tMTNYHWMTN\n" // 9 letters
                                        "A\tnombre\tMTNYH\n"
                                        "A\tnombre\tמתניה\n" // the same word again
                                        "A\tfecha\tBXSLW\n"
                                        "B\tnombre\tCDQYHW\n" // no date
                                        "C\tfecha\tBXSLW\n"); // no name
    ASSERT_EQ(result.status, PairListStatus::Ok) << result.message;
    // Only A keeps both a name and a date, so only A survives, with one name.
    ASSERT_EQ(result.list.persons.size(), 1u);
    EXPECT_EQ(result.list.persons[0].names.size(), 1u);
    // There are five notices: two lengths, one repeat, one person without dates and one without
    // names.
    ASSERT_EQ(result.notices.size(), 5u);
    EXPECT_EQ(result.notices[0].line, 1);
    EXPECT_NE(result.notices[0].message.find("4 letras"), std::string::npos);
    EXPECT_EQ(result.notices[1].line, 2);
    EXPECT_NE(result.notices[1].message.find("9 letras"), std::string::npos);
    EXPECT_EQ(result.notices[2].line, 4);
    // The repeat is found after reduction to letters, so the Hebrew spelling of MTNYH counts as
    // the same word.
    EXPECT_NE(result.notices[2].message.find("se repite"), std::string::npos);
    EXPECT_NE(result.notices[3].message.find("«B» no tiene fechas"), std::string::npos);
    EXPECT_NE(result.notices[4].message.find("«C» no tiene nombres"), std::string::npos);
}

TEST(PairList, NobodyLeftIsAnError)
{
    const PairListResult result = parse("A\tnombre\tMTNYH\nB\tfecha\tBXSLW\n");
    EXPECT_EQ(result.status, PairListStatus::NoPairs);
    EXPECT_FALSE(result.message.empty());
    // Both people are dropped with a notice each, which leaves no pair. Empty and comment-only
    // files also give NoPairs.
    EXPECT_EQ(result.notices.size(), 2u);
    EXPECT_EQ(parse("").status, PairListStatus::NoPairs);
    EXPECT_EQ(parse("# nada\n\n").status, PairListStatus::NoPairs);
}

struct MalformedCase
{
    const char* contents;
    const char* message; // a part of the message
};

std::ostream& operator<<(std::ostream& out, const MalformedCase& c)
{
    return out << c.message;
}

class Malformed : public ::testing::TestWithParam<MalformedCase>
{};

TEST_P(Malformed, IsRefusedNamingTheLine)
{
    const PairListResult result = parse(GetParam().contents);
    EXPECT_EQ(result.status, PairListStatus::Malformed);
    EXPECT_NE(result.message.find(GetParam().message), std::string::npos) << result.message;
    // A malformed line discards the whole list, not just that line.
    EXPECT_TRUE(result.list.persons.empty());
}

// A space does not separate fields, the role is matched case-sensitively, and any subset mark
// other than * is refused.
const MalformedCase kMalformed[] = {
    {"A\tnombre\tMTNYH\nA\tfecha\n", "Línea 2: se esperan 3 o 4 campos"},
    {"A nombre MTNYH\n", "Línea 1: se esperan 3 o 4 campos"},
    {"A\tnombre\tMTNYH\t*\textra\n", "Línea 1: se esperan 3 o 4 campos"},
    {"\tnombre\tMTNYH\n", "Línea 1: falta la persona"},
    {"A\tNombre\tMTNYH\n", "Línea 1: el papel debe ser"},
    {"A\tnombre\tMTNYH\tsi\n", "Línea 1: la marca del subconjunto"},
    {"# c\nA\tnombre\tMTNYQ9\n", "Línea 2: «9» no es una letra"},
    {"A\tnombre\t\n", "Línea 1: La palabra no tiene letras"},
    {"A\tnombre\tMTNYH\nA\xFF\tfecha\tBXSLW\n", "Línea 2: no está escrita en UTF-8"},
    // A header is only the first line.
    {"A\tnombre\tMTNYH\npersona\tpapel\tpalabra\n", "Línea 2: el papel debe ser"},
};
INSTANTIATE_TEST_SUITE_P(Lines, Malformed, ::testing::ValuesIn(kMalformed));

TEST(PairList, FileIsReadWholeOrRefused)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "wrr_pair_list";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "lista.tsv";
    // Binary mode writes the bytes as given, with no newline translation.
    std::ofstream(file, std::ios::binary) << "A\tnombre\tMTNYH\nA\tfecha\tBXSLW\n";
    EXPECT_EQ(readPairList(file, fixtures::hebrewAlphabet()).status, PairListStatus::Ok);

    // "# ", the kLargestPairList x's and a newline put the file three bytes over the limit, so it
    // is refused as too large.
    std::ofstream(file, std::ios::binary) << "# " << std::string(kLargestPairList, 'x') << "\n";
    EXPECT_EQ(readPairList(file, fixtures::hebrewAlphabet()).status, PairListStatus::TooLarge);

    // A missing file is reported as unreadable, not as empty.
    EXPECT_EQ(readPairList(folder / "ninguna.tsv", fixtures::hebrewAlphabet()).status, PairListStatus::Unreadable);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zelvor::wrr
