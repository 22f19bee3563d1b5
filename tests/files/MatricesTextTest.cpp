// The matrices file of a search on a text other than the corpus file: its last line names the text, a file is
// replayed only on the text it was made on, and the records hold the keys and letters of that text's alphabet.

#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "engine/Text.h"
#include "files/MatricesFile.h"
#include "platform/Sha256.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zelvor {
namespace {

// Six letters whose strand bytes and entry keys are those of the Hebrew transliteration, ")", "(", "$" and "+" among
// them; mem has a final form.
Alphabet keyedAlphabet()
{
    return Alphabet({{')', "\xD7\x90", ')', {}, false},
                     {'B', "\xD7\x91", 'B', {}, false},
                     {'(', "\xD7\xA2", '(', {}, false},
                     {'$', "\xD7\xA9", '$', {}, false},
                     {'+', "\xD7\x98", '+', {}, false},
                     {'M', "\xD7\x9E", 'M', {"\xD7\x9D"}, false}});
}

// One book of 30 verses of 20 random letters; `seed` chooses them.
std::shared_ptr<const Text> keyedText(const std::string& name, unsigned seed)
{
    auto text = std::make_shared<Text>();
    text->about.name = name;
    text->alphabet = keyedAlphabet();
    text->books = {{"Gen", "G\xC3\xA9nesis"}};
    std::mt19937 random(seed);
    const std::string letters = ")B($+M";
    for (int verse = 0; verse < 30; ++verse) {
        text->verses.push_back({0, 1, verse + 1, verse * 20, 20});
        text->wordStarts.push_back(verse * 20);
        text->verseTexts.emplace_back();
        for (int i = 0; i < 20; ++i)
            text->letters += letters[random() % letters.size()];
    }
    return text;
}

// A primary and a secondary search on `text`.
SearchModel searchedOn(const std::shared_ptr<const Text>& text)
{
    SearchModel model;
    model.loadText(text);
    model.setDistanceIndex(distanceIndex(30));
    model.setTypedTerm(")B(");
    model.runPrimary(false, nullptr);
    model.setTypedTerm("$+M");
    model.runSecondary(nullptr);
    return model;
}

const std::shared_ptr<const Text>& smallText()
{
    static const std::shared_ptr<const Text> text = keyedText("Texto peque\xC3\xB1o", 3);
    return text;
}

SearchModel corpusModel()
{
    SearchModel model;
    model.setStrandText(fixtures::randomStrand(200, 7, "abcdefgh"));
    model.setDistanceIndex(distanceIndex(30));
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    return model;
}

} // namespace

TEST(MatricesFileText, ATextsFileEndsWithTheLineNamingItAndReplaysOnIt)
{
    const SearchModel model = searchedOn(smallText());
    ASSERT_TRUE(model.slot(2).occupied());
    const std::vector<std::string> lines = matricesFileLines(model);
    const std::vector<std::string> records = searchRecordLines(model);
    ASSERT_EQ(lines.size(), records.size() + 1);
    EXPECT_TRUE(std::equal(records.begin(), records.end(), lines.begin()));
    EXPECT_EQ(lines.back(), "TEXTO:" + sha256Hex(smallText()->letters) + ":Texto peque\xF1o");
    EXPECT_EQ(records[0].substr(4, 3), ")B(");

    SearchModel replayed;
    replayed.loadText(smallText());
    const MatricesFileCheck check = checkMatricesFile(lines, replayed.strand());
    ASSERT_TRUE(check.valid) << check.message();
    EXPECT_EQ(replaySteps(lines).size(), records.size()); // the text line is no search
    const ReplayReport report = replayMatricesFile(replayed, replaySteps(lines), nullptr);
    EXPECT_EQ(report.searches, static_cast<int>(records.size()));
    EXPECT_EQ(replayed.searchRecords(), model.searchRecords());
    EXPECT_EQ(matricesFileLines(replayed), lines);
}

TEST(MatricesFileText, TheCorpusFilesFilesHaveNoTextLine)
{
    const SearchModel model = corpusModel();
    EXPECT_EQ(matricesFileLines(model), searchRecordLines(model));
    EXPECT_FALSE(matricesFileText(model.strand()));
}

TEST(MatricesFileText, AFileIsRefusedOnAnotherTextNamingBoth)
{
    const std::vector<std::string> onText = matricesFileLines(searchedOn(smallText()));
    const std::vector<std::string> onCorpus = matricesFileLines(corpusModel());
    const Strand text(smallText());
    // The same name over other letters is another text: the digest decides.
    const Strand namesake(keyedText("Texto peque\xC3\xB1o", 4));

    const MatricesFileCheck corpusFileOnText = checkMatricesFile(onCorpus, text);
    EXPECT_FALSE(corpusFileOnText.valid);
    EXPECT_EQ(corpusFileOnText.otherText, (MatricesTextMismatch{std::string(kCorpusTextName), "Texto peque\xC3\xB1o"}));

    const MatricesFileCheck textFileOnCorpus = checkMatricesFile(onText);
    EXPECT_FALSE(textFileOnCorpus.valid);
    EXPECT_EQ(textFileOnCorpus.otherText, (MatricesTextMismatch{"Texto peque\xC3\xB1o", std::string(kCorpusTextName)}));
    EXPECT_EQ(textFileOnCorpus.lineNumber, static_cast<int>(onText.size()));

    const MatricesFileCheck onNamesake = checkMatricesFile(onText, namesake);
    EXPECT_FALSE(onNamesake.valid);
    EXPECT_TRUE(onNamesake.otherText);
}

struct TextLineCase
{
    const char* name;
    std::vector<std::string> lines; // "@" stands for a well-formed text line of the small text
    int lineNumber;                 // of the refusal; 0 when the file passes
};

class TextLineTest : public ::testing::TestWithParam<TextLineCase>
{};

TEST_P(TextLineTest, IsCheckedWithTheRecords)
{
    const std::string textLine = "TEXTO:" + sha256Hex(smallText()->letters) + ":Texto";
    std::vector<std::string> lines = GetParam().lines;
    for (std::string& line : lines) {
        if (line == "@")
            line = textLine;
    }
    const MatricesFileCheck check = checkMatricesFile(lines, Strand(smallText()));
    EXPECT_EQ(check.valid, GetParam().lineNumber == 0) << check.message();
    if (!check.valid) {
        EXPECT_EQ(check.lineNumber, GetParam().lineNumber);
        EXPECT_FALSE(check.otherText);
    }
}

const std::string kRecord = "01SI)B(                 )B(                 000010220N";

INSTANTIATE_TEST_SUITE_P(
    Table, TextLineTest,
    ::testing::Values(
        TextLineCase{"Sound", {kRecord, "@"}, 0}, TextLineCase{"BlankLinesAfterIt", {kRecord, "@", "", " "}, 0},
        TextLineCase{"NotLast", {kRecord, "@", kRecord}, 2},
        TextLineCase{"ShortDigest", {kRecord, "TEXTO:0123abc:Texto"}, 2},
        TextLineCase{"UpperCaseDigest", {kRecord, "TEXTO:" + std::string(64, 'A') + ":Texto"}, 2},
        TextLineCase{"NoNameSeparator", {kRecord, "TEXTO:" + std::string(64, 'a')}, 2},
        TextLineCase{"OnlyTheTextLine", {"@"}, 1},
        // Keys of the text's letters are its terms; the corpus file's letters are not.
        TextLineCase{"CorpusLettersInTheTerm", {"01SIABC                 abc                 000010220N", "@"}, 1},
        TextLineCase{
            "ALetterNotOfTheText", {kRecord, "01NO                    $+x                 000010220N", "@"}, 2},
        TextLineCase{"NoVowelsToTakeOut", {kRecord.substr(0, 52) + "4N", "@"}, 1}),
    [](const ::testing::TestParamInfo<TextLineCase>& info) { return std::string(info.param.name); });

} // namespace zelvor
