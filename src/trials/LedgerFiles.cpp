/*
 * Picks and reads the files that hold one strand's trial ledger, which is a numbered sequence of
 * files that starts at the base file. existingFiles finds the sequence, and readLedger checks each
 * file. placeForTrials looks only at the newest file to choose where the next line goes, while
 * readLedgerHistory reads every file for the full record. appendTrial calls placeForTrials, skips
 * a trial the file already holds for the same session, and retries once in a fresh file if the
 * placed file turns out damaged when written. Nothing here rewrites or deletes a file of the
 * sequence.
 */
#include "LedgerFiles.h"

#include <algorithm>
#include <iterator>

namespace zelvor {

namespace fs = std::filesystem;

namespace {

// The files of the sequence that exist, oldest first: the base file, then "-2", "-3", ... up to the first gap.
std::vector<fs::path> existingFiles(const fs::path& base)
{
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overload does not throw, so a base file that cannot be checked counts as
    // missing and gives an empty sequence.
    if (!fs::exists(base, error))
        return files;
    files.push_back(base);
    const std::string stem = base.stem().string();
    const std::string extension = base.extension().string();
    // The loop stops at the first missing number: with base, "-2" and "-4" present, only base and
    // "-2" are returned.
    for (int k = 2;; ++k) {
        fs::path next = base.parent_path() / (stem + "-" + std::to_string(k) + extension);
        if (!fs::exists(next, error))
            return files;
        files.push_back(std::move(next));
    }
}

// The name after the last file of the sequence.
fs::path nextFile(const fs::path& base, const std::vector<fs::path>& files)
{
    // With no file yet the base name is used, so the sequence starts unnumbered.
    return files.empty() ? base : freshLedgerPath(base);
}

} // namespace

fs::path ledgerBaseFile(const fs::path& folder, const std::string& strandDigest)
{
    return folder / (strandDigest + ".jsonl");
}

LedgerPlace placeForTrials(const fs::path& folder, const std::string& strandDigest)
{
    const fs::path base = ledgerBaseFile(folder, strandDigest);
    const std::vector<fs::path> files = existingFiles(base);
    // No ledger yet: the trial starts the base file, with nothing to compare against.
    if (files.empty())
        return {base, {}, {}};
    // Only the newest file is read. Older damaged files are left for readLedgerHistory to report.
    LedgerCheck newest = readLedger(files.back());
    if (newest.status == LedgerStatus::Ok)
        return {files.back(), std::move(newest.entries), {}};
    // The newest file is kept as it is and reported, and the trial goes to a new name instead.
    return {nextFile(base, files), {}, {{files.back(), std::move(newest)}}};
}

LedgerHistory readLedgerHistory(const fs::path& folder, const std::string& strandDigest)
{
    const fs::path base = ledgerBaseFile(folder, strandDigest);
    const std::vector<fs::path> files = existingFiles(base);
    LedgerHistory history;
    // Stays the base file when the sequence is empty, since the loop never runs.
    history.current = base;
    for (const fs::path& file : files) {
        LedgerCheck check = readLedger(file);
        // Entries are still collected from a damaged file (as far as readLedger got), but repair
        // entries are dropped.
        std::copy_if(check.entries.begin(), check.entries.end(), std::back_inserter(history.entries), isTrial);
        const bool good = check.status == LedgerStatus::Ok;
        if (!good)
            history.damaged.push_back({file, std::move(check)});
        // Each pass overwrites this, so only the last file decides: the file itself if it
        // verifies, else a new name.
        history.current = good ? file : nextFile(base, files);
    }
    return history;
}

TrialAppend appendTrial(const fs::path& folder, const std::string& strandDigest, const LedgerEntry& entry,
                        std::chrono::milliseconds wait)
{
    std::error_code error;
    fs::create_directories(folder, error);
    LedgerPlace place = placeForTrials(folder, strandDigest);
    TrialAppend result;
    result.damaged = std::move(place.damaged);
    result.file = place.file;
    // The duplicate check runs only for entries that carry a session. An entry matching on both
    // session and trialKey returns with status Ok but appended false.
    if (entry.session) {
        const std::string key = trialKey(entry);
        for (const LedgerEntry& held : place.entries) {
            if (held.session == entry.session && trialKey(held) == key)
                return result;
        }
    }
    LedgerCheck check = appendLedgerEntry(result.file, entry, wait);
    // Only damage found while writing leads to one retry in a fresh file. Busy and other failures
    // do not.
    if (check.status == LedgerStatus::BadLine || check.status == LedgerStatus::BrokenChain) {
        // Damaged since it was placed (an editor changed it meanwhile).
        result.damaged.push_back({result.file, check});
        result.file = freshLedgerPath(ledgerBaseFile(folder, strandDigest));
        check = appendLedgerEntry(result.file, entry, wait);
    }
    // Every status other than Ok and Busy is reported as CannotWrite, while the message still
    // comes from the last attempt.
    result.status = check.status == LedgerStatus::Ok || check.status == LedgerStatus::Busy ? check.status
                                                                                           : LedgerStatus::CannotWrite;
    result.appended = result.status == LedgerStatus::Ok;
    result.message = check.message;
    result.repaired = check.repaired;
    return result;
}

std::string trialKey(const LedgerEntry& entry)
{
    // Works on a copy, so the caller's entry keeps its time and session.
    LedgerEntry trial = entry;
    trial.time.clear();
    trial.session.reset();
    return ledgerLine(trial, {});
}

} // namespace zelvor
