// The pieces the word and verse controls move: verses found from the strand's markers, words from a word file, and
// the shipped word file against the shipped strand and the verse texts it was made from.

#include "montecarlo/ControlBlocks.h"
#include "montecarlo/ControlSource.h"
#include "montecarlo/WordFile.h"
#include "tests/montecarlo/ControlFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>

namespace zelvor {
namespace {

// The blocks as the strand texts they cover, "|"-separated.
std::string cut(std::string_view strand, const std::vector<Block>& blocks)
{
    // The separator is chosen by whether the text so far is still empty, so the first block gets
    // no "|" and an empty block list gives "".
    std::string text;
    for (const Block& block : blocks)
        text += (text.empty() ? "" : "|") + std::string(strand.substr(block.offset, block.length));
    return text;
}

// One verse case: the test name, the strand handed to verseBlocks, and the blocks it must give,
// written as their strand texts joined by "|".
struct VerseCase
{
    const char* name;
    std::string strand;
    std::string blocks;
};

// Lets gtest print a failing case by its name rather than as the bytes of the struct.
void PrintTo(const VerseCase& c, std::ostream* out)
{
    *out << c.name;
}

class VerseBlocks : public testing::TestWithParam<VerseCase>
{};

// Both sides go through cut, so the blocks are compared as the texts they cover; offsets and
// lengths are checked only in that form.
TEST_P(VerseBlocks, StartAtEveryMarker)
{
    EXPECT_EQ(cut(GetParam().strand, verseBlocks(GetParam().strand)), GetParam().blocks);
}

// The cases pin the edges: text before the first marker is a block of its own, a strand with no
// marker is one block, a marker at the very end or with no text after it still gets its own block,
// and an empty strand cuts to "". The name lambda makes each case's name the test name, so names
// must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Strands, VerseBlocks,
    testing::Values(VerseCase{"Corpus", "0101enel0102principio0201crio", "0101enel|0102principio|0201crio"},
                    VerseCase{"EmptyVerses", "0101ab010201030104c", "0101ab|0102|0103|0104c"},
                    VerseCase{"EndsWithAMarker", "0101ab0102", "0101ab|0102"},
                    VerseCase{"TextBeforeTheFirstMarker", "xy0101ab", "xy|0101ab"}, VerseCase{"NoMarker", "abc", "abc"},
                    VerseCase{"ShortDigitRuns", "0101ab12cd010203ef", "0101ab|12cd|0102|03ef"},
                    VerseCase{"OneByte", "7", "7"}, VerseCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<VerseCase>& info) { return info.param.name; });

struct WordCase
{
    const char* name;
    std::string strand;
    std::string file;
    std::string blocks; // when it matches
    // 1-based position in the strand of the first byte the file's pieces do not give, or 0 when
    // they match; e.g. "0101enel" against "0101 en al" first differs at index 6, so 7.
    long long firstDifference;
};

void PrintTo(const WordCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordFileBlocks : public testing::TestWithParam<WordCase>
{};

// A mismatch must leave blocks that cut out no text, since every failing case expects "".
TEST_P(WordFileBlocks, CutTheStrandOnlyWhenTheFileGivesItExactly)
{
    const WordCase& c = GetParam();
    const WordBlocks words = wordBlocks(c.strand, c.file);
    EXPECT_EQ(words.matches, c.firstDifference == 0);
    EXPECT_EQ(words.firstDifference, c.firstDifference);
    EXPECT_EQ(cut(c.strand, words.blocks), c.blocks);
}

// In FileShorter the file's pieces run out at index 8 of the strand, so 9. In EmptyFile the
// difference is at index 0, so 1. In BlankInTheStrand the file gives "abcd", which parts from "ab
// cd" at the blank, index 2, so 3.
INSTANTIATE_TEST_SUITE_P(Files, WordFileBlocks,
                         testing::Values(WordCase{"Lines", "0101enelprincipio0102y",
                                                  "0101 en el principio\r\n0102 y\r\n", "0101|en|el|principio|0102|y",
                                                  0},
                                         WordCase{"AnySeparators", "0101ab", "  0101\tab \n\n", "0101|ab", 0},
                                         WordCase{"LetterDiffers", "0101enel", "0101 en al\r\n", "", 7},
                                         WordCase{"FileShorter", "0101enel0102y", "0101 en el\r\n", "", 9},
                                         WordCase{"FileLonger", "0101enel", "0101 en el\r\n0102 y\r\n", "", 9},
                                         WordCase{"EmptyFile", "0101", "", "", 1}, WordCase{"BothEmpty", "", "", "", 0},
                                         // A blank inside the strand can never be matched: blanks only separate pieces.
                                         WordCase{"BlankInTheStrand", "ab cd", "ab cd", "", 3}),
                         [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// --- The shipped files ----------------------------------------------------------------------------------------------

TEST(ShippedWordFile, GivesTheShippedStrandExactly)
{
    // The ASSERT stops the test here when the shipped word file cannot be read, before *file is
    // used.
    const std::optional<std::string> file = readWordFile(ZELVOR_WORD_FILE);
    ASSERT_TRUE(file);
    const std::string strand = fixtures::readFile(ZELVOR_CORPUS_FILE);
    const WordBlocks words = wordBlocks(strand, *file);
    // The message gives the 1-based position of the first difference, as wordBlocks reports it.
    ASSERT_TRUE(words.matches) << "differs at position " << words.firstDifference;
    // Appending every block in order must rebuild the strand byte for byte, so the blocks in order
    // spell it with nothing left over.
    std::string joined;
    for (const Block& block : words.blocks)
        joined.append(strand, block.offset, block.length);
    EXPECT_EQ(joined, strand);
}

// A verse line of a book file, "CC-VV - text", as the marker and the strand letters of each blank-separated word:
// lower case, accents dropped, ñ kept, anything else left out, words left without a letter dropped.
std::string expectedWordLine(const std::string& verseLine)
{
    // The two tables pair by index: a byte found at index i of accented is written as plain[i].
    // Both must keep the same length.
    static const std::string accented =
        "\xE1\xE2\xE9\xEA\xED\xEE\xF3\xF4\xFA\xFC\xC1\xC2\xC9\xCA\xCD\xCE\xD3\xD4\xDA\xDC";
    static const std::string plain = "aaeeiioouuaaeeiioouu";
    // The marker is bytes 0-1 and 3-4, skipping the dash, and the text starts at byte 8, after
    // "CC-VV - ". Any line shorter than 8 bytes makes substr(8) throw std::out_of_range.
    std::string line = verseLine.substr(0, 2) + verseLine.substr(3, 2);
    std::istringstream words(verseLine.substr(8));
    // operator>> splits on any run of whitespace, so repeated or leading blanks yield no empty
    // word.
    for (std::string word; words >> word;) {
        std::string letters;
        // Each byte is mapped on its own; a byte that matches none of the branches is dropped.
        for (char c : word) {
            const size_t accent = accented.find(c);
            if (accent != std::string::npos)
                letters += plain[accent];
            else if (c >= 'a' && c <= 'z')
                letters += c;
            else if (c >= 'A' && c <= 'Z')
                letters += static_cast<char>(c - 'A' + 'a');
            else if (c == '\xF1' || c == '\xD1')
                letters += '\xF1';
        }
        // A word left with no letter is skipped, so the line never gets a doubled blank.
        if (!letters.empty())
            line += " " + letters;
    }
    return line;
}

TEST(ShippedWordFile, CutsTheVerseTextsOfTheBooksAtTheirBlanks)
{
    // The book files are looked for in "libros", two folders above the corpus file.
    const std::filesystem::path books =
        std::filesystem::path(ZELVOR_CORPUS_FILE).parent_path().parent_path() / "libros";
    std::string all;
    // The books are concatenated in this order, each rebuilt line ending in "\r\n". A trailing
    // '\r' is stripped first, so book lines may end either way.
    for (const char* book : {"Genesis.txt", "Exodo.txt", "Levitico.txt", "Numeros.txt", "Deuteronomio.txt"}) {
        std::istringstream lines(fixtures::readFile((books / book).string().c_str()));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            all += expectedWordLine(line) + "\r\n";
        }
    }
    const std::string shipped = fixtures::readFile(ZELVOR_WORD_FILE);
    // 5852 lines are expected, the same count the strand test below demands of the verse blocks.
    EXPECT_EQ(std::count(shipped.begin(), shipped.end(), '\n'), 5852);
    // On a mismatch the message gives the 0-based offset in the shipped file where the two first
    // differ, or the end of the shorter one.
    EXPECT_TRUE(shipped == all) << "the word file differs from the book files at byte "
                                << std::mismatch(shipped.begin(), shipped.end(), all.begin(), all.end()).first -
                                       shipped.begin();
}

TEST(ShippedStrand, HasOneVerseBlockPerVerseOfTheBooks)
{
    const std::string strand = fixtures::readFile(ZELVOR_CORPUS_FILE);
    const std::vector<Block> verses = verseBlocks(strand);
    EXPECT_EQ(verses.size(), 5852u);
    const WordBlocks words = wordBlocks(strand, fixtures::readFile(ZELVOR_WORD_FILE));
    size_t markers = 0;
    // A marker here is a word block of exactly four bytes whose first byte is a digit. Their count
    // must equal the verse blocks found from the strand's markers.
    for (const Block& block : words.blocks)
        markers += block.length == 4 && strand[block.offset] >= '0' && strand[block.offset] <= '9';
    EXPECT_EQ(markers, verses.size()) << "every verse marker is a word block of its own";
}

// A text's verses and words come from its index, not from markers: three verses (one empty), four words.
TEST(TextBlocks, ComeFromTheVerseIndexAndTheWordStarts)
{
    Text text;
    text.alphabet = Alphabet({{'a', "a", 'A', {}, false}, {'b', "b", 'B', {}, false}});
    text.books = {{"Gen", "G\xC3\xA9nesis"}};
    // The last two numbers of each verse entry are the offset and length of its expected block.
    // The second verse has length 0 and gives no block, so only two blocks are expected.
    text.verses = {{0, 1, 1, 0, 3}, {0, 1, 2, 3, 0}, {0, 1, 3, 3, 4}};
    // Each word runs from its start to the next one, and the last runs to the end of letters: 7 -
    // 5 = 2.
    text.wordStarts = {0, 2, 3, 5};
    // The verse texts agree with letters: "ab a" gives "aba" and "bb ab" gives "abab", together
    // "abaabab".
    text.verseTexts = {"ab a", "", "bb ab"};
    text.letters = "abaabab";
    EXPECT_EQ(verseBlocks(text), (std::vector<Block>{{0, 3}, {3, 4}}));
    EXPECT_EQ(wordBlocks(text), (std::vector<Block>{{0, 2}, {2, 1}, {3, 2}, {5, 2}}));

    // Prepared from the strand, a text's word control needs no word file.
    const Strand strand(std::make_shared<const Text>(text));
    // Every kind must come out Ready from the Text alone, with the source's strand equal to the
    // text's letters.
    for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos}) {
        const ControlSetup setup = prepareControl(strand, kind);
        ASSERT_EQ(setup.status, ControlSetupStatus::Ready) << controlName(kind);
        EXPECT_EQ(setup.source->strand(), "abaabab");
    }
    // Four items for the four word starts, and two for the verses, since the empty verse is not an
    // item.
    EXPECT_EQ(prepareControl(strand, ControlKind::Palabras).source->itemCount(), 4u);
    EXPECT_EQ(prepareControl(strand, ControlKind::Versiculos).source->itemCount(), 2u);
}

TEST(WordFile, IsFoundInTheDataFolderBesideTheProgram)
{
    // The data folder "Datos" and the file name are appended to the given folder. A path that does
    // not exist reads as an empty optional.
    EXPECT_EQ(wordFilePath("/opt/zelvor"), std::filesystem::path("/opt/zelvor/Datos/Palabras.Toh"));
    EXPECT_FALSE(readWordFile("/nonexistent/Datos/Palabras.Toh"));
}

} // namespace
} // namespace zelvor
