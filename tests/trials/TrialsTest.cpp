// Where a strand's ledger lives and what happens to a damaged one, what makes two entries the same trial, the
// families and their adjusted values, and the histogram of control values.

#include "platform/Process.h"
#include "platform/Sha256.h"
#include "stats/RunStatistics.h"
#include "tests/support/SearchedModel.h"
#include "trials/ControlTrial.h"
#include "trials/LedgerFiles.h"
#include "trials/SearchTrials.h"
#include "trials/TrialEntries.h"
#include "trials/TrialFamily.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

// Exercises the trial ledger from outside: appendTrial writes entries into a strand's .jsonl file
// inside a folder it creates, readLedger verifies one file's chain, and placeForTrials and
// readLedgerHistory look across the strand's numbered files once one is damaged. trialKey decides
// when two entries are the same trial, trialFamily gathers a family's members with their adjusted
// values, and the experiment builders fill entries for word pairs and lists. Each ledger test gets
// an empty folder from the StrandLedger fixture, and most entries come from entry(), which varies
// only p and session, so every file name follows from kDigest.
const std::string kDigest = sha256Hex("abcabcabca");

// Reads the whole file as raw bytes, so line ends and a torn tail come back exactly as written; a
// file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every field but p and session is fixed, so two calls with the same arguments give entries that
// agree in everything trialKey and the same-run check look at; the default session stands for the
// run the tests treat as their own.
LedgerEntry entry(double p, const char* session = "aaaaaaaaaaaaaaaa")
{
    LedgerEntry made;
    made.time = "2024-06-11T09:30:05Z";
    made.session = session;
    made.strandSha256 = kDigest;
    made.terms = {"abc"};
    made.statistic = "X";
    made.value = 4;
    made.p = p;
    return made;
}

// A folder of its own for each test, removed afterwards.
class StrandLedger : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id plus test name keeps concurrent runs and tests out of each other's folders;
        // the folder is only removed here, never created, so appendTrial has to make it.
        m_folder = fs::temp_directory_path() / ("zelvor-trials-" + std::to_string(currentProcessId()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Expected path of the strand's ledger: an empty suffix for the first file, "-2", "-3" and so
    // on for each file started after a damaged one.
    fs::path file(const std::string& suffix = "") const { return m_folder / (kDigest + suffix + ".jsonl"); }

    // Changes the value of the middle line of a three-line ledger: the line after it no longer chains.
    void editMiddleLine(const fs::path& ledger) const
    {
        std::string bytes = readBytes(ledger);
        // Every entry from entry() carries value 4, so the first "value":4 after the first newline
        // lies in the second line; this needs the entries to be written with no space after the
        // colon.
        const size_t second = bytes.find('\n') + 1;
        const size_t value = bytes.find("\"value\":4", second);
        // Nine is the length of "value" in quotes plus ":4", and the replacement has the same
        // length, so the file keeps its size and only the chain link breaks.
        bytes.replace(value, 9, "\"value\":5");
        // Opening without append truncates the ledger and writes it back whole, edit included.
        std::ofstream(ledger, std::ios::binary) << bytes;
    }

    fs::path m_folder;
};

TEST_F(StrandLedger, TrialsGoToTheStrandsFileInAFolderMadeForThem)
{
    // The first append creates both the folder and the file named after the digest.
    const TrialAppend appended = appendTrial(m_folder, kDigest, entry(0.5));
    ASSERT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
    EXPECT_EQ(appended.file, file());
    EXPECT_TRUE(appended.damaged.empty());
    ASSERT_EQ(appendTrial(m_folder, kDigest, entry(0.25)).status, LedgerStatus::Ok);
    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    // Entries come back in file order, so index 1 is the second append, with p 0.25.
    ASSERT_EQ(check.entries.size(), 2u);
    EXPECT_EQ(check.entries[1].p, 0.25);
    EXPECT_EQ(check.entries[1].session, "aaaaaaaaaaaaaaaa");
}

// The damaged file keeps every byte; the trial starts the next file, and later trials follow it there.
TEST_F(StrandLedger, AnEditedLedgerIsLeftAloneAndTheTrialsGoOnBesideIt)
{
    // Three trials in one file give a first, a middle and a last line for editMiddleLine.
    for (double p : {0.5, 0.25, 0.125})
        ASSERT_EQ(appendTrial(m_folder, kDigest, entry(p)).status, LedgerStatus::Ok);
    editMiddleLine(file());
    // Snapshot of the damaged bytes, compared after the next append to show that file was not
    // touched.
    const std::string damaged = readBytes(file());

    const TrialAppend appended = appendTrial(m_folder, kDigest, entry(0.0625));
    ASSERT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
    // The damaged first file makes the next trial open the "-2" file instead of writing into it.
    EXPECT_EQ(appended.file, file("-2"));
    ASSERT_EQ(appended.damaged.size(), 1u);
    EXPECT_EQ(appended.damaged[0].file, file());
    EXPECT_EQ(appended.damaged[0].check.status, LedgerStatus::BrokenChain);
    EXPECT_EQ(appended.damaged[0].check.badLine, 3);
    EXPECT_EQ(readBytes(file()), damaged);

    const TrialAppend next = appendTrial(m_folder, kDigest, entry(0.03125));
    EXPECT_EQ(next.file, file("-2"));
    // Once the trials have moved to "-2", the old damage is no longer listed on later appends.
    EXPECT_TRUE(next.damaged.empty()) << "the damage was reported again";
    // Only the two trials appended after the damage, 0.0625 and 0.03125, are in "-2".
    EXPECT_EQ(readLedger(file("-2")).entries.size(), 2u);

    // The history keeps what verifies of the damaged file: the two lines before the one that breaks the chain.
    const LedgerHistory history = readLedgerHistory(m_folder, kDigest);
    EXPECT_EQ(history.current, file("-2"));
    ASSERT_EQ(history.damaged.size(), 1u);
    std::vector<double> ps;
    for (const LedgerEntry& read : history.entries)
        ps.push_back(read.p);
    EXPECT_EQ(ps, (std::vector<double>{0.5, 0.25, 0.0625, 0.03125}));
}

TEST_F(StrandLedger, ANewerDamagedFileMovesTheTrialsOnAgain)
{
    ASSERT_EQ(appendTrial(m_folder, kDigest, entry(0.5)).status, LedgerStatus::Ok);
    // A line that is not an entry damages the first file, so the next trial starts "-2".
    std::ofstream(file(), std::ios::app | std::ios::binary) << "not a trial\n";
    ASSERT_EQ(appendTrial(m_folder, kDigest, entry(0.25)).file, file("-2"));
    for (double p : {0.125, 0.0625})
        ASSERT_EQ(appendTrial(m_folder, kDigest, entry(p)).status, LedgerStatus::Ok);
    // "-2" now holds 0.25, 0.125 and 0.0625; editing its middle line breaks it in turn.
    editMiddleLine(file("-2"));

    // Asked without appending, the place is "-3" and only "-2", the newly damaged file, is listed,
    // while the history below counts both damaged files.
    const LedgerPlace place = placeForTrials(m_folder, kDigest);
    EXPECT_EQ(place.file, file("-3"));
    ASSERT_EQ(place.damaged.size(), 1u);
    EXPECT_EQ(place.damaged[0].file, file("-2"));
    const LedgerHistory history = readLedgerHistory(m_folder, kDigest);
    EXPECT_EQ(history.current, file("-3"));
    EXPECT_EQ(history.damaged.size(), 2u);
}

// A trial shown again in the same run (a window reopened, another window showing the same matrix) is not a new
// test; in another run it is.
TEST_F(StrandLedger, ATrialTheFileHoldsForTheSameRunIsNotAppendedAgain)
{
    // appended tells whether a line was written, apart from status.
    EXPECT_TRUE(appendTrial(m_folder, kDigest, entry(0.5)).appended);
    LedgerEntry again = entry(0.5);
    again.time = "2024-06-11T10:00:00Z";
    // Same trial and same session at a later time: status stays Ok but nothing is written.
    const TrialAppend repeated = appendTrial(m_folder, kDigest, again);
    EXPECT_EQ(repeated.status, LedgerStatus::Ok);
    EXPECT_FALSE(repeated.appended);
    // The key matches across sessions (see the next test), so the same-run refusal cannot rest on
    // trialKey alone: a different session writes a second line.
    EXPECT_TRUE(appendTrial(m_folder, kDigest, entry(0.5, "bbbbbbbbbbbbbbbb")).appended);
    EXPECT_EQ(readLedger(file()).entries.size(), 2u);
}

TEST_F(StrandLedger, AFolderThatCannotBeMadeWritesNothing)
{
    // A plain file at the folder's path makes the folder impossible to create, so the append must
    // fail with CannotWrite.
    std::ofstream(m_folder.string()) << "a file where the folder should be";
    const TrialAppend appended = appendTrial(m_folder, kDigest, entry(0.5));
    EXPECT_EQ(appended.status, LedgerStatus::CannotWrite);
    // The path is a file here; it is removed before TearDown runs.
    fs::remove(m_folder);
}

// An append cut short in the strand's file is mended in place: the torn bytes moved beside it, the trial appended to
// the same file, the repair said; the history and the families count only the trials.
TEST_F(StrandLedger, ATornLastLineIsMovedOutAndTheTrialsStayInTheirFile)
{
    for (double p : {0.5, 0.25})
        ASSERT_EQ(appendTrial(m_folder, kDigest, entry(p)).status, LedgerStatus::Ok);
    const std::string whole = readBytes(file());
    // Each line holds a 64-character digest, so its first 40 bytes, with no newline, are a line
    // cut short.
    std::ofstream(file(), std::ios::app | std::ios::binary) << whole.substr(0, 40);

    const TrialAppend appended = appendTrial(m_folder, kDigest, entry(0.125));
    ASSERT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
    EXPECT_TRUE(appended.appended);
    EXPECT_EQ(appended.file, file());
    EXPECT_TRUE(appended.damaged.empty());
    ASSERT_TRUE(appended.repaired);
    // movedBytes counts exactly the torn tail, and movedTo is relative to the folder, hence the
    // join below.
    EXPECT_EQ(appended.repaired->movedBytes, 40);
    EXPECT_EQ(readBytes(m_folder / appended.repaired->movedTo), whole.substr(0, 40));

    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    // Two trials, the repair record at index 2, then the 0.125 trial: the repair is written before
    // the trial that caused it.
    ASSERT_EQ(check.entries.size(), 4u);
    EXPECT_EQ(check.entries[2].kind, TrialKind::Reparacion);
    const LedgerHistory history = readLedgerHistory(m_folder, kDigest);
    EXPECT_EQ(history.current, file());
    EXPECT_TRUE(history.damaged.empty());
    // Of the four entries, the history drops the repair record, leaving the three trials.
    EXPECT_EQ(history.entries.size(), 3u);
    for (const LedgerEntry& read : history.entries)
        EXPECT_TRUE(isTrial(read));
}

TEST(TrialKey, TheSameTrialShownAtAnotherTimeOrRunIsTheSame)
{
    // Session, time and the chain link prev all differ from entry(0.5), yet the key is the same.
    LedgerEntry later = entry(0.5, "bbbbbbbbbbbbbbbb");
    later.time = "2025-01-01T00:00:00Z";
    later.prev = std::string(64, '1');
    EXPECT_EQ(trialKey(later), trialKey(entry(0.5)));

    LedgerEntry otherSkip = entry(0.5);
    otherSkip.minSkip = 1;
    LedgerEntry otherMatrix = entry(0.5);
    otherMatrix.matrix = 3;
    LedgerEntry otherSeed = entry(0.5);
    otherSeed.seed = 7;
    // p, minSkip, matrix and seed each change the key on their own.
    for (const LedgerEntry& other : {entry(0.25), otherSkip, otherMatrix, otherSeed})
        EXPECT_NE(trialKey(other), trialKey(entry(0.5)));
}

// --- Families -----------------------------------------------------------------------------------------------------

TEST(TrialFamily, ASessionsFamilyHoldsOnlyItsOwnTrials)
{
    // Holm over (0.01, 0.04, 0.03, 0.005) is (0.03, 0.06, 0.06, 0.02); the other run's trial stays out of it.
    const std::vector<LedgerEntry> entries = {entry(0.01), entry(0.9, "bbbbbbbbbbbbbbbb"), entry(0.04), entry(0.03),
                                              entry(0.005)};
    // members are indexes into entries; index 1 belongs to the other session and is left out.
    const TrialFamily mine = trialFamily(entries, std::string("aaaaaaaaaaaaaaaa"));
    EXPECT_EQ(mine.members, (std::vector<size_t>{0, 2, 3, 4}));
    const std::vector<double> holm = {0.03, 0.06, 0.06, 0.02};
    // Benjamini-Hochberg over the sorted 0.005, 0.01, 0.03, 0.04 with m = 4 gives 0.02, 0.02,
    // 0.04, 0.04, mapped back to the input order; adjusted arrays follow the order of members.
    const std::vector<double> bh = {0.02, 0.04, 0.04, 0.02};
    for (size_t i = 0; i < holm.size(); ++i) {
        EXPECT_NEAR(mine.holm[i], holm[i], 1e-12);
        EXPECT_NEAR(mine.benjaminiHochberg[i], bh[i], 1e-12);
    }
    // With no session every entry, the other run's included, is a member.
    EXPECT_EQ(trialFamily(entries, std::nullopt).members.size(), 5u);
}

TEST(TrialFamily, ARepairEntryIsNoMember)
{
    LedgerEntry repair;
    repair.kind = TrialKind::Reparacion;
    repair.session = "aaaaaaaaaaaaaaaa";
    repair.repair = LedgerRepair{"x.jsonl.cortado-1", 5, kDigest};
    const std::vector<LedgerEntry> entries = {entry(0.01), repair, entry(0.04)};
    // The repair record at index 1 is skipped with or without a session, so the family has m = 2.
    EXPECT_EQ(trialFamily(entries, std::nullopt).members, (std::vector<size_t>{0, 2}));
    const TrialFamily mine = trialFamily(entries, std::string("aaaaaaaaaaaaaaaa"));
    EXPECT_EQ(mine.members, (std::vector<size_t>{0, 2}));
    // Bonferroni for the second member, entry index 2: 0.04 × 2 = 0.08.
    EXPECT_NEAR(mine.bonferroni[1], 0.08, 1e-12);
}

TEST(TrialFamily, AMatrixIsJudgedByItsChargedValue)
{
    LedgerEntry matrix = entry(0.001);
    matrix.kind = TrialKind::Matriz;
    matrix.pCharged = 0.4;
    LedgerEntry unknown = entry(std::numeric_limits<double>::quiet_NaN()); // written as null
    // A matrix is judged by pCharged, 0.4, not by its p of 0.001; an undefined p is judged as 1.0.
    EXPECT_EQ(judgedP(matrix), 0.4);
    EXPECT_EQ(judgedP(unknown), 1.0);
}

TEST(TrialFamily, ControlRunsTooShortForTheFamilyAreNamed)
{
    // With m = 3, R + 1 must reach 60.
    LedgerEntry shortRun = entry(0.01);
    shortRun.kind = TrialKind::Control;
    shortRun.controlRuns = 58;
    // The third, ordinary entry makes m = 3: 58 + 1 = 59 falls short of 60, 59 + 1 = 60 reaches
    // it, so only index 0 is named.
    LedgerEntry longRun = shortRun;
    longRun.controlRuns = 59;
    const std::vector<LedgerEntry> entries = {shortRun, longRun, entry(0.5)};
    EXPECT_EQ(trialFamily(entries, std::nullopt).tooFewRuns, (std::vector<size_t>{0}));
}

// --- Word-pair experiments ---------------------------------------------------------------------------------------

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

TEST(ExperimentEntry, APairRecordsItsWordsAndCorrectedDistance)
{
    // The braced first argument gives the strand digest, the dFormula and the maxDistance, in that
    // order; the corrected distance becomes both value and p.
    const LedgerEntry pair = pairExperimentEntry({kDigest, "impresa", 15612}, "CDQYHW", "MTNYH", 0.016);
    EXPECT_EQ(pair.kind, TrialKind::Experimento);
    EXPECT_EQ(pair.strandSha256, kDigest);
    EXPECT_EQ(pair.terms, (std::vector<std::string>{"CDQYHW", "MTNYH"}));
    EXPECT_EQ(pair.statistic, "c");
    EXPECT_EQ(pair.value, 0.016);
    EXPECT_EQ(pair.p, 0.016);
    EXPECT_EQ(pair.maxDistance, 15612);
    EXPECT_EQ(pair.dFormula, "impresa");
    EXPECT_FALSE(pair.listSha256 || pair.permutations || pair.seed);
    // An undefined corrected distance passes through as an undefined p.
    EXPECT_TRUE(std::isnan(pairExperimentEntry({kDigest, "original", 1}, "ABCDE", "FGHIJ", kNone).p));
}

// One row of the table: the four statistics P1..P4, the relative ranks when permutations ran, and
// the expected value (the least statistic) and charged p.
struct ListCase
{
    const char* name;
    ExperimentFour statistics;
    std::optional<ExperimentFour> relativeRanks; // with a permutation test
    double value;
    double p;
};

class ListEntryTest : public ::testing::TestWithParam<ListCase>
{};

// The least of P1..P4 is charged for the four it was chosen from: by its rank among the permutations when they ran.
TEST_P(ListEntryTest, TheLeastOfTheFourIsChargedForThem)
{
    const ListCase& c = GetParam();
    std::optional<PermutationTrial> permutations;
    if (c.relativeRanks)
        permutations = PermutationTrial{999, 7, *c.relativeRanks};
    const LedgerEntry list =
        listExperimentEntry({kDigest, "impresa", 40}, sha256Hex("lista"), c.statistics, permutations);
    EXPECT_EQ(list.statistic, "P_min");
    EXPECT_TRUE(list.terms.empty());
    EXPECT_EQ(list.listSha256, sha256Hex("lista"));
    EXPECT_EQ(list.permutations, c.relativeRanks ? std::optional<long long>(999) : std::nullopt);
    EXPECT_EQ(list.seed, c.relativeRanks ? std::optional<uint64_t>(7) : std::nullopt);
    // NaN never equals itself, so undefined expectations are checked with isnan.
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(list.value));
    else
        EXPECT_DOUBLE_EQ(list.value, c.value);
    if (std::isnan(c.p))
        EXPECT_TRUE(std::isnan(list.p));
    else
        EXPECT_DOUBLE_EQ(list.p, c.p);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListEntryTest,
    ::testing::Values(
        ListCase{"NoPermutations", {0.3, 0.01, 0.5, kNone}, std::nullopt, 0.01, 0.04},
        ListCase{"AtMostOne", {0.3, 0.4, 0.5, 0.6}, std::nullopt, 0.3, 1.0},
        ListCase{"ByRank", {1e-6, 0.01, 0.5, 0.2}, ExperimentFour{0.002, 0.001, 0.5, 0.3}, 1e-6, 0.004},
        ListCase{
            "UndefinedRanksSkipped", {0.2, kNone, kNone, kNone}, ExperimentFour{0.1, kNone, kNone, kNone}, 0.2, 0.4},
        ListCase{"NoneDefined", {kNone, kNone, kNone, kNone}, std::nullopt, kNone, kNone}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvor
