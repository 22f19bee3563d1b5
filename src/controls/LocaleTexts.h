#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Texts shown in the user's locale: the status bar's date and time and the corpus size.
namespace LocaleTexts {

// The user's locale, or Spanish where none is chosen (the C locale), the language of the whole program.
QLocale displayLocale();
// "domingo, 6 de diciembre de 2026" under a Spanish locale.
QString dateText(const QDate& date, const QLocale& locale);
// The locale's long time format, without the time zone, which has no room in its panel.
QString timeText(const QTime& time, const QLocale& locale);
// With the locale's thousands separator: 595042 is "595.042" in Spanish.
QString groupedNumber(int value, const QLocale& locale);

} // namespace LocaleTexts
