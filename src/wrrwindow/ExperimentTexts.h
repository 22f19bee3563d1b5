#pragma once

#include "wrr/CorrectedDistance.h"
#include "wrr/WrrProgress.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>

namespace zelvor {
class Alphabet;
}

// The word-pair experiment's figures and stages as its window writes them, in the user's locale (Spanish where none
// is chosen).
namespace ExperimentTexts {

// A count with a thousands separator between every three digits.
QString count(long long value, const QLocale& locale);
// P1..P4 and rank / (R + 1): five significant digits, in exponent form below 0.0001 (as the statistics window writes
// its p-values); "--" when undefined.
QString probability(double value, const QLocale& locale);
QString probability(const std::optional<double>& value, const QLocale& locale);
// c as a number, four decimals; "--" when undefined.
QString distance(const zelvor::wrr::CorrectedDistance& distance, const QLocale& locale);
// c as the fraction v/m it is: "2/125".
QString fraction(const zelvor::wrr::CorrectedDistance& distance);
// Ω_000: six significant digits.
QString omega(double value, const QLocale& locale);
// A rank among R + 1 values; "--" when the statistic is undefined.
QString rank(const std::optional<long long>& value, const QLocale& locale);
// A word of the list, strand letters, as a person writes it: each letter's glyph, and in Hebrew the last one in its
// final form ("אברהם", not "אברהמ").
QString word(std::string_view letters, const zelvor::Alphabet& alphabet);
// What the computation is doing: "Permutaciones: 12.000 de 99.999".
QString stage(zelvor::wrr::WrrStage stage, long long done, long long total, const QLocale& locale);

} // namespace ExperimentTexts
