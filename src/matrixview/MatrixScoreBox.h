#pragma once

#include "stats/MatrixProximity.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The small panel above the legend of the matrix window that shows the score of the matrix on screen: how compactly
// it holds the secondary terms around the primary one (-log10 p_M), or "--" when there is none to show.
namespace MatrixScoreBox {

// Creates the panel "PPuntuacion" on the matrix window, at its place above the legend.
QLabel* build(QWidget* window);
// "Puntuación 3,21" for a matrix's score; "Puntuación --" when there is none.
QString text(const std::optional<zelvor::MatrixProximity>& proximity);
// Shows a matrix's score, with p_M and the value charged for picking it among `hits` hits in its hint; nothing
// gives "--" with the reason in the hint (`noTerms`: the run has no secondary term).
void show(QLabel* box, const std::optional<zelvor::MatrixProximity>& proximity, long long hits, bool noTerms);

} // namespace MatrixScoreBox
