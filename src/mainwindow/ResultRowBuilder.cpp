// The result row: results counter and status panel, direct and reverse counts, strand mode.

#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "engine/Formats.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainTexts.h"

#include <QLabel>

namespace MainLayout {

namespace {

constexpr int kTop = 76;
constexpr int kHeight = 18;

QLabel* countPanel(QWidget* form, const QString& name, int left, int width, const QString& text)
{
    return ControlFactory::panel(form, name, QRect(left, kTop, width, kHeight), text, Qt::black, Qt::white);
}

} // namespace

void buildResultRow(QWidget* form, MainControls& c)
{
    using ControlFactory::label;
    // One pixel to the left of the other captions: the word needs 55 in the fallback fonts.
    label(form, "LResultados", QRect(7, kTop, 55, kHeight), "Resultados ");
    c.PContResul = countPanel(form, "PContResul", 62, 42, "0");
    c.PFIn = countPanel(form, "PFIn", 108, 124, Cp1252Text::toQt(zelvor::statusText(zelvor::RunStatus::Idle)));
    label(form, "LDirectas", QRect(242, kTop, 42, kHeight), "Directas");
    c.PDirectas = countPanel(form, "PDirectas", 284, 40, "0");
    label(form, "LInversas", QRect(334, kTop, 30, kHeight), "Inver.");
    c.PInversas = countPanel(form, "PInversas", 364, 40, "0");
    label(form, "LUnida", QRect(414, kTop, 30, kHeight), "Unida");
    c.PHebraSN = countPanel(form, "PHebraSN", 444, 36, "----");
}

} // namespace MainLayout
