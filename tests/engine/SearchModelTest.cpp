/*
 * Drives SearchModel the way the interface does. setStrandText, a distance and a typed term come
 * first, then runPrimary fills slot 1 with hits, matrices and records. Each runSecondary call
 * narrows the current matrices into the next slot, and takeBack returns to an earlier slot. Checks
 * read the model both directly and through the text builders (hitListLines, historyLines,
 * locationLines, searchRecordLines), so layout and state are verified together. Further tests
 * cover date entry, term-type transforms, odd bytes in the strand, and the status codes of corpus
 * loading up to a corpus of the largest accepted size.
 */
#include "engine/SearchModel.h"
#include "engine/Formats.h"
#include "engine/Matrix.h"
#include "engine/ResultTexts.h"
#include "platform/Process.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
namespace zelvor {

namespace {

// A model over a random corpus-like strand of a few letters, so that short terms are found often.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override { model.setStrandText(fixtures::randomStrand(200, 7, "abcdefgh")); }

    // distanceIndex maps the plain distance to the model's index; notJoined picks the strand mode
    // that later shows in counts and in the search record.
    RunReport primary(const std::string& term, int distance = 30, bool notJoined = false)
    {
        model.setDistanceIndex(distanceIndex(distance));
        model.setTypedTerm(term);
        return model.runPrimary(notJoined, nullptr);
    }

    // A secondary search runs inside the matrices left by the previous search, under the given
    // rule; MasCorta matches the rule the model reports after a primary search.
    RunReport secondary(const std::string& term, SecondaryRule rule = SecondaryRule::MasCorta)
    {
        model.setRule(rule);
        model.setTypedTerm(term);
        return model.runSecondary(nullptr);
    }

    SearchModel model;
};

} // namespace

TEST_F(ModelTest, APrimarySearchFillsItsListsLineForLine)
{
    const RunReport report = primary("ABC");
    // More than one hit is required so that the list comparisons and the hits - 1 index below mean
    // something.
    ASSERT_GT(report.found, 1);
    const int hits = report.found;
    EXPECT_EQ(static_cast<int>(model.hitList().size()), hits);
    EXPECT_TRUE(model.hitListShowsHits());
    EXPECT_EQ(static_cast<int>(model.termList(1).size()), hits);
    EXPECT_EQ(static_cast<int>(model.matrices().size()), hits);
    EXPECT_EQ(model.savedMatrices(1), model.matrices());
    // Each hit yields four location lines.
    EXPECT_EQ(static_cast<int>(locationLines(model).size()), hits * 4);
    // The last hit line and the last term-list line share their first 17 characters, the Dir./Inv.
    // and Mtz fields.
    EXPECT_EQ(hitListLines(model)[hits - 1].substr(0, 17), termListLines(model, 1)[hits - 1].substr(0, 17));
    // A matrix is 25 rows of 56 characters, 1400 in all.
    EXPECT_EQ(model.matrixText(0).size(), 1400u);
    EXPECT_EQ(model.counts().hits, hits);
    EXPECT_EQ(model.counts().direct + model.counts().reverse, hits);
    for (int i = 0; i < hits; ++i) {
        const Hit& hit = model.primaryHits()[static_cast<size_t>(i)];
        // Term records are numbered from 1 in hit order and copy the hit's pass, start and skip.
        EXPECT_EQ(model.termList(1)[static_cast<size_t>(i)], (TermRecord{i + 1, hit.reverse, hit.start, hit.skip}));
    }
}

// Hits taken while the search runs, batch by batch, leave the model as the closing step alone would.
TEST_F(ModelTest, HitsTakenDuringASearchLeaveTheSameResults)
{
    // Does by hand what runPrimary and runSecondary do: open a job, run it, hand part of the hits
    // to the model early, then close with the full result, which must not count those early hits
    // twice.
    const auto takenInBatches = [](SearchModel& model, bool primary) {
        if (primary) {
            const std::optional<PrimaryJob> job = model.openPrimary(false);
            const PrimaryResult result = job->run(nullptr);
            // Primary hits go in batches of seven that cover only the first half; closePrimary
            // supplies the rest.
            for (size_t at = 0; at < result.hits.size() / 2; at += 7)
                model.takePrimaryHits(
                    {result.hits.begin() + static_cast<long>(at),
                     result.hits.begin() + static_cast<long>(std::min(at + 7, result.hits.size() / 2))});
            model.closePrimary(*job, result);
        } else {
            const std::optional<SecondaryJob> job = model.openSecondary();
            const SecondaryResult result = job->run(nullptr);
            model.takeSecondaryHits(
                {result.hits.begin(), result.hits.begin() + static_cast<long>(result.hits.size() / 2)});
            model.closeSecondary(*job, result);
        }
    };
    // Copied before either search, so both models start from the same strand.
    SearchModel whole = model;
    primary("ABC");
    secondary("DEFGH");
    whole.setDistanceIndex(distanceIndex(30));
    whole.setTypedTerm("ABC");
    takenInBatches(whole, true);
    whole.setRule(SecondaryRule::MasCorta);
    whole.setTypedTerm("DEFGH");
    takenInBatches(whole, false);
    EXPECT_EQ(whole.termList(1), model.termList(1));
    EXPECT_EQ(whole.termList(2), model.termList(2));
    EXPECT_EQ(whole.matrices(), model.matrices());
    EXPECT_EQ(whole.counts(), model.counts());
    EXPECT_EQ(hitListLines(whole), hitListLines(model));
    EXPECT_EQ(whole.searchRecords(), model.searchRecords());
}

TEST_F(ModelTest, APrimarySearchFillsSlotOneHistoryAndRecord)
{
    const int hits = primary("ABC").found;
    const TermSlot& slot = model.slot(1);
    // Slot 1's legend has one space before the code; later slots use two.
    EXPECT_EQ(slotLegend(slot, 1), "ABC (c-nr)");
    EXPECT_EQ(slot.form, "abc");
    EXPECT_EQ(slot.count, hits);
    EXPECT_EQ(slot.savedDirect, model.counts().direct);
    EXPECT_EQ(historyLines(model),
              std::vector<std::string>{"....c-nr ABC................... Coincidencias.. " + std::to_string(hits)});
    EXPECT_EQ(model.counts().historyCount, 1);
    EXPECT_EQ(searchRecordLines(model),
              std::vector<std::string>{"01SIABC                 abc                 000010220N"});
    // letters is the length of the primary form, three here.
    EXPECT_EQ(model.counts().letters, 3);
    EXPECT_EQ(model.rule(), SecondaryRule::MasCorta);
}

TEST_F(ModelTest, APrimarySearchLeavesTheEntryEmptyAndReadyForASecondaryTerm)
{
    primary("ABC");
    // After a primary search the entry is cleared, so all 20 characters are free again and the
    // primary search is off until something is typed.
    EXPECT_EQ(model.typedTerm(), "");
    EXPECT_EQ(model.formDisplay(), "");
    EXPECT_EQ(model.availableCharacters(), 20);
    EXPECT_FALSE(model.primaryEnabled());
    model.setTypedTerm("DEFGH");
    EXPECT_TRUE(model.primaryEnabled());
    EXPECT_TRUE(model.secondaryEnabled());
    model.setTypedTerm("ABC");
    // A term already used for slot 1 is flagged as repeated.
    EXPECT_TRUE(model.formRepeated());
}

TEST_F(ModelTest, APrimarySearchWithoutHitsShowsItsSettings)
{
    model.setStrandText("0101xyzxyz");
    const RunReport report = primary("CASA", 10000);
    EXPECT_EQ(report.found, 0);
    // With no hits the summary still lists the term and the settings, but no letter count and no
    // search record are kept, and a secondary search has nothing to narrow.
    EXPECT_EQ(summaryText(model.counts().summary), "CASA / Primera Coincidencia / 10000 / Completa / Normal");
    EXPECT_EQ(model.counts().letters, 0);
    EXPECT_TRUE(model.searchRecords().empty());
    model.setTypedTerm("ABC");
    EXPECT_FALSE(model.secondaryEnabled());
}

TEST_F(ModelTest, AShortSearchFormIsRejectedWithoutChangingAnything)
{
    primary("ABC");
    const std::vector<TermRecord> before = model.hitList();
    model.setTermType(TermType::SinVoc);
    // Without vowels CASA keeps two letters, which both runs refuse, and the hit list stays as it
    // was.
    model.setTypedTerm("CASA"); // "cs"
    EXPECT_FALSE(model.primaryEnabled());
    EXPECT_TRUE(model.runPrimary(false, nullptr).rejected);
    EXPECT_TRUE(model.runSecondary(nullptr).rejected);
    EXPECT_EQ(model.hitList(), before);
}

TEST_F(ModelTest, TheStrandModeIsShownRecordedAndReset)
{
    primary("ABC", 30, true);
    EXPECT_EQ(model.counts().strandMode, StrandMode::NotJoined);
    EXPECT_TRUE(model.searchRecords().at(0).notJoined);
    // The strand mode is written at characters 2 and 3 of the record.
    EXPECT_EQ(searchRecordLines(model)[0].substr(2, 2), "NO");
    primary("ABC", 30, false);
    EXPECT_EQ(model.counts().strandMode, StrandMode::Joined);
}

TEST_F(ModelTest, ASecondarySearchNarrowsTheMatricesAndTakesSlotTwo)
{
    const int hits = primary("ABC").found;
    const RunReport report = secondary("DEFGH");
    ASSERT_GT(report.found, 0);
    // The secondary must find fewer than the primary so the narrowing can be seen.
    ASSERT_LT(report.found, hits);
    EXPECT_EQ(static_cast<int>(model.matrices().size()), report.found);
    EXPECT_EQ(static_cast<int>(model.termList(2).size()), report.found);
    EXPECT_EQ(model.hitList(), model.termList(2));
    // The hit list now shows slot 2's term records rather than primary hits.
    EXPECT_FALSE(model.hitListShowsHits());
    EXPECT_EQ(model.savedMatrices(2), model.matrices());
    // Each matrix left after the secondary is one of those the primary saved.
    for (int matrix : model.matrices()) {
        const auto& all = model.savedMatrices(1);
        EXPECT_NE(std::find(all.begin(), all.end(), matrix), all.end());
    }
    const TermSlot& slot = model.slot(2);
    EXPECT_EQ(slotLegend(slot, 2), "DEFGH  (mc -c-nr)");
    EXPECT_EQ(slot.count, report.found);
    EXPECT_EQ(historyLines(model)[1],
              "mc -c-nr DEFGH" + std::string(17, '.') + " Coincidencias.. " + std::to_string(report.found));
    EXPECT_EQ(searchRecordLines(model)[1], "01SIDEFGH               defgh               000012720N");
    EXPECT_TRUE(model.takeBackEnabled(1));
    // Slot 1 is offered as a take-back target; slot 2, the latest, is not.
    EXPECT_FALSE(model.takeBackEnabled(2));
    // The distance goes back to its default after a secondary run.
    EXPECT_EQ(model.distanceIndex(), kDefaultDistanceIndex);
}

TEST_F(ModelTest, SecondaryRecordsCarryTheKeyOfTheirPrimaryHit)
{
    primary("ABC");
    secondary("DEFGH");
    secondary("ABCDE");
    ASSERT_GT(model.termList(3).size(), 0u);
    ASSERT_EQ(model.termList(3).size(), model.matrices().size());
    const auto& firstKeys = model.termList(2);
    for (size_t i = 0; i < model.termList(3).size(); ++i) {
        // Records of later slots keep the key of the primary hit they came from, so key - 1
        // indexes slot 1's term list and saved matrices.
        const int key = model.termList(3)[i].matrixKey;
        EXPECT_TRUE(std::any_of(firstKeys.begin(), firstKeys.end(),
                                [&](const TermRecord& record) { return record.matrixKey == key; }));
        // The primary record of that hit has the same key, and its matrix is the one kept.
        EXPECT_EQ(model.termList(1)[static_cast<size_t>(key - 1)].matrixKey, key);
        EXPECT_EQ(model.savedMatrices(1)[static_cast<size_t>(key - 1)], model.matrices()[i]);
        // matrixTextOf reaches a matrix by its primary index, matrixText by its place in the
        // current list; both give the same text.
        EXPECT_EQ(model.matrixTextOf(key - 1), model.matrixText(static_cast<int>(i)));
    }
}

TEST_F(ModelTest, ASecondarySearchThatFindsNothingLeavesTheListAndFreesItsSlot)
{
    primary("ABC");
    secondary("DEFGH");
    const MatrixList before = model.matrices();
    // A search with no hits keeps the matrices of the previous one, leaves slot 3 counting 0 and
    // writes no record, while the visible hit list is emptied.
    const RunReport report = secondary("XYZ");
    EXPECT_EQ(report.found, 0);
    EXPECT_EQ(model.matrices(), before);
    EXPECT_EQ(model.slot(3).count, 0);
    EXPECT_TRUE(model.hitList().empty());
    EXPECT_EQ(model.searchRecords().size(), 2u);
    EXPECT_TRUE(model.takeBackEnabled(2));
    // The freed slot 3 goes to the next search, which does find something.
    secondary("ABCDE");
    EXPECT_EQ(slotLegend(model.slot(3), 3), "ABCDE  (mc -c-nr)");
    EXPECT_EQ(model.searchRecords().size(), 3u);
}

TEST_F(ModelTest, TakeBackOneRestoresThePrimaryResults)
{
    primary("ABC");
    const SearchCounts primaryPanels = model.counts();
    secondary("DEFGH");
    secondary("ABCDE");
    secondary("CAB");
    model.takeBack(1);
    EXPECT_EQ(model.hitList(), model.termList(1));
    EXPECT_EQ(model.matrices(), model.savedMatrices(1));
    EXPECT_EQ(model.counts().direct, primaryPanels.direct);
    EXPECT_EQ(model.counts().reverse, primaryPanels.reverse);
    EXPECT_EQ(model.counts().results, model.slot(1).count);
    EXPECT_EQ(model.searchRecords().size(), 1u);
    // The history gains a B-1 line carrying the legend of slot 2, the first slot removed.
    EXPECT_EQ(historyLines(model).back(), ".....B-1 DEFGH  (mc -c-nr)");
    // Every slot after the first is reset and its term list emptied.
    for (int k = 2; k <= kSlotCount; ++k) {
        EXPECT_EQ(model.slot(k), TermSlot{}) << "slot " << k;
        EXPECT_TRUE(model.termList(k).empty());
    }
    for (int j = 1; j <= 9; ++j)
        EXPECT_FALSE(model.takeBackEnabled(j));
    // The letter count comes back to the primary term's length.
    EXPECT_EQ(model.counts().letters, 3);
}

TEST_F(ModelTest, TakeBackOneKeepsThePrimaryCountsForLaterTakeBacks)
{
    primary("ABC");
    // savedDirect holds the primary's direct count so that a later take back can restore it.
    const std::optional<int> direct = model.slot(1).savedDirect;
    ASSERT_TRUE(direct.has_value());
    secondary("DEFGH");
    model.takeBack(1);
    EXPECT_EQ(model.slot(1).savedDirect, direct);
    secondary("ABCDE");
    // A second take back to slot 1, after another secondary, still restores the same direct count.
    model.takeBack(1);
    EXPECT_EQ(model.counts().direct, *direct);
}

TEST_F(ModelTest, TakeBackThreeReturnsToTheSecondTerm)
{
    primary("ABC");
    secondary("DEFGH");
    secondary("ABCDE");
    const MatrixList afterSecond = model.matrices();
    const std::vector<TermRecord> secondList = model.termList(3);
    const TermSlot third = model.slot(3);
    secondary("CAB");
    // Taking back to 3 keeps the third slot and what it held, and clears everything from slot 4
    // on.
    model.takeBack(3);
    EXPECT_EQ(model.matrices(), afterSecond);
    EXPECT_EQ(model.hitList(), secondList);
    EXPECT_EQ(model.slot(3), third);
    EXPECT_EQ(model.slot(4), TermSlot{});
    EXPECT_EQ(model.counts().direct, third.savedDirect);
    EXPECT_EQ(model.searchRecords().size(), 3u);
    // Slot 3 is now the latest and is not a take-back target; slot 2 is.
    EXPECT_TRUE(model.takeBackEnabled(2));
    EXPECT_FALSE(model.takeBackEnabled(3));
}

TEST_F(ModelTest, TheNinthTermIsAlwaysSearchedInTheListLeftByTheEighth)
{
    model.setStrandText(fixtures::randomStrand(60, 11, "abc"));
    // A strand of three letters and a short distance give enough primary hits for each of eight
    // narrowing searches to find something.
    ASSERT_GT(primary("ABAB", 20).found, 100);
    const char* const terms[] = {"AAAAA", "BBBBB", "ABBAB", "BAABA", "AABBA", "BBAAB", "BABBA", "ABAAB"};
    for (const char* term : terms)
        ASSERT_GT(secondary(term, SecondaryRule::PrimeraCoincidencia).found, 0) << term;
    // Once the eight secondaries have filled slots 2 to 9, the model keeps the matrices of that
    // moment as its base list.
    ASSERT_EQ(model.baseState(), BaseListState::Kept);
    const MatrixList afterEighth = model.matrices();
    EXPECT_EQ(model.baseMatrices(), afterEighth);

    // Further secondaries all land in slot 10, each replacing the last, and each is searched in
    // the base list rather than in the matrices of the previous slot-10 search.
    secondary("CCCCC", SecondaryRule::PrimeraCoincidencia);
    EXPECT_EQ(slotLegend(model.slot(10), 10), "CCCCC  (pc -c-nr)");
    secondary("BBBBB", SecondaryRule::PrimeraCoincidencia);
    EXPECT_EQ(slotLegend(model.slot(10), 10), "BBBBB  (pc -c-nr)");
    EXPECT_EQ(model.termList(10).size(), model.matrices().size());
    EXPECT_EQ(model.baseMatrices(), afterEighth);

    // Taking back to 9 empties slot 10 and restores slot 9's list, while the base list stays kept.
    model.takeBack(9);
    EXPECT_EQ(model.baseState(), BaseListState::Kept);
    EXPECT_EQ(model.slot(10), TermSlot{});
    EXPECT_EQ(model.hitList(), model.termList(9));
    EXPECT_EQ(model.matrices(), model.savedMatrices(9));
}

TEST_F(ModelTest, ADateSearchUsesTheYearAsItsTerm)
{
    model.setStrandText(fixtures::randomStrand(200, 3, "0123"));
    // A digit strand lets the four-digit date be found as a term.
    ASSERT_GT(primary("123").found, 0);
    // Accepting a date clears the typed term and makes the date the search form.
    EXPECT_EQ(model.setDate("0123"), DateCheck::Accepted);
    EXPECT_EQ(model.typedTerm(), "");
    EXPECT_EQ(model.searchForm(), "0123");
    EXPECT_TRUE(model.secondaryEnabled());
    model.setRule(SecondaryRule::PrimeraCoincidencia);
    const RunReport report = model.runSecondary(nullptr);
    ASSERT_GT(report.found, 0);
    // The legend of a date search shows the date in place of a term.
    EXPECT_EQ(slotLegend(model.slot(2), 2), "0123  (pc -c-nr)");
    EXPECT_EQ(historyLines(model)[1],
              "pc -c-nr FECHA .0123 .......... Coincidencias.. " + std::to_string(report.found));
    EXPECT_EQ(model.searchRecords().at(1).date, "0123");
    // The date field of the record starts at character 44, after the two 20-character term fields.
    EXPECT_EQ(searchRecordLines(model)[1].substr(44, 4), "0123");
    // The date is cleared once it has been used.
    EXPECT_EQ(model.date(), "");
    model.takeBack(1);
    // The take-back history line carries slot 2's date legend.
    EXPECT_EQ(historyLines(model).back(), ".....B-1 0123  (pc -c-nr)");
}

struct DateCase
{
    const char* date;
    DateCheck check;
    const char* form;
    bool secondary;
};

class DateTest : public ::testing::TestWithParam<DateCase>
{};

TEST_P(DateTest, ChecksTheYear)
{
    SearchModel model;
    model.setTypedTerm("CASA");
    // In every case the typed term is cleared, whether or not the date is taken; only an accepted
    // date becomes the search form and enables a secondary search.
    EXPECT_EQ(model.setDate(GetParam().date), GetParam().check);
    EXPECT_EQ(model.typedTerm(), "");
    EXPECT_EQ(model.searchForm(), GetParam().form);
    EXPECT_EQ(model.secondaryEnabled(), GetParam().secondary);
}

INSTANTIATE_TEST_SUITE_P(Table, DateTest,
                         ::testing::Values(DateCase{"1948", DateCheck::Accepted, "1948", true},
                                           DateCase{"-123", DateCheck::OutOfRange, "", false},
                                           DateCase{"+123", DateCheck::Accepted, "+123", true},
                                           DateCase{" 123", DateCheck::OutOfRange, "", false},
                                           DateCase{"-000", DateCheck::OutOfRange, "", false},
                                           DateCase{"0000", DateCheck::OutOfRange, "", false},
                                           DateCase{"19a8", DateCheck::OutOfRange, "", false},
                                           DateCase{"194", DateCheck::Empty, "", false},
                                           DateCase{"", DateCheck::Empty, "", false}));

TEST(ModelTransformations, FollowTheTypeBox)
{
    SearchModel model;
    model.setTypedTerm("CASA");
    // The default type lowercases the term.
    EXPECT_EQ(model.formDisplay(), "casa");
    model.setTermType(TermType::AZ);
    // AZ replaces the letters one for one, so the form keeps four characters.
    EXPECT_EQ(model.formDisplay(), "xzhz");
    EXPECT_EQ(model.usedCharacters(), 4);
    model.setTermType(TermType::SinVoc);
    EXPECT_EQ(model.formDisplay(), "cs");
    EXPECT_FALSE(model.primaryEnabled());
    // Available characters count from the typed term, 20 minus its 4, not from the two-letter
    // form.
    EXPECT_EQ(model.availableCharacters(), 16);
}

TEST(ModelCorpus, ForeignBytesBreakNothing)
{
    SearchModel model;
    std::string strand = fixtures::randomStrand(100, 5, "abc");
    // Every 37th byte is replaced with one of six bytes, a NUL and control characters among them;
    // the literal holds six before its terminator, so i % 6 stays inside it.
    for (size_t i = 0; i < strand.size(); i += 37)
        strand[i] = "A\r\n\0\xE1\xFF"[i % 6];
    model.setStrandText(strand);
    model.setTypedTerm("ABC");
    // Not joined, so matrices near either end of the strand get filler.
    ASSERT_GT(model.runPrimary(true, nullptr).found, 0);
    model.setTypedTerm("CBA");
    model.runSecondary(nullptr);
    for (int i = 0; i < static_cast<int>(model.matrices().size()); ++i)
        EXPECT_EQ(model.matrixText(i).size(), 1400u);
}

TEST(ModelCorpus, AMissingCorpusIsCreatedEmpty)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelvor-model-test";
    std::filesystem::remove_all(folder);
    SearchModel model;
    // A missing folder is created with Datos/Biblia.Toh inside and leaves the model with an empty
    // strand; loading the same folder again reports Empty.
    EXPECT_EQ(model.loadCorpusFolder(folder), CorpusStatus::Created);
    EXPECT_TRUE(std::filesystem::exists(folder / "Datos" / "Biblia.Toh"));
    EXPECT_EQ(model.strand().length(), 0);
    EXPECT_EQ(model.loadCorpusFolder(folder), CorpusStatus::Empty);
    std::filesystem::remove_all(folder);
}

// A folder of its own for the corpus files of one test, removed afterwards.
class CorpusFileTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process id in the name keeps test processes that run in parallel apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelvor-corpus-" + std::to_string(currentProcessId()));
};

struct CorpusFileCase
{
    const char* name;
    std::uintmax_t size; // of a file of zeros; kFolder for a folder in its place
    CorpusStatus status;
};

// The largest uintmax_t marks the case that puts a directory where the file should be.
constexpr std::uintmax_t kFolder = UINTMAX_MAX;

void PrintTo(const CorpusFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class CorpusFileStatusTest : public CorpusFileTest, public ::testing::WithParamInterface<CorpusFileCase>
{};

// A refused file leaves the strand the model had.
TEST_P(CorpusFileStatusTest, SaysWhatTheFileGaveAndKeepsTheStrandOtherwise)
{
    const CorpusFileCase& c = GetParam();
    const std::filesystem::path file = folder / "Biblia.Toh";
    if (c.size == kFolder) {
        std::filesystem::create_directory(file);
    } else {
        std::ofstream(file, std::ios::binary).flush();
        // resize_file gives the file its length without writing data, so even the cases over the
        // bound need no written content.
        std::filesystem::resize_file(file, c.size); // sparse: nothing of it is written
    }
    SearchModel model;
    model.setStrandText("0101abc");
    EXPECT_EQ(model.loadCorpusFile(file), c.status);
    // Loaded and Empty replace the strand with the file's bytes; any refusal keeps the
    // seven-character 0101abc.
    EXPECT_EQ(model.strand().length(),
              c.status == CorpusStatus::Loaded || c.status == CorpusStatus::Empty ? static_cast<int>(c.size) : 7);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorpusFileStatusTest,
    ::testing::Values(CorpusFileCase{"Small", 100, CorpusStatus::Loaded},
                      CorpusFileCase{"Empty", 0, CorpusStatus::Empty},
                      // Former bug: a corpus over 2 GiB wrapped the strand's int length, and searches found nothing.
                      CorpusFileCase{"OneByteOverTheBound", kCorpusFileMaxBytes + 1, CorpusStatus::TooLarge},
                      CorpusFileCase{"FarOverTheBound", std::uintmax_t{3} << 30, CorpusStatus::TooLarge},
                      CorpusFileCase{"AFolder", kFolder, CorpusStatus::Unreadable}),
    [](const ::testing::TestParamInfo<CorpusFileCase>& info) { return std::string(info.param.name); });

TEST_F(CorpusFileTest, AMissingFileIsUnreadable)
{
    SearchModel model;
    EXPECT_EQ(model.loadCorpusFile(folder / "no-existe.toh"), CorpusStatus::Unreadable);
}

// A corpus of exactly the largest size: its length, the progress of both passes, the positions of hits that end on
// its last letter at the largest skip, their matrices and their locations stay in int range.
TEST_F(CorpusFileTest, ACorpusOfTheLargestSizeIsSearchedToItsLastLetter)
{
    // The hits are planted so that the farthest ends exactly on the last letter: a at far, b at
    // far + 24999, c at n from the abc written at n - 2; every other byte is zero.
    const int n = static_cast<int>(kCorpusFileMaxBytes);
    const int far = n - 2 * 24999;
    const std::filesystem::path file = folder / "Biblia.Toh";
    {
        std::ofstream out(file, std::ios::binary);
        out << "0101";
        // seekp takes a 0-based offset, hence the minus one for 1-based positions.
        out.seekp(far - 1) << 'a';
        out.seekp(far + 24999 - 1) << 'b';
        out.seekp(n - 3) << "abc";
    }
    SearchModel model;
    ASSERT_EQ(model.loadCorpusFile(file), CorpusStatus::Loaded);
    ASSERT_EQ(model.strand().length(), n);
    // A distance of 25000 admits 24999, the largest skip below it.
    model.setDistanceIndex(distanceIndex(25000));
    model.setTypedTerm("ABC");
    const std::optional<PrimaryJob> job = model.openPrimary(false);
    ASSERT_TRUE(job);
    SearchProgress progress;
    const PrimaryResult result = job->run(&progress);
    // Progress spans both passes, 2n, which must still fit in int.
    EXPECT_EQ(progress.maximum.load(), 2 * n);
    EXPECT_EQ(model.closePrimary(*job, result).found, 2);
    // The reverse pass finds nothing, since the only c is at n.
    EXPECT_EQ(model.primaryHits(), (std::vector<Hit>{{false, far, 24999}, {false, n - 2, 1}}));
    EXPECT_EQ(model.matrixText(0).size(), 1400u);
    // The first hit's a sits in the centre column of row rowsAbove(3), where the matrix puts the
    // term's first letter.
    EXPECT_EQ(model.matrixText(0)[kCentreColumn + 56 * rowsAbove(3)], 'a');
    for (const std::string& line : locationLines(model)) {
        // Only lines starting with Matriz are checked, and each must end with the same location
        // text.
        if (line.starts_with("Matriz")) {
            EXPECT_TRUE(line.ends_with("Deuteronomio .. 0101")) << line;
        }
    }
}

TEST(ModelCorpus, TheShippedCorpusFindsMoises)
{
    SearchModel model;
    // ZELVOR_CORPUS_FILE names the corpus file the build supplies.
    ASSERT_EQ(model.loadCorpusFile(ZELVOR_CORPUS_FILE), CorpusStatus::Loaded);
    model.setDistanceIndex(distanceIndex(10));
    model.setTypedTerm("MOISES");
    const RunReport report = model.runPrimary(false, nullptr);
    ASSERT_GT(report.found, 500);
    // The first hit line shows a direct hit in matrix 1.
    EXPECT_EQ(hitListLines(model)[0].substr(0, 22), "Dir.  Mtz..1     Ini..");
    EXPECT_EQ(locationLines(model)[0].substr(0, 25), "Matriz .. 1    Letra .. m");
    // The location text begins at character 28, after the 28-character Matriz and Letra prefix.
    EXPECT_EQ(locationLines(model)[0].substr(28, 16), "\xC9xodo ......... ");
}

} // namespace zelvor
