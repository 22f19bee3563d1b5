#pragma once

#include "stats/Ledger.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace zelvor::cli {

// The ledger of one zelvor-cli run (--registro): verified before anything runs, the run's trials noted as they are
// made, and appended together at the end. Without a file it notes nothing and writes nothing.
class CliLedger
{
public:
    explicit CliLedger(std::filesystem::path file);

    bool active() const { return !m_file.empty(); }

    // Reads and verifies the ledger (a missing file is an empty ledger). Failure: throws StatisticsStop with a
    // Spanish message naming the first bad line and a fresh file to start instead; the file is left as it was.
    void verify() const;

    // Notes one trial to append; nothing without a file.
    void note(LedgerEntry entry);

    // Appends the noted trials in the order noted, in one append under the ledger's lock; a torn last line left by
    // an interrupted append is moved out first, and said so on `err`. Failure: throws StatisticsStop (the ledger
    // stopped verifying since verify(), another program kept it locked for the whole wait, or a line could not be
    // written); nothing is appended then.
    void append(std::ostream& err);

private:
    std::filesystem::path m_file;
    std::vector<LedgerEntry> m_trials;
};

} // namespace zelvor::cli
