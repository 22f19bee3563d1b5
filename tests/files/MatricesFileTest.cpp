#include "MatricesFile.h"
#include "TestStrands.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

const std::string kPrimary = "01SIABC                 abc                 000010220N";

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
    const std::vector<std::string> saved = model.searchRecords().lines();
    ASSERT_EQ(saved.size(), 3u);
    SearchModel replayed = freshModel();
    ASSERT_TRUE(checkMatricesFile(saved).valid);
    const ReplayReport report = replayMatricesFile(replayed, saved, nullptr);
    EXPECT_EQ(report.searches, 3);
    EXPECT_EQ(replayed.searchRecords().lines(), saved);
    EXPECT_EQ(replayed.hitList(), model.hitList());
    EXPECT_EQ(replayed.matrices(), model.matrices());
    EXPECT_EQ(replayed.history(), model.history());
    for (int k = 1; k <= kSlotCount; ++k)
        EXPECT_EQ(replayed.slot(k), model.slot(k)) << "slot " << k;
}

TEST_F(MatricesFileTest, BlankLinesAreSkippedAndABlankFirstLineReplaysNoPrimarySearch)
{
    runSearches();
    const std::vector<std::string> records = model.searchRecords().lines();
    SearchModel replayed = freshModel();
    replayMatricesFile(replayed, {records[0], "", "   ", records[1], "", records[2]}, nullptr);
    EXPECT_EQ(replayed.searchRecords().lines(), records);

    SearchModel primaryOnly = freshModel();
    replayMatricesFile(primaryOnly, {records[0]}, nullptr);
    const LineList primaryHits = primaryOnly.hitList();
    replayMatricesFile(primaryOnly, {"", records[1]}, nullptr);
    EXPECT_EQ(primaryOnly.slot(2).legend, "DEFGH  (mc -c-nr)");
    EXPECT_EQ(primaryOnly.searchRecords().lines(), std::vector<std::string>{records[1]});
}

TEST_F(MatricesFileTest, TheStrandFlagChoosesTheStrandMode)
{
    std::string notJoined = kPrimary;
    notJoined.replace(2, 2, "NO");
    replayMatricesFile(model, {notJoined}, nullptr);
    EXPECT_EQ(model.panels().strandJoined, "No");
    EXPECT_EQ(model.searchRecords().line(0), notJoined);
    replayMatricesFile(model, {kPrimary}, nullptr);
    EXPECT_EQ(model.panels().strandJoined, "Si");
}

TEST_F(MatricesFileTest, ADateRecordReplaysAsADateSearch)
{
    model.setStrandText(fixtures::randomStrand(200, 3, "0123"));
    const std::string primary = "01SI123                 123                 000010220N";
    const std::string date = "01SI                    0123                012302720N";
    replayMatricesFile(model, {primary, date}, nullptr);
    ASSERT_NE(model.slot(2).count, "0");
    EXPECT_EQ(model.slot(2).legend, "0123  (pc -c-nr)");
    EXPECT_EQ(model.searchRecords().lines(), (std::vector<std::string>{primary, date}));
}

TEST_F(MatricesFileTest, TakeBacksShortenWhatIsSaved)
{
    runSearches();
    model.setTypedTerm("CAB");
    model.runSecondary(nullptr);
    ASSERT_EQ(model.searchRecords().count(), 4);
    model.takeBack(3);
    EXPECT_EQ(model.searchRecords().count(), 3);
    model.takeBack(1);
    EXPECT_EQ(model.searchRecords().lines(), std::vector<std::string>{kPrimary});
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

TEST(MatricesFileCheck, AcceptsRecordsOfFiftyThreeCharacters)
{
    EXPECT_TRUE(checkMatricesFile({kPrimary.substr(0, 53), "", kPrimary}).valid);
}

} // namespace zelvor
