#pragma once

#include "mainwindow/MainControls.h"

namespace zelvor {
class SearchModel;
}

// The four setting boxes and the type panel above the entry. After every operation that changes the model's
// settings the boxes are set from the model here, so a box always shows what the next search uses.
class SettingsView
{
public:
    // The colour a box takes when its item changes: the cream of an item the program selects, or the colour of
    // a user's choice (cream on the box's default item, light orange otherwise) for settings read from a file.
    enum class Colour
    {
        Program,
        Choice
    };

    explicit SettingsView(MainControls& controls) : m_c(controls) {}

    // Selects the model's settings; boxes whose item changes take `colour`. No change handler runs.
    void show(const zelvor::SearchModel& model, Colour colour);
    // `PTipo`: "Tipo  " and the type box's text, white on its default item and yellow otherwise.
    void showType();

private:
    MainControls& m_c;
};
