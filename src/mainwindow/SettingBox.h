#pragma once

#include <QComboBox>

// One of the four setting boxes: fixed items, no typing, cream on its default item and light orange on any
// other. The colour follows the user's choices only; items selected by the program keep the colour they had
// unless the program asks for the default colour.
class SettingBox : public QComboBox
{
    Q_OBJECT

public:
    SettingBox(const QStringList& items, int defaultIndex, QWidget* parent = nullptr);

    int defaultIndex() const { return m_defaultIndex; }
    // Cream on the default item, light orange otherwise.
    void applyChoiceColour();
    // Cream whatever the item.
    void applyNormalColour();
    // Selects an item from the program: no change handler runs and the box turns cream.
    void selectNormal(int index);
    // Lets the user choose item `index`, or shows it greyed where neither the list nor the keys can choose it.
    void setItemEnabled(int index, bool enabled);
    bool itemEnabled(int index) const;

private:
    void setBoxColour(const QColor& colour);

    int m_defaultIndex;
};
