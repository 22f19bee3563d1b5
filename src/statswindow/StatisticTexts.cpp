/*
 * Turns figures and trial-ledger entries into the text the statistics windows show. The number
 * formatters take the caller's locale and show a NaN as "--". The entry formatters choose their
 * wording from the entry's kind and its entryStatistic, and the word-pair experiment's two
 * statistic names are checked before the general statistics. The ledger-file messages name every
 * file through pathText, so the windows spell paths one way.
 */
#include "StatisticTexts.h"

#include "controls/LocaleTexts.h"
#include "controls/TermGlyphs.h"
#include "trials/TrialEntries.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <optional>

namespace StatisticTexts {

QString count(long long value, const QLocale& locale)
{
    return LocaleTexts::groupedNumber(value, locale);
}

QString probability(double value, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("--");
    // Only non-zero magnitudes under 1e-4 switch to exponent form: 3.2e-5 gets four decimals of
    // mantissa, while an exact 0 goes on to the 'g' branch and reads "0".
    if (value != 0 && std::abs(value) < 1e-4)
        return locale.toString(value, 'e', 4);
    return locale.toString(value, 'g', 5);
}

QString expected(double value, const QLocale& locale)
{
    // NaN and the infinities are handed to decimal, which turns them into "--" or the infinity
    // sign.
    if (!std::isfinite(value))
        return decimal(value, 0, locale);
    // The upper bound keeps the value times ten inside a long long: 1e17 becomes 1e18 tenths,
    // below the type's limit of about 9.2e18.
    if (std::abs(value) >= 100 && std::abs(value) < 1e17) {
        // Grouped like the counts: the locale's own grouping leaves the first group of a long number unsplit.
        const long long tenths = std::llround(std::abs(value) * 10);
        // The tenths come from the magnitude, so the sign is put back in front by hand. For
        // example, -1234.56 gives 12346 tenths, the grouped whole part 1234 and the digit 6.
        return (value < 0 ? locale.negativeSign() : QString()) + LocaleTexts::groupedNumber(tenths / 10, locale) +
               locale.decimalPoint() + QString::number(tenths % 10);
    }
    return locale.toString(value, 'g', 5);
}

QString decimal(double value, int decimals, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("--");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221e") : QStringLiteral("-\u221e");
    return locale.toString(value, 'f', decimals);
}

QString kindText(zelvor::TrialKind kind)
{
    switch (kind) {
    case zelvor::TrialKind::Termino:
        return QStringLiteral("Término");
    case zelvor::TrialKind::Matriz:
        return QStringLiteral("Matriz");
    case zelvor::TrialKind::Control:
        return QStringLiteral("Control");
    case zelvor::TrialKind::Experimento:
        return QStringLiteral("Experimento");
    case zelvor::TrialKind::Reparacion:
        return QStringLiteral("Reparación");
    }
    // Reached only for a value outside the listed enumerators, and then the text is empty.
    return {};
}

namespace {

// The statistics of the word-pair experiment's entries.
constexpr const char* kPairStatistic = "c";
constexpr const char* kListStatistic = "P_min";

// Both the kind and one of the two statistic names must match. A Count, Score or BestScore entry
// of any other kind never takes these labels.
bool isExperimentStatistic(const zelvor::LedgerEntry& entry)
{
    return entry.kind == zelvor::TrialKind::Experimento &&
           (entry.statistic == kPairStatistic || entry.statistic == kListStatistic);
}

} // namespace

QString statisticText(const zelvor::LedgerEntry& entry)
{
    const std::optional<zelvor::TrialStatistic> statistic = zelvor::entryStatistic(entry);
    // The experiment's names are checked before the optional is used, so they win whatever
    // entryStatistic made of them. A name it cannot map is then shown exactly as stored.
    if (isExperimentStatistic(entry))
        return entry.statistic == kPairStatistic ? QStringLiteral("c del par") : QStringLiteral("P mín. (P1..P4)");
    if (!statistic)
        return QString::fromStdString(entry.statistic);
    switch (*statistic) {
    case zelvor::TrialStatistic::Count:
        return QStringLiteral("X (d ≥ %1)").arg(entry.minSkip);
    case zelvor::TrialStatistic::Score:
        return QStringLiteral("Puntuación");
    case zelvor::TrialStatistic::BestScore:
        return QStringLiteral("Mejor de H");
    }
    return {};
}

QString valueText(const zelvor::LedgerEntry& entry, const QLocale& locale)
{
    if (isExperimentStatistic(entry))
        return probability(entry.value, locale);
    // A finite count is rounded to a whole number and grouped. A count that is infinite or NaN
    // falls through to decimal, which shows "∞" or "--".
    if (zelvor::entryStatistic(entry) == zelvor::TrialStatistic::Count && std::isfinite(entry.value))
        return count(std::llround(entry.value), locale);
    return decimal(entry.value, 2, locale);
}

QString controlText(const zelvor::LedgerEntry& entry)
{
    // For an experiment each missing part is left out rather than shown empty. An experiment with
    // none of the three parts gives an empty string.
    if (entry.kind == zelvor::TrialKind::Experimento) {
        QStringList parts;
        if (entry.permutations)
            parts << QStringLiteral("%1 permutaciones").arg(*entry.permutations);
        if (entry.seed)
            parts << QStringLiteral("semilla %1").arg(*entry.seed);
        if (entry.dFormula)
            parts << QStringLiteral("D(w) %1").arg(QString::fromStdString(*entry.dFormula));
        return parts.join(QStringLiteral(", "));
    }
    // With no control, a matrix's trial shows its H and a term's trial shows nothing.
    if (!entry.control)
        return entry.hits ? QStringLiteral("H = %1").arg(*entry.hits) : QString();
    // A control whose run count is missing reads "R = 0".
    QString text =
        QStringLiteral("%1, R = %2").arg(QString::fromStdString(*entry.control)).arg(entry.controlRuns.value_or(0));
    if (entry.seed)
        text += QStringLiteral(", semilla %1").arg(*entry.seed);
    return text;
}

QStringList termTexts(const zelvor::LedgerEntry& entry, const zelvor::Alphabet* alphabet)
{
    QStringList terms;
    for (const std::string& term : entry.terms) {
        // An experiment stores its words as typed keys, while every other entry stores strand
        // bytes, so each goes through its own glyph mapping.
        terms << (entry.kind == zelvor::TrialKind::Experimento ? TermGlyphs::ofKeys(term, alphabet)
                                                               : TermGlyphs::ofBytes(term, alphabet));
    }
    return terms;
}

QString pathText(const std::filesystem::path& file)
{
    // Through QFileInfo, which reads a path as the system spells it (UTF-16 on Windows, where path::string() would
    // lose every letter outside the ANSI code page), shown with the system's separators.
    return QDir::toNativeSeparators(QFileInfo(file).filePath());
}

QString damagedLedgerText(const zelvor::DamagedLedger& damaged, const std::filesystem::path& next)
{
    const QString name = pathText(damaged.file);
    QString what;
    // Ok leaves `what` empty. The three access failures (cannot read, cannot write, busy) share
    // one phrase.
    switch (damaged.check.status) {
    case zelvor::LedgerStatus::BrokenChain:
        what = QStringLiteral("ha sido modificado: la línea %1 no encadena con la anterior (se cambió, se quitó o "
                              "se añadió una línea)")
                   .arg(damaged.check.badLine);
        break;
    case zelvor::LedgerStatus::BadLine:
        what = QStringLiteral("está dañado: la línea %1 no es una prueba válida").arg(damaged.check.badLine);
        break;
    case zelvor::LedgerStatus::CannotRead:
    case zelvor::LedgerStatus::CannotWrite:
    case zelvor::LedgerStatus::Busy:
        what = QStringLiteral("no se puede leer");
        break;
    case zelvor::LedgerStatus::Ok:
        break;
    }
    // Only the new file's name is given, since it lies beside the damaged one whose full path
    // comes first.
    return QStringLiteral("El Registro de Pruebas * %1 * %2. No se toca: las pruebas se anotan en un registro nuevo, "
                          "* %3 *.")
        .arg(name, what, pathText(next.filename()));
}

QString unmovedLedgerText(const std::filesystem::path& earlier, const std::filesystem::path& folder)
{
    return QStringLiteral("No se ha podido pasar todo el Registro de Pruebas de * %1 * a * %2 *: lo que queda allí "
                          "sigue intacto; muévalo a mano si quiere reunirlo.")
        .arg(pathText(earlier), pathText(folder));
}

QString unwritableLedgerText(const std::filesystem::path& file)
{
    return QStringLiteral("No se puede escribir en el Registro de Pruebas * %1 *: la prueba no queda anotada.")
        .arg(pathText(file));
}

QString busyLedgerText(const std::filesystem::path& file)
{
    return QStringLiteral("El Registro de Pruebas * %1 * está ocupado: otro programa lo ha tenido bloqueado más de "
                          "%2 segundos. La prueba no queda anotada; se anotará si se vuelve a mostrar.")
        .arg(pathText(file))
        .arg(std::chrono::duration_cast<std::chrono::seconds>(zelvor::kLedgerLockWait).count());
}

QString repairedLedgerText(const std::filesystem::path& file, const zelvor::LedgerRepair& repair)
{
    return QStringLiteral("El Registro de Pruebas * %1 * terminaba en una línea cortada (una anotación interrumpida): "
                          "sus %2 bytes se han guardado en * %3 *, a su lado, y el registro sigue con todas sus "
                          "pruebas.")
        .arg(pathText(file))
        .arg(repair.movedBytes)
        .arg(QString::fromStdString(repair.movedTo));
}

} // namespace StatisticTexts
