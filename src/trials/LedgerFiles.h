#pragma once

// Where the ledger of one strand lives. Its trials go to `folder`/<digest>.jsonl; a file whose chain no longer
// verifies is never rewritten: it is left as it is and the trials go on in a new file beside it, "<digest>-2.jsonl",
// then "-3", and so on. The newest file of that sequence is the one written to while it verifies.

#include "stats/Ledger.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// `folder`/<strandDigest>.jsonl: the first file of a strand's ledger.
std::filesystem::path ledgerBaseFile(const std::filesystem::path& folder, const std::string& strandDigest);

// A file of the sequence that does not verify, with what is wrong with it.
struct DamagedLedger
{
    std::filesystem::path file;
    LedgerCheck check;
};

// Where the next trial of a strand goes: the newest file of the sequence when it verifies (or none exists yet),
// otherwise the next free name. `damaged` holds the newest file when it did not verify.
struct LedgerPlace
{
    std::filesystem::path file;
    std::vector<LedgerEntry> entries; // already in `file`
    std::vector<DamagedLedger> damaged;
};
LedgerPlace placeForTrials(const std::filesystem::path& folder, const std::string& strandDigest);

// Every trial of a strand: the files of the sequence oldest first, each read up to its first bad line. Repair
// entries are left out: they are not trials.
struct LedgerHistory
{
    std::vector<LedgerEntry> entries;
    std::filesystem::path current;      // where the next trial goes
    std::vector<DamagedLedger> damaged; // every file of the sequence that does not verify, oldest first
};
LedgerHistory readLedgerHistory(const std::filesystem::path& folder, const std::string& strandDigest);

struct TrialAppend
{
    // Ok; CannotWrite when no file of the sequence could take the line; Busy when another program kept the file
    // locked for the whole wait.
    LedgerStatus status = LedgerStatus::Ok;
    bool appended = false;                // false when Ok because the file already held the trial
    std::string message;                  // what went wrong, in English, when not Ok
    std::filesystem::path file;           // where the line went (or should have gone)
    std::vector<DamagedLedger> damaged;   // files found not to verify on the way, left untouched
    std::optional<LedgerRepair> repaired; // the torn tail of an interrupted append moved out of `file`
};

// Appends `entry` to the strand's ledger (the folder is created when missing), waiting up to `wait` for another
// writer of the file. A file that does not verify is left as it is and the line goes to the next free name; a torn
// tail is moved out (appendLedgerEntries). An entry with a session that the file already holds for the same session
// (trialKey) is not appended again. Failure: CannotWrite or Busy, with nothing written anywhere.
TrialAppend appendTrial(const std::filesystem::path& folder, const std::string& strandDigest, const LedgerEntry& entry,
                        std::chrono::milliseconds wait = kLedgerLockWait);

// What makes two entries the same trial: every field but the time, the program run and the chain. A statistic
// shown again unchanged is not a new test.
std::string trialKey(const LedgerEntry& entry);

} // namespace zelvor
