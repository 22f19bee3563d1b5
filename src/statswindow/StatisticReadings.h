#pragma once

#include "stats/TermStatistics.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The statistics read out to the user in one plain sentence each, saying no more than the figures do: whether a
// count or a control result is what chance gives, and, when it is not, what is left of it once every trial of the
// family is counted.
namespace StatisticReadings {

// The adjusted p of a trial in its family: Holm's, over the family's `size` trials.
struct Adjusted
{
    double holm = 1;
    long long size = 0;
    bool session = true; // the family is this run of the program (else the whole ledger)
};

// The primary term's figures. `adjusted` once the ledger holds the count's trial.
QString term(const zelvor::TermStatistics& figures, const std::optional<Adjusted>& adjusted, const QLocale& locale);

// What a control run can tell.
struct ControlRun
{
    std::vector<double> values; // every control's value
    double realValue = 0;
    double p = 1;
    bool count = true;  // the term's count (else the best score of H matrices)
    long long hits = 0; // H, for the best score
};

// Whether the controls cannot separate anything: every control gives the real value itself.
bool cannotSeparate(const ControlRun& run);

// A control run's result, with why it cannot separate anything when it cannot.
QString control(const ControlRun& run, const std::optional<Adjusted>& adjusted, const QLocale& locale);

// Said of a control run that this run of the program had already recorded.
QString repeatedControl();

} // namespace StatisticReadings
