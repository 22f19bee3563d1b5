#pragma once

#include "MainControls.h"

#include <QString>

namespace zelvor {
class SearchModel;
}

// Puts the model's results on the main window: counters, status, term slots, hit list and history. The
// model decides the texts; this decides how they look.
class ResultsView
{
public:
    explicit ResultsView(MainControls& controls) : m_c(controls) {}

    void showAll(const zelvor::SearchModel& model);
    void showPanels(const zelvor::SearchModel& model);
    void showSlots(const zelvor::SearchModel& model);
    void showLists(const zelvor::SearchModel& model);
    void showTakeBackButtons(const zelvor::SearchModel& model);

    // `PFIn`: "--------------------" black on white text, "Procesando" red on white, "Fin Proceso" lime on black.
    void showStatus(const QString& status);
    // `PCoincidencias`: lime once something was found, red otherwise.
    void showHitCount(const QString& count);
    // `PContResul`: lime above 0, white otherwise.
    void showResultCount(const QString& count);
    void clearSlot(int k);

private:
    MainControls& m_c;
};
