#pragma once

#include "stats/Ledger.h"
#include "trials/LedgerFiles.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <filesystem>

// The statistics as the windows show them: numbers in the user's locale (Spanish where none is chosen), the
// ledger's kinds and the problems with its files in Spanish.
namespace zelvor {
class Alphabet;
}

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
// H" for a score ranked among the best of each control text, "c del par" for a word pair's corrected distance,
// "P mín. (P1..P4)" for a list of pairs; a name this version does not write, as it is.
QString statisticText(const zelvor::LedgerEntry& entry);
// An entry's value: a count grouped, a word-pair experiment's c or least P as a probability, any other to two
// decimals.
QString valueText(const zelvor::LedgerEntry& entry, const QLocale& locale);
// How a control run or an experiment was made: "letras, R = 99, semilla 7"; "999 permutaciones, semilla 1, D(w)
// impresa"; a matrix's "H = 12"; empty for a term.
QString controlText(const zelvor::LedgerEntry& entry);
// The entry's terms as a person reads them: on a text with an alphabet of its own its letters' glyphs (an
// experiment's words as typed, entry keys; any other entry's search forms, strand bytes), else the Windows-1252
// characters.
QStringList termTexts(const zelvor::LedgerEntry& entry, const zelvor::Alphabet* alphabet);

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
