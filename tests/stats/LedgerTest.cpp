// The ledger of trials: SHA-256, lines written and read back at full precision, the chain that reveals edited,
// removed or inserted lines, and the refusal to append to a ledger that does not verify.

#include "stats/Ledger.h"
#include "platform/Sha256.h"
#include "tests/stats/LedgerSamples.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// Gives the ledger tests that need no parameter their own suite name over the per-test folder;
// DamagedLedger builds on it, so every damaged case also gets a fresh folder and the default file
// ensayos.jsonl.
class LedgerFiles : public LedgerFolder
{};

// Ends every line with a line feed, the last one included, so a good ledger's lines come back byte
// for byte; an empty vector gives an empty string. writeDamaged drops the final byte when a case
// wants the last line unterminated.
std::string joined(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + '\n';
    return bytes;
}

// Whether `time` has the ledger's shape, YYYY-MM-DDThh:mm:ssZ (digits where the pattern has letters).
bool isUtcTimestamp(const std::string& time)
{
    // A '0' in the pattern stands for any digit; every other character must match exactly. Only
    // the shape is checked: "2024-06-11T09:30:05Z" passes, "2024-06-11 09:30:05Z" fails at index
    // 10, and "9999-99-99T99:99:99Z" would pass too.
    const std::string pattern = "0000-00-00T00:00:00Z";
    if (time.size() != pattern.size())
        return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        if (pattern[i] == '0' ? !digit : time[i] != pattern[i])
            return false;
    }
    return true;
}

// Compares every field but prev, which the chain test checks against the digests of the raw lines.
// Doubles are compared with exact equality, so a reading that loses even the last digit of
// 0.30000000000000004 fails.
void expectSameEntry(const LedgerEntry& read, const LedgerEntry& written)
{
    EXPECT_EQ(read.time, written.time);
    EXPECT_EQ(read.strandSha256, written.strandSha256);
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.terms, written.terms);
    EXPECT_EQ(read.direction, written.direction);
    EXPECT_EQ(read.minSkip, written.minSkip);
    EXPECT_EQ(read.maxDistance, written.maxDistance);
    EXPECT_EQ(read.transformation, written.transformation);
    EXPECT_EQ(read.statistic, written.statistic);
    EXPECT_EQ(read.value, written.value); // exactly: full double precision
    EXPECT_EQ(read.p, written.p);
    EXPECT_EQ(read.pCharged, written.pCharged);
    EXPECT_EQ(read.hits, written.hits);
    EXPECT_EQ(read.control, written.control);
    EXPECT_EQ(read.controlRuns, written.controlRuns);
    EXPECT_EQ(read.session, written.session);
    EXPECT_EQ(read.matrix, written.matrix);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.dFormula, written.dFormula);
    EXPECT_EQ(read.listSha256, written.listSha256);
    EXPECT_EQ(read.permutations, written.permutations);
}

// --- SHA-256 ------------------------------------------------------------------------------------------------------

TEST(Sha256, KnownDigests)
{
    // FIPS 180-2 examples.
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The last input is 56 bytes, so its padding and length spill into a second 64-byte block.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// --- Writing and reading ------------------------------------------------------------------------------------------

TEST_F(LedgerFiles, EntriesComeBackAsWrittenWithTheirChain)
{
    // The first p is given with 17 significant digits, and the four entries cover the term,
    // matrix, control and experiment kinds with their optional fields.
    const std::vector<LedgerEntry> written = {termEntry("moises", 0.018988156876153809), matrixEntry(), controlEntry(),
                                              experimentEntry()};
    for (const LedgerEntry& entry : written)
        ASSERT_EQ(appendLedgerEntry(file(), entry).status, LedgerStatus::Ok);

    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    ASSERT_EQ(check.entries.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i)
        expectSameEntry(check.entries[i], written[i]);

    // Each entry's prev is the SHA-256 of the previous line's bytes without its line feed; the
    // first is 64 zeros, and lastDigest, the digest of the last line, is what the next append
    // would chain to.
    const std::vector<std::string> lines = linesOf(readBytes(file()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(check.entries[0].prev, std::string(64, '0'));
    EXPECT_EQ(check.entries[1].prev, sha256Hex(lines[0]));
    EXPECT_EQ(check.entries[2].prev, sha256Hex(lines[1]));
    EXPECT_EQ(check.entries[3].prev, sha256Hex(lines[2]));
    EXPECT_EQ(check.lastDigest, sha256Hex(lines[3]));
}

TEST_F(LedgerFiles, ALineIsPlainUtf8JsonWithItsFieldsInOrder)
{
    ASSERT_EQ(appendLedgerEntry(file(), matrixEntry()).status, LedgerStatus::Ok);
    const std::string bytes = readBytes(file());
    // ledgerLine with a prev of 64 zeros reproduces the first append exactly, so appending adds
    // only that line and one "\n".
    EXPECT_EQ(bytes, ledgerLine(matrixEntry(), std::string(64, '0')) + "\n");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    // The fields keep a fixed order, and the optional ones matrixEntry leaves unset are left out,
    // not written as null. The entry holds the Windows-1252 byte 0xF1, yet the line holds "año" in
    // UTF-8, and the first test reads it back as 0xF1.
    const std::string expected =
        R"({"time":"2024-06-11T09:30:05Z","strand_sha256":")" + sha256Hex("abcabcabca") +
        R"(","kind":"matriz","terms":["tora","dios","año"],"direction":"Inversa","d_min":2,"max_distance":25000,)"
        R"("transformation":"Sin Voc.","statistic":"score","value":0.30000000000000004,"p":1e-300,)"
        R"("p_charged":5e-297,"hits":5000,"prev":"0000000000000000000000000000000000000000000000000000000000000000"})"
        "\n";
    EXPECT_EQ(bytes, expected);
}

// The optional fields of one program run, of a matrix's number and of a control's seed sit beside the fields they
// belong to; lines without them (older ledgers) read as before.
TEST_F(LedgerFiles, TheOptionalFieldsStandBesideTheirKin)
{
    LedgerEntry entry = matrixEntry();
    entry.session = "00ff00ff00ff00ff";
    entry.matrix = 17;
    // The session follows time, the matrix number follows hits, and a control's seed follows
    // control_runs; all three come before prev.
    const std::string line = ledgerLine(entry, std::string(64, '0'));
    EXPECT_NE(line.find(R"("time":"2024-06-11T09:30:05Z","session":"00ff00ff00ff00ff","strand_sha256")"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(R"("hits":5000,"matrix":17,"prev")"), std::string::npos) << line;
    const std::string control = ledgerLine(controlEntry(), std::string(64, '0'));
    // The seed is written as an integer of all 20 digits, 2^64 - 1 - 58.
    EXPECT_NE(control.find(R"("control_runs":1000,"seed":18446744073709551557,"prev")"), std::string::npos) << control;
    const std::string experiment = ledgerLine(experimentEntry(), std::string(64, '0'));
    // An experiment with no terms still writes the key, as an empty array.
    EXPECT_NE(experiment.find(R"("kind":"experimento","terms":[],)"), std::string::npos) << experiment;
    EXPECT_NE(experiment.find(R"("seed":7,"d_formula":"impresa","list_sha256":")" +
                              sha256Hex("persona\tpapel\tpalabra\n") + R"(","permutations":1000000,"prev")"),
              std::string::npos)
        << experiment;

    ASSERT_EQ(appendLedgerEntry(file(), entry).status, LedgerStatus::Ok);
    ASSERT_EQ(appendLedgerEntry(file(), termEntry("dios", 0.5)).status, LedgerStatus::Ok);
    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    expectSameEntry(check.entries.at(0), entry);
    // The second entry is a plain term entry; its line lacks these keys, and they read back as
    // empty optionals.
    EXPECT_FALSE(check.entries.at(1).session);
    EXPECT_FALSE(check.entries.at(1).matrix);
    EXPECT_FALSE(check.entries.at(1).seed);
}

TEST_F(LedgerFiles, ANumberThatIsNotFiniteIsWrittenAsNull)
{
    LedgerEntry entry = termEntry("dios", 0.5);
    entry.value = std::numeric_limits<double>::infinity();
    ASSERT_EQ(appendLedgerEntry(file(), entry).status, LedgerStatus::Ok);
    // Infinity is written as JSON null, and null reads back as NaN, not as infinity, so non-finite
    // values do not round-trip unchanged.
    EXPECT_NE(readBytes(file()).find(R"("value":null)"), std::string::npos);
    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    EXPECT_TRUE(std::isnan(check.entries.at(0).value));
}

TEST_F(LedgerFiles, AnEntryWithoutTimeIsStampedNow)
{
    LedgerEntry entry = termEntry("dios", 0.5);
    // An empty time is stamped at the append; the ledger was empty, so entry 0 of the returned
    // check is the one just appended.
    entry.time.clear();
    const LedgerCheck check = appendLedgerEntry(file(), entry);
    ASSERT_EQ(check.status, LedgerStatus::Ok);
    EXPECT_TRUE(isUtcTimestamp(check.entries.at(0).time)) << check.entries.at(0).time;
}

// The clock of the ledger against the C library's.
TEST(LedgerClock, TheTimestampIsTheUtcTimeNow)
{
    // The C library's own calendar (std::gmtime, alone on this thread) as the reference.
    const auto format = [](std::time_t moment) {
        // 32 bytes hold the 20 characters of the stamp and its terminating NUL.
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&moment));
        return std::string(text);
    };
    // Read from the clock the ledger reads: std::time() may come from a coarser clock that lags it by a tick.
    const auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    // The two readings bracket the call, so a second boundary crossed during it still passes: the
    // stamp must equal one of them.
    const std::time_t before = now();
    const std::string stamp = utcTimestamp();
    const std::time_t after = now();
    EXPECT_TRUE(stamp == format(before) || stamp == format(after)) << stamp << " " << format(before);
}

TEST_F(LedgerFiles, AMissingLedgerIsEmpty)
{
    // A file that does not exist reads as Ok with no entries, and its lastDigest equals a first
    // line's prev, so the first append to a new file chains to zeros.
    const LedgerCheck check = readLedger(file());
    EXPECT_EQ(check.status, LedgerStatus::Ok);
    EXPECT_TRUE(check.entries.empty());
    EXPECT_EQ(check.lastDigest, std::string(64, '0'));
}

TEST_F(LedgerFiles, ALineEditedByACrLfEditorStillVerifies)
{
    ASSERT_EQ(appendLedgerEntry(file(), termEntry("dios", 0.5)).status, LedgerStatus::Ok);
    ASSERT_EQ(appendLedgerEntry(file(), controlEntry()).status, LedgerStatus::Ok);
    // Each line is rewritten to end in "\r\n". The digests were taken of lines without CR, so
    // verifying still means the reader drops a trailing CR before hashing.
    std::string crlf;
    for (const std::string& line : linesOf(readBytes(file())))
        crlf += line + "\r\n";
    writeBytes(file(), crlf);
    const LedgerCheck check = readLedger(file());
    EXPECT_EQ(check.status, LedgerStatus::Ok) << check.message;
    EXPECT_EQ(check.entries.size(), 2u);
}

TEST_F(LedgerFiles, AppendingWhereNothingCanBeWrittenFails)
{
    // The parent folder does not exist; the append creates no folders and reports CannotWrite.
    const LedgerCheck check = appendLedgerEntry(m_folder / "no-such-folder" / "ensayos.jsonl", termEntry("a", 1));
    EXPECT_EQ(check.status, LedgerStatus::CannotWrite);
}

// --- Damage -------------------------------------------------------------------------------------------------------

struct Damage
{
    // name names the test case; badLine is the 1-based number of the first line reported;
    // terminated false removes the final line feed.
    const char* name;
    std::function<void(std::vector<std::string>&)> apply; // to the lines of a good four-line ledger
    LedgerStatus status;
    int badLine;
    bool terminated = true;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage)
{
    return out << damage.name;
}

// Each case's `from` must occur in its line; if it does not, find gives npos and
// std::string::replace throws std::out_of_range, so the case fails instead of testing an undamaged
// ledger.
void replaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
}

const Damage kDamages[] = {
    // The edited line still parses; the line after it no longer chains to it.
    {"MiddleLineEdited", [](auto& lines) { replaceFirst(lines[1], "\"p\":", "\"p\":0.000"); },
     LedgerStatus::BrokenChain, 3},
    {"MiddleLineTermChanged", [](auto& lines) { replaceFirst(lines[2], "moises", "moisex"); },
     LedgerStatus::BrokenChain, 4},
    {"LineRemoved", [](auto& lines) { lines.erase(lines.begin() + 1); }, LedgerStatus::BrokenChain, 2},
    {"LinesSwapped", [](auto& lines) { std::swap(lines[1], lines[2]); }, LedgerStatus::BrokenChain, 2},
    {"LineRepeated", [](auto& lines) { lines.insert(lines.begin() + 2, lines[1]); }, LedgerStatus::BrokenChain, 3},
    {"FirstLineChainsToSomething",
     [](auto& lines) { replaceFirst(lines[0], std::string(64, '0'), "1" + std::string(63, '0')); },
     LedgerStatus::BrokenChain, 1},
    {"NotJson", [](auto& lines) { lines[1] = "this is not JSON"; }, LedgerStatus::BadLine, 2},
    {"EmptyLine", [](auto& lines) { lines.insert(lines.begin() + 3, ""); }, LedgerStatus::BadLine, 4},
    {"FieldMissing", [](auto& lines) { replaceFirst(lines[0], R"("kind":"termino",)", ""); }, LedgerStatus::BadLine, 1},
    {"UnknownDirection", [](auto& lines) { replaceFirst(lines[1], "Inversa", "Diagonal"); }, LedgerStatus::BadLine, 2},
    {"NumberAsText", [](auto& lines) { replaceFirst(lines[0], R"("d_min":2)", R"("d_min":"2")"); },
     LedgerStatus::BadLine, 1},
    {"NegativeSeed", [](auto& lines) { replaceFirst(lines[2], R"("seed":)", R"("seed":-)"); }, LedgerStatus::BadLine,
     3},
    {"SessionNotText", [](auto& lines) { replaceFirst(lines[2], R"("session":"9f86d081884c7d65")", R"("session":7)"); },
     LedgerStatus::BadLine, 3},
    // A line cut short but followed by others is no interrupted append (LedgerRepairTest.cpp has those).
    {"MiddleLineCutShort", [](auto& lines) { lines[1].resize(lines[1].size() / 2); }, LedgerStatus::BadLine, 2},
    // A whole JSON text after the last line feed is judged as a line, not taken for a torn one.
    {"LastLineNotAnEntryWithoutLineFeed", [](auto& lines) { lines[3] = R"({"kind":"termino"})"; },
     LedgerStatus::BadLine, 4, false},
    {"LastLineUnchainedWithoutLineFeed", [](auto& lines) { lines.erase(lines.begin() + 2); }, LedgerStatus::BrokenChain,
     3, false},
};

class DamagedLedger : public LedgerFiles, public testing::WithParamInterface<Damage>
{
protected:
    // Four good lines, damaged.
    void writeDamaged()
    {
        for (const LedgerEntry& entry : {termEntry("dios", 0.5), matrixEntry(), controlEntry(), termEntry("ley", 1)})
            ASSERT_EQ(appendLedgerEntry(file(), entry).status, LedgerStatus::Ok);
        std::vector<std::string> lines = linesOf(readBytes(file()));
        GetParam().apply(lines);
        std::string bytes = joined(lines);
        // joined ended every line with a line feed; popping it leaves the last line unterminated,
        // as an interrupted append would.
        if (!GetParam().terminated)
            bytes.pop_back();
        writeBytes(file(), bytes);
    }
};

TEST_P(DamagedLedger, TheFirstBadLineIsReported)
{
    writeDamaged();
    const LedgerCheck check = readLedger(file());
    EXPECT_EQ(check.status, GetParam().status) << check.message;
    EXPECT_EQ(check.badLine, GetParam().badLine) << check.message;
    EXPECT_FALSE(check.message.empty());
    // Lines before the first bad one are still returned as entries, none after it.
    EXPECT_EQ(check.entries.size(), static_cast<size_t>(GetParam().badLine - 1));
}

TEST_P(DamagedLedger, AppendingIsRefusedAndANewFileIsNamed)
{
    writeDamaged();
    const std::string before = readBytes(file());
    const LedgerCheck refused = appendLedgerEntry(file(), termEntry("luz", 0.25));
    // The refusal carries the same status and line as readLedger, and the bytes stay unchanged, so
    // the append verifies the whole ledger before writing anything.
    EXPECT_EQ(refused.status, GetParam().status);
    EXPECT_EQ(refused.badLine, GetParam().badLine);
    EXPECT_EQ(readBytes(file()), before) << "a refused append wrote to the ledger";

    // ensayos.jsonl gives ensayos-2.jsonl; once that file exists the next call gives
    // ensayos-3.jsonl, so names already taken are skipped.
    const fs::path fresh = freshLedgerPath(file());
    EXPECT_EQ(fresh, file("ensayos-2.jsonl"));
    ASSERT_EQ(appendLedgerEntry(fresh, termEntry("luz", 0.25)).status, LedgerStatus::Ok);
    EXPECT_EQ(readLedger(fresh).entries.size(), 1u);
    EXPECT_EQ(freshLedgerPath(file()), file("ensayos-3.jsonl"));
}

// Each case is named after its Damage, so the test name holds a '/', as in
// TheFirstBadLineIsReported/LineRemoved, which LedgerFolder replaces when naming the folder.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedLedger, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvor
