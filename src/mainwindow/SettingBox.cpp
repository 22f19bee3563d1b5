/*
 * A combo box whose colour shows whether it rests on its default item. Program selections go
 * through selectNormal, and user choices call applyChoiceColour.
 */
#include "SettingBox.h"

#include "controls/Colours.h"
#include "mainwindow/ControlFactory.h"

#include <QStandardItemModel>

SettingBox::SettingBox(const QStringList& items, int defaultIndex, QWidget* parent)
    : QComboBox(parent), m_defaultIndex(defaultIndex)
{
    addItems(items);
    setEditable(false);
    setMaxVisibleItems(20);
    setCursor(Qt::PointingHandCursor);
    applyNormalColour();
}

void SettingBox::applyChoiceColour()
{
    setBoxColour(currentIndex() == m_defaultIndex ? Colours::kCream : Colours::kLightOrange);
}

void SettingBox::applyNormalColour()
{
    setBoxColour(Colours::kCream);
}

void SettingBox::selectNormal(int index)
{
    // Blocking signals keeps currentIndexChanged from reaching any listener while the program
    // selects.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    applyNormalColour();
}

void SettingBox::setBoxColour(const QColor& colour)
{
    ControlFactory::setColours(this, colour, Qt::black);
}

void SettingBox::setItemEnabled(int index, bool enabled)
{
    if (auto* items = qobject_cast<QStandardItemModel*>(model()))
        items->item(index)->setEnabled(enabled);
}

bool SettingBox::itemEnabled(int index) const
{
    const auto* items = qobject_cast<const QStandardItemModel*>(model());
    // Without a standard item model, every item counts as enabled, and setItemEnabled then changes
    // nothing.
    return !items || items->item(index)->isEnabled();
}
