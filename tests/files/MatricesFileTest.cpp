#include "files/MatricesFile.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

// The tables below rely on this layout, by 0-based position: 2-3 the strand flag ("SI" or "NO"),
// 4-23 the term, 24-43 the form, 44-47 the date, 48 the rule, 49-50 the distance, 51 the direction
// and 52 the term type. The record is 54 characters long, and the check also accepts it without
// its last character.
const std::string kPrimary = "01SIABC                 abc                 000010220N";

// kPrimary with the 20 characters of `field` (padded with blanks) from position `from` (5 the term, 25 the form).
std::string withField(size_t from, const std::string& field, const std::string& record = kPrimary)
{
    // `from` is 1-based, hence from - 1.
    std::string changed = record;
    // The field is padded with 20 blanks and cut to 20, so the record keeps its length. For
    // example, withField(5, "AB") writes "AB" and 18 blanks over positions 4-23.
    changed.replace(from - 1, 20, (field + std::string(20, ' ')).substr(0, 20));
    return changed;
}

// A secondary record searching `form`, with the date field `date`.
std::string secondaryRecord(const std::string& form, const std::string& date = "0000")
{
    // The term is blanked first, so the record carries no term of its own, and the date goes to
    // 0-based position 44. For example, secondaryRecord("abd") keeps kPrimary's "0000" date and
    // its settings, with form "abd".
    std::string record = withField(25, form, withField(5, ""));
    return record.replace(44, 4, date);
}

ReplayReport replay(SearchModel& model, const std::vector<std::string>& lines)
{
    // The steps carry 1-based line numbers, which the refusals report.
    return replayMatricesFile(model, replaySteps(lines), nullptr);
}

// A model over a random strand and the run of one primary and two secondary searches on it.
class MatricesFileTest : public ::testing::Test
{
protected:
    // Each call must build the same strand, because the replay test compares a replayed model made
    // here with the fixture's own model, field by field.
    static SearchModel freshModel()
    {
        SearchModel model;
        model.setStrandText(fixtures::randomStrand(200, 7, "abcdefgh"));
        return model;
    }

    // Leaves three search records: the primary "ABC" at distance index 30, then two secondary
    // terms. Later tests assert that count.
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

// Saves the run, checks the lines and replays them on a second fresh model. Every visible result
// must be equal, and saving the replayed model must give back the same lines.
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
    // Every slot is compared, from 1 through kSlotCount.
    for (int k = 1; k <= kSlotCount; ++k)
        EXPECT_EQ(replayed.slot(k), model.slot(k)) << "slot " << k;
}

TEST_F(MatricesFileTest, BlankLinesAreSkippedAndABlankFirstLineReplaysNoPrimarySearch)
{
    runSearches();
    const std::vector<std::string> records = searchRecordLines(model);
    SearchModel replayed = freshModel();
    // Empty and all-blank lines between the records change neither what is replayed nor what is
    // saved.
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
    // Positions 2-3 hold the strand flag, and "NO" must survive when the record is written again.
    std::string notJoined = kPrimary;
    notJoined.replace(2, 2, "NO");
    replay(model, {notJoined});
    EXPECT_EQ(model.counts().strandMode, StrandMode::NotJoined);
    EXPECT_EQ(searchRecordLines(model)[0], notJoined);
    // Replaying the same model with "SI" goes back to the joined strand, so the mode follows each
    // primary record rather than the earlier state.
    replay(model, {kPrimary});
    EXPECT_EQ(model.counts().strandMode, StrandMode::Joined);
}

TEST_F(MatricesFileTest, ADateRecordReplaysAsADateSearch)
{
    // A strand of digits lets "123" find hits. The second record has a blank term and "0123" in
    // both its form and its date field, and it lands in slot 2 as a date search.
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
    // A fourth secondary gives four records. In these steps takeBack(n) leaves the first n
    // records, so takeBack(1) leaves the primary alone.
    runSearches();
    model.setTypedTerm("CAB");
    model.runSecondary(nullptr);
    ASSERT_EQ(model.searchRecords().size(), 4u);
    model.takeBack(3);
    EXPECT_EQ(model.searchRecords().size(), 3u);
    model.takeBack(1);
    EXPECT_EQ(searchRecordLines(model), std::vector<std::string>{kPrimary});
}

// A file that checkMatricesFile must refuse, and the 1-based line number the refusal must name.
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
    // The message must start with the line prefix, that same number and ": ".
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
                                 1}, // a binary file
                      // Former bug: with a UTF-8 byte-order mark every field moved three places and the file replayed
                      // another search.
                      DamageCase{{"\xEF\xBB\xBF" + kPrimary}, 1}, DamageCase{{"\xEF\xBB\xBF", kPrimary}, 1},
                      // Bytes the term entry never holds, which went on to the history and the legends.
                      DamageCase{{withField(5, "ABC\x1B[2J")}, 1}, DamageCase{{withField(5, "LA LUZ")}, 1},
                      DamageCase{{withField(5, "abc")}, 1},
                      DamageCase{{withField(5, "NI\xC3\x91O")}, 1}, // "NIÑO" in UTF-8
                      DamageCase{{withField(5, std::string("AB\0C", 4))}, 1},
                      DamageCase{{kPrimary, withField(5, "JES\xDAS", secondaryRecord("jesus"))}, 2},
                      // Bytes no transformation makes, searched as they stand.
                      DamageCase{{kPrimary, secondaryRecord("ABC")}, 2},
                      DamageCase{{kPrimary, secondaryRecord("a c")}, 2},
                      DamageCase{{withField(25, "a\x07"
                                                "b")},
                                 1},
                      // Dates the date box refuses.
                      DamageCase{{kPrimary, secondaryRecord("1948", "19a8")}, 2},
                      DamageCase{{kPrimary, secondaryRecord("0012", "  12")}, 2},
                      DamageCase{{kPrimary, secondaryRecord("0012", "-012")}, 2},
                      DamageCase{{secondaryRecord("0000", "zzzz").replace(4, 3, "ABC")}, 1},
                      // Forms too short to search, which the program refuses.
                      DamageCase{{withField(5, "AB")}, 1},
                      DamageCase{{withField(5, "AEIOU").replace(52, 1, "4")}, 1}, // "Sin Voc." leaves nothing
                      DamageCase{{"", secondaryRecord("ab")}, 2}, DamageCase{{kPrimary, secondaryRecord("")}, 2}));

// Records this program can write, and what other writers may leave in them.
class SoundFileTest : public ::testing::TestWithParam<std::vector<std::string>>
{};

// Each entry must pass, and the message is printed when one does not.
TEST_P(SoundFileTest, PassesTheCheck)
{
    const MatricesFileCheck check = checkMatricesFile(GetParam());
    EXPECT_TRUE(check.valid) << check.message();
}

// Dates that differ only by a leading '+' both pass, and single-byte accented letters pass in term
// and form. A primary record passes with an empty or unrelated form, and blanks around a term or
// form are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundFileTest,
    ::testing::Values(std::vector<std::string>{kPrimary, secondaryRecord("0305", "0305")},
                      std::vector<std::string>{kPrimary, secondaryRecord("0305", "+305")},
                      std::vector<std::string>{withField(5, "NI\xD1OS"),
                                               withField(25, "ni\xF1os", secondaryRecord(""))},
                      // The primary search derives its form from its term: the form field is not searched.
                      std::vector<std::string>{withField(25, "")}, std::vector<std::string>{withField(25, "xyz")},
                      // A primary record that carries a year, which its search ignores.
                      std::vector<std::string>{secondaryRecord("abc", "1948").replace(4, 3, "ABC")},
                      // Blanks around the term and form are not part of them.
                      std::vector<std::string>{withField(5, "  ABC"), secondaryRecord(" abd ")}));

// A record line and the SearchRecord it must read as. The leading bool is false for "SI" and true
// for "NO" at positions 2-3.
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
    // Parsing and writing are checked both ways, so each code must read as its enum value and be
    // written back as the same digit. In the second case, rule 0 reads as PrimeraCoincidencia,
    // direction 1 as Inversa and type 4 as SinVoc.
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

// `before` is null for a model with no primary search.
struct StepCase
{
    const char* name;
    const char* before; // the primary term searched before the step, if any
    bool primary;
    bool allowed;
};

// Lets gtest print the case name in test output instead of the struct's bytes.
void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes MatricesFileTest as its base for the fresh model, with the parameter added through
// WithParamInterface.
class ReplayStepTest : public MatricesFileTest, public ::testing::WithParamInterface<StepCase>
{};

// The program disables the secondary search until a primary search has found something.
TEST_P(ReplayStepTest, ASecondarySearchNeedsPrimaryHits)
{
    const StepCase& c = GetParam();
    if (c.before) {
        model.setDistanceIndex(distanceIndex(30));
        model.setTypedTerm(c.before);
        model.runPrimary(false, nullptr);
    }
    const ReplayStep step{4, c.primary, parseSearchRecord(c.primary ? kPrimary : secondaryRecord("abd"))};
    // Unlike checkMatricesFile, this check reads the model's state, so whether an earlier primary
    // found hits decides a secondary step.
    const MatricesFileCheck check = checkReplayStep(model, step);
    EXPECT_EQ(check.valid, c.allowed);
    if (!c.allowed) {
        EXPECT_TRUE(check.message().starts_with("L\xEDnea 4: ")) << check.message();
    }
}

// A primary step is allowed even after a primary without hits. A secondary step needs an earlier
// primary with hits, which "ABC" gives on this strand and "ZZZ" does not.
INSTANTIATE_TEST_SUITE_P(Table, ReplayStepTest,
                         ::testing::Values(StepCase{"PrimaryOnAFreshModel", nullptr, true, true},
                                           StepCase{"SecondaryOnAFreshModel", nullptr, false, false},
                                           StepCase{"SecondaryAfterHits", "ABC", false, true},
                                           StepCase{"SecondaryAfterNoHit", "ZZZ", false, false},
                                           StepCase{"PrimaryAfterNoHit", "ZZZ", true, true}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Former bug: the secondary records after a primary search without hits were replayed as if it had found some.
TEST_F(MatricesFileTest, TheReplayStopsWhereTheProgramWouldNotGoOn)
{
    const std::vector<std::string> lines = {withField(25, "zzz", withField(5, "ZZZ")), "", secondaryRecord("abd"),
                                            secondaryRecord("cab")};
    // The line-by-line check passes, because it cannot know that the primary will find nothing.
    ASSERT_TRUE(checkMatricesFile(lines).valid);
    const ReplayReport report = replay(model, lines);
    EXPECT_EQ(report.searches, 1);
    EXPECT_FALSE(report.stop.valid);
    EXPECT_EQ(report.stop.lineNumber, 3);
    EXPECT_FALSE(model.slot(2).count.has_value());
    EXPECT_TRUE(model.searchRecords().empty());

    SearchModel fresh = freshModel();
    const ReplayReport secondaryOnly = replay(fresh, {"", secondaryRecord("abd")});
    EXPECT_EQ(secondaryOnly.searches, 0);
    EXPECT_EQ(secondaryOnly.stop.lineNumber, 2);
}

TEST(MatricesFileCheck, AcceptsRecordsOfFiftyThreeCharacters)
{
    // A 53-character record, one short of kPrimary, passes, and so does a blank line between
    // records.
    EXPECT_TRUE(checkMatricesFile({kPrimary.substr(0, 53), "", kPrimary}).valid);
}

} // namespace zelvor
