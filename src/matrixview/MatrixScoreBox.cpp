/*
 * Builds the score panel of the matrix window and fills it. text() gives the caption with the
 * score to two decimals in the display locale, "∞" for an infinite score and "--" when there is
 * none. show() sets that text and a hint that is either the reason for "--" or p_M beside the
 * value charged for picking this matrix among the hits. build() starts the panel on the empty
 * state.
 */
#include "MatrixScoreBox.h"

#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace MatrixScoreBox {

namespace {

const QString kCaption = QStringLiteral("Puntuación ");

QString probability(double value, const QLocale& locale)
{
    // Nonzero values under 1e-4 go in exponent form with three decimals, and anything else, zero
    // included, with up to four significant digits: 0.00002 takes the exponent form, while 0.0123
    // is shown as 0.0123.
    return value != 0 && value < 1e-4 ? locale.toString(value, 'e', 3) : locale.toString(value, 'g', 4);
}

} // namespace

QLabel* build(QWidget* window)
{
    auto* box = new QLabel(window);
    box->setObjectName("PPuntuacion");
    box->setGeometry(694, 1, 90, 17);
    box->setFont(ProgramFonts::msSansSerif());
    box->setIndent(3);
    box->setStyleSheet(QStringLiteral("QLabel { background: #1F3A58; color: white; }"));
    // A new panel reads "--" with the no-secondary-terms hint until the window scores a matrix.
    show(box, std::nullopt, 0, true);
    return box;
}

QString text(const std::optional<zelvor::MatrixProximity>& proximity)
{
    if (!proximity)
        return kCaption + QStringLiteral("--");
    const double score = proximity->score;
    return kCaption +
           (std::isinf(score) ? QStringLiteral("\u221e") : LocaleTexts::displayLocale().toString(score, 'f', 2));
}

void show(QLabel* box, const std::optional<zelvor::MatrixProximity>& proximity, long long hits, bool noTerms)
{
    box->setText(text(proximity));
    if (!proximity) {
        box->setToolTip(noTerms ? QStringLiteral(" Sin términos secundarios: no hay puntuación ")
                                : QStringLiteral(" Esta matriz no tiene puntuación "));
        return;
    }
    const QLocale locale = LocaleTexts::displayLocale();
    // The count of hits is taken as at least 1, both for charging and in the hint, so a count of 0
    // is charged and shown as 1.
    const double charged = zelvor::chargedPValue(proximity->p, std::max(1LL, hits));
    box->setToolTip(QStringLiteral(" Puntuación -log10 p_M de la matriz en pantalla:  p_M = %1,  cargado por elegirla "
                                   "entre %2 coincidencias = %3 ")
                        .arg(probability(proximity->p, locale))
                        .arg(std::max(1LL, hits))
                        .arg(probability(charged, locale)));
}

} // namespace MatrixScoreBox
