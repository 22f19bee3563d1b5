/*
 * Collects the ledger's trials into one family, optionally limited to one session, and gives each
 * member a judged p-value in [0,1]. Four multiple-comparison adjustments then run over that same
 * ordered list, so every adjusted vector lines up index by index with members. Control runs whose
 * run count is too small for the family's size are listed last.
 */
#include "TrialFamily.h"

#include "stats/FamilyAdjustment.h"

#include <algorithm>
#include <cmath>

namespace zelvor {

double judgedP(const LedgerEntry& entry)
{
    const double p = entry.pCharged.value_or(entry.p);
    // A missing or non-finite p counts as 1, and values outside [0,1] are pulled in: 1.2 gives 1,
    // -0.1 gives 0.
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 1.0;
}

TrialFamily trialFamily(const std::vector<LedgerEntry>& entries, const std::optional<std::string>& session)
{
    TrialFamily family;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!isTrial(entries[i]) || (session && entries[i].session != session))
            continue;
        family.members.push_back(i);
        family.p.push_back(judgedP(entries[i]));
    }
    family.holm = holm(family.p);
    family.benjaminiHochberg = benjaminiHochberg(family.p);
    family.bonferroni = bonferroni(family.p);
    family.benjaminiYekutieli = benjaminiYekutieli(family.p);
    // The family's size, counted after filtering, is what the control-run check weighs each run
    // count against.
    const auto size = static_cast<long long>(family.members.size());
    for (size_t member : family.members) {
        const LedgerEntry& entry = entries[member];
        // A control run with no run count, or a negative one, is never flagged.
        if (entry.kind == TrialKind::Control && entry.controlRuns && *entry.controlRuns >= 0 &&
            tooFewControlRuns(*entry.controlRuns, size))
            family.tooFewRuns.push_back(member);
    }
    return family;
}

} // namespace zelvor
