/*
 * Turns a term's figures or a Monte Carlo control run into one plain Spanish sentence. term and
 * control choose a sentence by comparing p with 0.05. When p is small they append adjustedPart,
 * which reports the family's Holm value or, if none is given, advises checking the ledger.
 * cannotSeparate detects a run whose controls all equal the real value, where p says nothing.
 * repeatedControl gives a note for a control already logged.
 */
#include "StatisticReadings.h"

#include "statswindow/StatisticTexts.h"

#include <algorithm>
#include <cmath>

namespace StatisticReadings {

namespace {

// The level below which a p is called small; the window marks adjusted values at or below it too.
constexpr double kLevel = 0.05;

// What is left of a small p once the family's trials are counted.
QString adjustedPart(const std::optional<Adjusted>& adjusted, const QLocale& locale)
{
    // With no adjusted figures, only a general warning about multiple tests is given.
    if (!adjusted)
        return QStringLiteral(" Entre muchas pruebas alguna sale así por azar: mire su p ajustada en el registro.");
    const QString family = adjusted->session ? QStringLiteral("de esta sesión") : QStringLiteral("del registro");
    QString text = QStringLiteral(" Con las %1 pruebas %2, p ajustada (Holm) = %3")
                       .arg(StatisticTexts::count(adjusted->size, locale), family,
                            StatisticTexts::probability(adjusted->holm, locale));
    // A Holm value of 0.12 adds that the result no longer stands out; 0.03 just ends the sentence.
    return text + (adjusted->holm > kLevel ? QStringLiteral(": contadas todas, ya no destaca.") : QStringLiteral("."));
}

QString valueText(double value, bool count, const QLocale& locale)
{
    // Count statistics are rounded to the nearest integer, so 3.6 shows as 4. Other statistics get
    // two decimals.
    return count ? StatisticTexts::count(std::llround(value), locale) : StatisticTexts::decimal(value, 2, locale);
}

} // namespace

QString term(const zelvor::TermStatistics& figures, const std::optional<Adjusted>& adjusted, const QLocale& locale)
{
    // A non-finite expected count gives an empty reading.
    if (!std::isfinite(figures.expected))
        return {};
    const QString p = StatisticTexts::probability(figures.p, locale);
    // The cases are tried in order: zero observed, then a large p at or below expectation, then a
    // large p above it, then a small p. For example, 12 observed against 8.4 expected with p = 0.2
    // reads as the third case. A p of exactly 0.05 counts as small.
    if (figures.observed == 0)
        return QStringLiteral("No aparece ninguna vez en estos saltos; por azar se esperaban %1.")
            .arg(StatisticTexts::expected(figures.expected, locale));
    if (figures.p > kLevel && static_cast<double>(figures.observed) <= figures.expected)
        return QStringLiteral("Tantas coincidencias como se esperan por azar, o menos: nada fuera de lo común.");
    if (figures.p > kLevel)
        return QStringLiteral("Algo más de las que se esperan por azar, pero una diferencia así es corriente "
                              "(p = %1).")
            .arg(p);
    return QStringLiteral("Más de las que se esperan por azar: p = %1.").arg(p) + adjustedPart(adjusted, locale);
}

bool cannotSeparate(const ControlRun& run)
{
    // An empty run is never reported as unable to separate. Values are compared by exact equality
    // with the real value.
    return !run.values.empty() &&
           std::all_of(run.values.begin(), run.values.end(), [&run](double value) { return value == run.realValue; });
}

QString control(const ControlRun& run, const std::optional<Adjusted>& adjusted, const QLocale& locale)
{
    const QString p = StatisticTexts::probability(run.p, locale);
    if (cannotSeparate(run)) {
        QString text = QStringLiteral("Los %1 textos de control dan todos el mismo valor que el real, %2: este "
                                      "estadístico no separa aquí el texto real de los barajados, y su p no dice "
                                      "nada.")
                           .arg(run.values.size())
                           .arg(valueText(run.realValue, run.count, locale));
        // For the best-of-H statistic, the advice is to use fewer hits. For a count whose real
        // value is 0, the note says the term appears nowhere.
        if (!run.count)
            text += QStringLiteral(" Entre H = %1 matrices siempre hay alguna con la mejor puntuación posible: pruebe "
                                   "con menos coincidencias (una distancia menor) o con términos menos frecuentes.")
                        .arg(StatisticTexts::count(run.hits, locale));
        else if (run.realValue == 0)
            text += QStringLiteral(" El término no aparece en ninguno, ni en el texto real.");
        return text;
    }
    if (run.p > kLevel)
        return QStringLiteral("El valor real cae entre los de los textos de control (p = %1): nada que el azar no "
                              "explique.")
            .arg(p);
    return QStringLiteral("El valor real supera al de casi todos los textos de control: p = %1.").arg(p) +
           adjustedPart(adjusted, locale);
}

QString repeatedControl()
{
    // Starts with a space because it is appended to another reading.
    return QStringLiteral(" Este control repite uno ya anotado en esta sesión (mismo control, R, semilla y "
                          "resultado): no se anota otra vez.");
}

} // namespace StatisticReadings
