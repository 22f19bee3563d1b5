// Appending to the ledger: under its lock, after verifying it, with a torn tail moved out first, flushed to the
// disk before it is reported done.

#include "stats/Ledger.h"

#include "platform/DurableFile.h"
#include "platform/FileLock.h"
#include "platform/Sha256.h"

namespace zelvor {

namespace fs = std::filesystem;

namespace {

LedgerCheck failed(LedgerCheck check, LedgerStatus status, std::string message)
{
    check.status = status;
    check.message = std::move(message);
    return check;
}

// Writes the torn tail of `file` to a file of its own beside it, then cuts it from the ledger. Result: what the
// repair entry records. Failure: CannotWrite, with the ledger untouched.
LedgerCheck moveTornTail(const fs::path& file, LedgerCheck check)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size < check.tornTail.size())
        return failed(check, LedgerStatus::CannotWrite, "the ledger's size cannot be read");
    DurableResult written;
    fs::path moved;
    do {
        moved = tornTailPath(file);
        written = createDurably(moved, check.tornTail);
    } while (written.status == DurableStatus::Exists); // another program took the name meanwhile
    if (written.status != DurableStatus::Ok)
        return failed(check, LedgerStatus::CannotWrite,
                      "the torn last line could not be moved out: " + written.message);
    written = truncateDurably(file, size - check.tornTail.size());
    if (written.status != DurableStatus::Ok)
        return failed(check, LedgerStatus::CannotWrite, "the torn last line could not be cut off: " + written.message);
    check.repaired = LedgerRepair{moved.filename().string(), static_cast<long long>(check.tornTail.size()),
                                  sha256Hex(check.tornTail)};
    check.tornTail.clear();
    return check;
}

// Chains `entry` to the check's last line and adds its line to `text`.
void chain(LedgerCheck& check, LedgerEntry entry, std::string& text)
{
    if (entry.time.empty())
        entry.time = utcTimestamp();
    entry.prev = check.lastDigest;
    const std::string line = ledgerLine(entry, entry.prev);
    text += line;
    text += '\n';
    check.entries.push_back(std::move(entry));
    check.lastDigest = sha256Hex(line);
}

} // namespace

LedgerCheck appendLedgerEntries(const fs::path& file, const std::vector<LedgerEntry>& entries,
                                std::chrono::milliseconds wait)
{
    LedgerCheck check;
    check.lastDigest = noDigest();
    // Held from reading the last line to the end of the append: no other writer chains to the same line.
    const FileLock lock(file, wait);
    if (lock.status() == FileLockStatus::Busy)
        return failed(check, LedgerStatus::Busy, "another program kept the ledger locked for the whole wait");
    if (!lock.held())
        return failed(check, LedgerStatus::CannotWrite, "the ledger cannot be opened: " + lock.message());

    check = readLedger(file);
    if (check.status != LedgerStatus::Ok)
        return check;
    if (!check.tornTail.empty()) {
        check = moveTornTail(file, std::move(check));
        if (check.status != LedgerStatus::Ok)
            return check;
    }
    // What the check says of the file as it is, should the lines not get in (no copy of a long ledger's entries).
    const size_t entriesBefore = check.entries.size();
    const std::string digestBefore = check.lastDigest;
    const bool unterminatedBefore = check.lastLineUnterminated;
    std::string text = check.lastLineUnterminated ? "\n" : "";
    if (check.repaired) {
        LedgerEntry repair;
        repair.kind = TrialKind::Reparacion;
        repair.repair = check.repaired;
        chain(check, std::move(repair), text);
    }
    for (const LedgerEntry& entry : entries)
        chain(check, entry, text);
    check.lastLineUnterminated = false;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const DurableResult written = appendDurably(file, text);
    if (written.status != DurableStatus::Ok) {
        // Whatever part of the lines got in (on a full disk, say) is cut off again: the ledger still verifies.
        if (!error)
            truncateDurably(file, size);
        check.entries.resize(entriesBefore);
        check.lastDigest = digestBefore;
        check.lastLineUnterminated = unterminatedBefore;
        return failed(std::move(check), LedgerStatus::CannotWrite,
                      "the lines could not be appended: " + written.message);
    }
    return check;
}

LedgerCheck appendLedgerEntry(const fs::path& file, const LedgerEntry& entry, std::chrono::milliseconds wait)
{
    return appendLedgerEntries(file, {entry}, wait);
}

fs::path freshLedgerPath(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int k = 2;; ++k) {
        const fs::path candidate = folder / (stem + "-" + std::to_string(k) + extension);
        std::error_code error;
        if (!fs::exists(candidate, error))
            return candidate;
    }
}

fs::path tornTailPath(const fs::path& file)
{
    for (int k = 1;; ++k) {
        fs::path candidate = file;
        candidate += ".cortado-" + std::to_string(k);
        std::error_code error;
        if (!fs::exists(candidate, error))
            return candidate;
    }
}

} // namespace zelvor
