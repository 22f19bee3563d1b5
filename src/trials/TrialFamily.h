#pragma once

// The ledger's trials judged together: the members of a family (this run of the program, or the whole ledger) with
// their p-values adjusted for the family's size.

#include "stats/Ledger.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// The p-value a trial is judged by: for a matrix, the value charged for picking it among H hits; otherwise its p
// (the Monte Carlo p of a control run). A p the ledger holds as null (not finite) counts as 1.
double judgedP(const LedgerEntry& entry);

struct TrialFamily
{
    std::vector<size_t> members; // indices into the entries, in ledger order
    std::vector<double> p;       // judgedP of each member
    // Adjusted over the family, in the members' order.
    std::vector<double> holm;
    std::vector<double> benjaminiHochberg;
    std::vector<double> bonferroni;
    std::vector<double> benjaminiYekutieli;
    // The members that are control runs too short to survive the adjustment at 0.05 (tooFewControlRuns).
    std::vector<size_t> tooFewRuns;
};

// The family of the trials among `entries` made by the program run `session`, or of all of them when `session` is
// empty. Repair entries are never members.
TrialFamily trialFamily(const std::vector<LedgerEntry>& entries, const std::optional<std::string>& session);

} // namespace zelvor
