#pragma once

#include "stats/Ledger.h"
#include "trials/LedgerFiles.h"

#include <QLocale>
#include <QString>

#include <filesystem>

// The statistics as the windows show them: numbers in the user's locale (Spanish where none is chosen), the
// ledger's kinds and the problems with its files in Spanish.
namespace StatisticTexts {

// A count, with the locale's thousands separator between every three digits.
QString count(long long value, const QLocale& locale);
// A p-value or any probability: five significant digits, in exponent form below 0.0001; "--" when not a number.
QString probability(double value, const QLocale& locale);
// An expected count: five significant digits below 100, else one decimal and thousands separators.
QString expected(double value, const QLocale& locale);
// X/E, a score, a control value: `decimals` decimals; "--" when not a number, "∞" when infinite.
QString decimal(double value, int decimals, const QLocale& locale);

// "Término", "Matriz", "Control", "Reparación".
QString kindText(zelvor::TrialKind kind);
// What an entry measured (entryStatistic): "X (d ≥ d_min)" for a count, "Puntuación" for a matrix's score, "Mejor de
// H" for a score ranked among the best of each control text; a name this version does not write, as it is.
QString statisticText(const zelvor::LedgerEntry& entry);

// What is wrong with a ledger file that does not verify, and that its trials go on in `next` beside it.
QString damagedLedgerText(const zelvor::DamagedLedger& damaged, const std::filesystem::path& next);
// The ledger files of an earlier version's folder that could not all be moved to the program's folder.
QString unmovedLedgerText(const std::filesystem::path& earlier, const std::filesystem::path& folder);
// A trial that could not be written to `file`.
QString unwritableLedgerText(const std::filesystem::path& file);
// A trial not written because another program kept `file` locked for the whole wait.
QString busyLedgerText(const std::filesystem::path& file);
// The torn last line of `file` (an append cut short) moved to a file beside it before the trial was appended.
QString repairedLedgerText(const std::filesystem::path& file, const zelvor::LedgerRepair& repair);

// A file name as the windows show it.
QString pathText(const std::filesystem::path& file);

} // namespace StatisticTexts
