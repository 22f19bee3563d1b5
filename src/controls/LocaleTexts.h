#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Texts shown in the user's locale: the status bar's date and time, and every grouped number the windows show.
namespace LocaleTexts {

// The user's locale, or Spanish where none is chosen (the C locale), the language of the whole program.
QLocale displayLocale();
// "domingo, 6 de diciembre de 2026" under a Spanish locale.
QString dateText(const QDate& date, const QLocale& locale);
// The locale's long time format, without the time zone, which has no room in its panel.
QString timeText(const QTime& time, const QLocale& locale);
// A whole number in groups of three digits joined by the locale's thousands separator, the pattern "#,##0":
// "595.042" in Spanish, "595,042" in English. Every group is separated, four-digit numbers too ("4.040"). In running
// Spanish text a four-digit number is written whole ("4040"), which is what QLocale does; but the program shows its
// counts as figures in panels and columns beside larger ones (the letter counts beside the strand's 595.099, the
// statistics' counts), where the Spanish rule lets a four-digit figure take the separator so that the figures read
// alike, and where the program always showed it so. Negative numbers take the locale's minus sign.
QString groupedNumber(long long value, const QLocale& locale = displayLocale());

} // namespace LocaleTexts
