#pragma once

#include "mainwindow/MainControls.h"

namespace zelvor {
class SearchModel;
}

// Puts the term entry's derived state on the window after every change: the two counters, the search form
// display with its repeated notice (the letters that will be sought, as glyphs on a text with an alphabet of its
// own, right to left for a text written so), and the hidden search form field.
class EntryView
{
public:
    explicit EntryView(MainControls& controls) : m_c(controls) {}

    void show(const zelvor::SearchModel& model);
    // The entry's normal look: black on cream.
    void showNormalEntry();

private:
    void showRepeated(bool repeated);

    MainControls& m_c;
};
