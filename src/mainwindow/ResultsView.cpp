#include "ResultsView.h"

#include "Colours.h"
#include "ControlFactory.h"
#include "Cp1252Text.h"
#include "MainTexts.h"
#include "SearchModel.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

using Cp1252Text::toQt;

void ResultsView::showAll(const zelvor::SearchModel& model)
{
    showPanels(model);
    showSlots(model);
    showLists(model);
    showTakeBackButtons(model);
}

void ResultsView::showPanels(const zelvor::SearchModel& model)
{
    const zelvor::Panels& panels = model.panels();
    showHitCount(toQt(panels.hits));
    m_c.PDirectas->setText(toQt(panels.direct));
    m_c.PInversas->setText(toQt(panels.reverse));
    showResultCount(toQt(panels.results));
    m_c.PCLetras->setText(toQt(panels.letters));
    m_c.PRBuscar->setText(toQt(panels.summary));
    m_c.PHebraSN->setText(toQt(panels.strandJoined));
    m_c.PContHistorico->setText(toQt(panels.historyCount));
    showStatus(toQt(panels.status));
    m_c.PNohay->setVisible(panels.noHits);
}

void ResultsView::showSlots(const zelvor::SearchModel& model)
{
    for (int k = 1; k <= 10; ++k) {
        const zelvor::TermSlot& slot = model.slot(k);
        const TermSlotControls& shown = m_c.termSlots[static_cast<size_t>(k - 1)];
        shown.legend->setText(toQt(slot.legend));
        shown.form->setText(toQt(slot.form));
        shown.count->setText(toQt(slot.count));
    }
}

void ResultsView::showLists(const zelvor::SearchModel& model)
{
    // Refilling the list must not pass for the user's choice of a line.
    const QSignalBlocker quiet(m_c.ListBuscar);
    m_c.ListBuscar->clear();
    m_c.ListBuscar->addItems(toQt(model.hitList()));
    m_c.MBusquedas->setPlainText(toQt(model.history()).join('\n'));
}

void ResultsView::showTakeBackButtons(const zelvor::SearchModel& model)
{
    for (int n = 1; n <= 9; ++n)
        m_c.BBorrar[static_cast<size_t>(n - 1)]->setEnabled(model.takeBackEnabled(n));
}

void ResultsView::showStatus(const QString& status)
{
    m_c.PFIn->setText(status);
    if (status == MainTexts::kStatusRunning)
        ControlFactory::setColours(m_c.PFIn, Qt::white, Colours::kRed);
    else if (status == MainTexts::kStatusDone)
        ControlFactory::setColours(m_c.PFIn, Qt::black, Colours::kLime);
    else
        ControlFactory::setColours(m_c.PFIn, Qt::black, Qt::white);
}

void ResultsView::showHitCount(const QString& count)
{
    m_c.PCoincidencias->setText(count);
    ControlFactory::setTextColour(m_c.PCoincidencias, count == "0" ? Colours::kRed : Colours::kLime);
}

void ResultsView::showResultCount(const QString& count)
{
    m_c.PContResul->setText(count);
    ControlFactory::setTextColour(m_c.PContResul, count.isEmpty() || count == "0" ? Qt::white : Colours::kLime);
}

void ResultsView::clearSlot(int k)
{
    const TermSlotControls& shown = m_c.termSlots[static_cast<size_t>(k - 1)];
    shown.legend->clear();
    shown.form->clear();
    shown.count->clear();
}
