#pragma once

#include "stats/Ledger.h"

#include <filesystem>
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

    // Appends the noted trials in the order noted. Failure: throws StatisticsStop (the ledger stopped verifying
    // since verify(), or a line could not be written).
    void append();

private:
    std::filesystem::path m_file;
    std::vector<LedgerEntry> m_trials;
};

} // namespace zelvor::cli
