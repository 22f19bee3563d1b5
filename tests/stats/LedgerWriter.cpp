// A program for the ledger's tests to start several times at once:
//
//   ledger_writer append FILE TAG COUNT [WAIT_MS]
//                                         appends COUNT term entries (terms {TAG}, matrix 1..COUNT), one append
//                                         each, each waiting up to WAIT_MS (the program's wait when not given) for
//                                         the ledger's lock; exit code 0 when every one was recorded
//   ledger_writer hold FILE               takes the ledger's lock, says "held" on stdout and keeps it until its
//                                         stdin is closed

#include "platform/FileLock.h"
#include "platform/Sha256.h"
#include "stats/Ledger.h"

#include <chrono>
#include <iostream>
#include <string>

namespace {

int append(const std::filesystem::path& file, const std::string& tag, int count, std::chrono::milliseconds wait)
{
    for (int i = 1; i <= count; ++i) {
        zelvor::LedgerEntry entry;
        entry.strandSha256 = zelvor::sha256Hex("strand");
        entry.terms = {tag};
        entry.statistic = "X";
        entry.matrix = i;
        const zelvor::LedgerCheck check = zelvor::appendLedgerEntry(file, entry, wait);
        if (check.status != zelvor::LedgerStatus::Ok) {
            std::cerr << tag << " " << i << ": " << check.message << '\n';
            return 1;
        }
    }
    return 0;
}

int hold(const std::filesystem::path& file)
{
    const zelvor::FileLock lock(file, std::chrono::seconds(10));
    if (!lock.held())
        return 1;
    std::cout << "held" << std::endl;
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "append" && (argc == 5 || argc == 6)) {
        const std::chrono::milliseconds wait =
            argc == 6 ? std::chrono::milliseconds(std::stoll(argv[5])) : zelvor::kLedgerLockWait;
        return append(argv[2], argv[3], std::stoi(argv[4]), wait);
    }
    if (mode == "hold" && argc == 3)
        return hold(argv[2]);
    std::cerr << "usage: ledger_writer append FILE TAG COUNT [WAIT_MS] | hold FILE\n";
    return 2;
}
