/*
 * Copies the model's four settings into their boxes without firing handlers, recolouring only the
 * boxes whose item actually changed, and keeps the type panel in step with the type box.
 */
#include "SettingsView.h"

#include "controls/Colours.h"
#include "engine/SearchModel.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/SettingBox.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

// Returns whether the item changed.
bool select(SettingBox* box, int index, SettingsView::Colour colour)
{
    // An unchanged box keeps its colour, so a user's light orange survives a refresh.
    if (box->currentIndex() == index)
        return false;
    {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
    if (colour == SettingsView::Colour::Program)
        box->applyNormalColour();
    else
        box->applyChoiceColour();
    return true;
}

} // namespace

void SettingsView::show(const zelvor::SearchModel& model, Colour colour)
{
    select(m_c.CBuscarSecun, static_cast<int>(model.rule()), colour);
    select(m_c.ComboDistancia, model.distanceIndex(), colour);
    select(m_c.ComboBusqueda, static_cast<int>(model.direction()), colour);
    // The type panel is redrawn only when the type item moved.
    if (select(m_c.ComboTipo, static_cast<int>(model.termType()), colour))
        showType();
}

void SettingsView::showType()
{
    m_c.PTipo->setText("Tipo  " + m_c.ComboTipo->currentText());
    ControlFactory::setTextColour(m_c.PTipo, m_c.ComboTipo->currentIndex() == 0 ? Qt::white : Colours::kYellow);
}
