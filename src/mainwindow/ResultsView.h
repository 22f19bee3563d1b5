#pragma once

#include "mainwindow/MainControls.h"

#include "engine/Results.h"

#include <QString>

namespace zelvor {
class SearchModel;
}

// The only writer of the main window's result widgets: counters, status, term slots, hit list, history and the
// take-back buttons. It shows the model's values through the texts Formats.h makes (terms in the glyphs of the
// text searched, TermGlyphs), and keeps what the window adds of its own: the status panel and the no-hit notice.
class ResultsView
{
public:
    // What the view shows besides the model's values.
    struct Shown
    {
        zelvor::RunStatus status = zelvor::RunStatus::Idle;
        bool noHits = false;
    };

    explicit ResultsView(MainControls& controls) : m_c(controls) {}

    void showAll(const zelvor::SearchModel& model);
    const Shown& shown() const { return m_shown; }
    // Puts back what a command changed: the status and the notice.
    void restore(const Shown& shown);

    // `PFIn`: "--------------------" in white, "Procesando" in red on white, "Fin Proceso" in lime, on black.
    void showStatus(zelvor::RunStatus status);
    // A search closed having found `found` hits or matrices: "Fin Proceso", and the no-hit notice when none.
    void showClosed(int found);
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
    static QString historyText(const zelvor::SearchModel& model);
    void showTakeBackButtons(const zelvor::SearchModel& model);
    void showResultCount(int count);

    MainControls& m_c;
    Shown m_shown;
    int m_listedSource = 0; // the term list whose records the hit list shows
};
