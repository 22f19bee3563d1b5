#pragma once

#include <QLocale>
#include <QString>

// A count written with the pattern "#,##0": groups of three digits joined by the locale's thousands separator.
// Every group is separated, four-digit counts too ("4.040" in Spanish), which QLocale::toString leaves whole
// where the locale wants at least two digits before the first separator.
QString groupedCount(long long value, const QLocale& locale);
// The same in the program's display locale: the user's, or Spanish under the C locale.
QString groupedCount(long long value);
