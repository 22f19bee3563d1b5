#include "MatricesFile.h"
#include "Formats.h"
#include "ResultTexts.h"
#include "TestStrands.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

const std::string kPrimary = "01SIABC                 abc                 000010220N";

ReplayReport replay(SearchModel& model, const std::vector<std::string>& lines)
{
    return replayMatricesFile(model, replaySteps(lines), nullptr);
}

// A model over a random strand and the run of one primary and two secondary searches on it.
class MatricesFileTest : public ::testing::Test
{
protected:
    static SearchModel freshModel()
    {
        SearchModel model;
        model.setStrandText(fixtures::randomStrand(200, 7, "abcdefgh"));
        return model;
    }

    void runSearches()
    {
        model.setDistanceIndex(distanceIndex(30));
        model.setTypedTerm("ABC");
        model.runPrimary(false, nullptr);
        for (const char* term : {"DEFGH", "ABCDE"}) {
            model.setTypedTerm(term);
            model.runSecondary(nullptr);
        }
    }

    SearchModel model = freshModel();
};

} // namespace

TEST_F(MatricesFileTest, AReplayRebuildsTheSameRunAndTheSameRecords)
{
    runSearches();
    const std::vector<std::string> saved = searchRecordLines(model);
    ASSERT_EQ(saved.size(), 3u);
    SearchModel replayed = freshModel();
    ASSERT_TRUE(checkMatricesFile(saved).valid);
    const ReplayReport report = replay(replayed, saved);
    EXPECT_EQ(report.searches, 3);
    EXPECT_EQ(replayed.searchRecords(), model.searchRecords());
    EXPECT_EQ(searchRecordLines(replayed), saved);
    EXPECT_EQ(replayed.hitList(), model.hitList());
    EXPECT_EQ(replayed.matrices(), model.matrices());
    EXPECT_EQ(replayed.history(), model.history());
    for (int k = 1; k <= kSlotCount; ++k)
        EXPECT_EQ(replayed.slot(k), model.slot(k)) << "slot " << k;
}

TEST_F(MatricesFileTest, BlankLinesAreSkippedAndABlankFirstLineReplaysNoPrimarySearch)
{
    runSearches();
    const std::vector<std::string> records = searchRecordLines(model);
    SearchModel replayed = freshModel();
    replay(replayed, {records[0], "", "   ", records[1], "", records[2]});
    EXPECT_EQ(searchRecordLines(replayed), records);

    SearchModel primaryOnly = freshModel();
    replay(primaryOnly, {records[0]});
    replay(primaryOnly, {"", records[1]});
    EXPECT_EQ(slotLegend(primaryOnly.slot(2), 2), "DEFGH  (mc -c-nr)");
    EXPECT_EQ(searchRecordLines(primaryOnly), std::vector<std::string>{records[1]});
}

TEST_F(MatricesFileTest, TheStrandFlagChoosesTheStrandMode)
{
    std::string notJoined = kPrimary;
    notJoined.replace(2, 2, "NO");
    replay(model, {notJoined});
    EXPECT_EQ(model.panels().strandMode, StrandMode::NotJoined);
    EXPECT_EQ(searchRecordLines(model)[0], notJoined);
    replay(model, {kPrimary});
    EXPECT_EQ(model.panels().strandMode, StrandMode::Joined);
}

TEST_F(MatricesFileTest, ADateRecordReplaysAsADateSearch)
{
    model.setStrandText(fixtures::randomStrand(200, 3, "0123"));
    const std::string primary = "01SI123                 123                 000010220N";
    const std::string date = "01SI                    0123                012302720N";
    replay(model, {primary, date});
    ASSERT_TRUE(model.slot(2).occupied());
    EXPECT_EQ(slotLegend(model.slot(2), 2), "0123  (pc -c-nr)");
    EXPECT_EQ(searchRecordLines(model), (std::vector<std::string>{primary, date}));
}

TEST_F(MatricesFileTest, TakeBacksShortenWhatIsSaved)
{
    runSearches();
    model.setTypedTerm("CAB");
    model.runSecondary(nullptr);
    ASSERT_EQ(model.searchRecords().size(), 4u);
    model.takeBack(3);
    EXPECT_EQ(model.searchRecords().size(), 3u);
    model.takeBack(1);
    EXPECT_EQ(searchRecordLines(model), std::vector<std::string>{kPrimary});
}

struct DamageCase
{
    std::vector<std::string> lines;
    int lineNumber;
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase>
{};

TEST_P(DamagedFileTest, IsRefusedNamingTheLine)
{
    const MatricesFileCheck check = checkMatricesFile(GetParam().lines);
    EXPECT_FALSE(check.valid);
    EXPECT_EQ(check.lineNumber, GetParam().lineNumber);
    EXPECT_TRUE(check.message().starts_with("L\xEDnea " + std::to_string(GetParam().lineNumber) + ": "));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFileTest,
    ::testing::Values(DamageCase{{kPrimary, kPrimary.substr(0, 52)}, 2},                    // too short
                      DamageCase{{kPrimary.substr(0, 48) + "1x720N"}, 1},                   // a letter at 50
                      DamageCase{{kPrimary.substr(0, 48) + "3" + kPrimary.substr(49)}, 1},  // rule 3
                      DamageCase{{kPrimary.substr(0, 49) + "43" + kPrimary.substr(51)}, 1}, // distance 43
                      DamageCase{{kPrimary.substr(0, 51) + "3" + kPrimary.substr(52)}, 1},  // direction 3
                      DamageCase{{kPrimary.substr(0, 52) + "5" + kPrimary.substr(53)}, 1},  // type 5
                      DamageCase{{}, 1},                                                    // a 0-byte file
                      DamageCase{{"", " "}, 1},                                             // only blank lines
                      DamageCase{{std::string("\x7F"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)},
                                 1})); // a binary file

struct RecordCase
{
    const char* line;
    SearchRecord record;
};

class RecordParseTest : public ::testing::TestWithParam<RecordCase>
{};

// Each record is read into the record the model writes, fields by position, and written back unchanged.
TEST_P(RecordParseTest, ReadsTheFieldsTheModelWrites)
{
    EXPECT_EQ(parseSearchRecord(GetParam().line), GetParam().record);
    EXPECT_EQ(searchRecordLine(GetParam().record), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordParseTest,
                         ::testing::Values(RecordCase{"01SIABC                 abc                 000010220N",
                                                      {false, "ABC", "abc", "0000", SecondaryRule::MasCorta, 2,
                                                       Direction::Completa, TermType::Normal}},
                                           RecordCase{"01NOMOISES              xqlbxb              000002414N",
                                                      {true, "MOISES", "xqlbxb", "0000",
                                                       SecondaryRule::PrimeraCoincidencia, 24, Direction::Inversa,
                                                       TermType::SinVoc}},
                                           RecordCase{"01SI                    0123                012322700N",
                                                      {false, "", "0123", "0123", SecondaryRule::MasCortaCentrada, 27,
                                                       Direction::Directa, TermType::Normal}}));

TEST(MatricesFileRecords, TheFirstLineIsThePrimarySearch)
{
    const std::vector<ReplayStep> steps = replaySteps({"", kPrimary, " ", kPrimary});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FALSE(steps[0].primary);
    EXPECT_EQ(steps[0].lineNumber, 2);
    EXPECT_EQ(steps[1].lineNumber, 4);
    EXPECT_TRUE(replaySteps({kPrimary}).front().primary);
}

TEST(MatricesFileCheck, AcceptsRecordsOfFiftyThreeCharacters)
{
    EXPECT_TRUE(checkMatricesFile({kPrimary.substr(0, 53), "", kPrimary}).valid);
}

} // namespace zelvor
