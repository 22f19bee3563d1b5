#pragma once

#include "mainwindow/MainControls.h"

#include "engine/Results.h"

namespace zelvor {
class SearchModel;
}

// The only writer of the main window's result widgets: counters, status, term slots, hit list, history and the
// take-back buttons. It shows the model's values through the texts Formats.h makes; the window adds only the
// state of a running search.
class ResultsView
{
public:
    explicit ResultsView(MainControls& controls) : m_c(controls) {}

    void showAll(const zelvor::SearchModel& model);

    // `PFIn`: "--------------------" in white, "Procesando" in red on white, "Fin Proceso" in lime, on black.
    void showStatus(zelvor::RunStatus status);
    // `PCoincidencias` while a search runs: lime once something was found, red otherwise.
    void showHitCount(int count);
    // While a search runs: the hits the model has taken so far, added to the hit list, and the direction counters.
    void showGrowingHits(const zelvor::SearchModel& model);
    // The user started typing a new term: the status goes back to idle and the no-hit notice goes.
    void showTyping();
    void hideNoHits();

private:
    void showPanels(const zelvor::SearchModel& model);
    void showSlots(const zelvor::SearchModel& model);
    void showLists(const zelvor::SearchModel& model);
    void showTakeBackButtons(const zelvor::SearchModel& model);
    void showResultCount(int count);

    MainControls& m_c;
    int m_listedSource = 0; // the term list whose records the hit list shows
};
