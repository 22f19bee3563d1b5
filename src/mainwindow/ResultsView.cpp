/*
 * Copies a SearchModel's counts, term slots, hit list and history into the main window's widgets.
 * m_shown tracks the two things the model does not hold: the status panel and whether the no-hit
 * panel is visible. showAll is the full refresh. showGrowingHits is the incremental path while a
 * search runs: it appends only lines past those already listed. restore, showClosed, showTyping
 * and hideNoHits change just the status and the notice.
 */
#include "ResultsView.h"

#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "controls/TermGlyphs.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "mainwindow/ControlFactory.h"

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
    const zelvor::SearchCounts& panels = model.counts();
    showHitCount(panels.hits);
    m_c.PDirectas->setText(QString::number(panels.direct));
    m_c.PInversas->setText(QString::number(panels.reverse));
    showResultCount(panels.results);
    m_c.PCLetras->setText(QString::number(panels.letters));
    m_c.PRBuscar->setText(TermGlyphs::lineWithTerm(zelvor::summaryText(panels.summary),
                                                   panels.summary ? panels.summary->term : std::string(),
                                                   model.resultsStrand().alphabet()));
    m_c.PHebraSN->setText(toQt(zelvor::strandModeText(panels.strandMode)));
    m_c.PContHistorico->setText(QString::number(panels.historyCount));
    // Reapplies the view's own status and notice after the counters, since the model carries
    // neither.
    restore(m_shown);
}

void ResultsView::restore(const Shown& shown)
{
    showStatus(shown.status);
    m_shown.noHits = shown.noHits;
    m_c.PNohay->setVisible(shown.noHits);
}

void ResultsView::showClosed(int found)
{
    m_shown.noHits = found == 0;
    showStatus(zelvor::RunStatus::Finished);
    m_c.PNohay->setVisible(m_shown.noHits);
}

void ResultsView::showSlots(const zelvor::SearchModel& model)
{
    const zelvor::Alphabet* alphabet = model.resultsStrand().alphabet();
    // Slots are numbered 1 to 10 in the model and stored at termSlots[0] to [9].
    for (int k = 1; k <= 10; ++k) {
        const zelvor::TermSlot& slot = model.slot(k);
        const TermSlotControls& shown = m_c.termSlots[static_cast<size_t>(k - 1)];
        shown.legend->setText(TermGlyphs::lineWithTerm(zelvor::slotLegend(slot, k), slot.term, alphabet));
        shown.form->setText(TermGlyphs::ofBytes(slot.form, alphabet));
        shown.count->setText(toQt(zelvor::countText(slot.count)));
    }
}

void ResultsView::showLists(const zelvor::SearchModel& model)
{
    // Refilling the list must not pass for the user's choice of a line.
    const QSignalBlocker quiet(m_c.ListBuscar);
    m_c.ListBuscar->clear();
    m_c.ListBuscar->addItems(toQt(zelvor::hitListLines(model)));
    // Remembers which list the lines came from, so showGrowingHits can tell whether to append or
    // start over.
    m_listedSource = model.hitListSource();
    m_c.MBusquedas->setPlainText(historyText(model));
}

// A take-back's entry keeps the freed slot's legend: its term is the legend's first word.
QString ResultsView::historyText(const zelvor::SearchModel& model)
{
    const zelvor::Alphabet* alphabet = model.resultsStrand().alphabet();
    QStringList lines;
    for (const zelvor::HistoryEntry& entry : model.history()) {
        // Date entries show no term. A take-back keeps only the text before the first space: "ABC
        // 3" gives "ABC". With no space, find returns npos and substr keeps the whole string.
        std::string term = entry.term;
        if (entry.kind == zelvor::HistoryEntry::Kind::Date)
            term.clear();
        else if (entry.kind == zelvor::HistoryEntry::Kind::TakeBack)
            term = term.substr(0, term.find(' '));
        lines << TermGlyphs::lineWithTerm(zelvor::historyLine(entry), term, alphabet);
    }
    return lines.join('\n');
}

void ResultsView::showGrowingHits(const zelvor::SearchModel& model)
{
    const zelvor::SearchCounts& panels = model.counts();
    m_c.PDirectas->setText(QString::number(panels.direct));
    m_c.PInversas->setText(QString::number(panels.reverse));
    const QSignalBlocker quiet(m_c.ListBuscar);
    // The list starts over when its source changed or when it holds more lines than the model now
    // has. Otherwise it asks for lines from the current count on: with 12 shown and 15 in the
    // model, only the last three are added.
    const auto shown = static_cast<size_t>(m_c.ListBuscar->count());
    if (model.hitListSource() != m_listedSource || shown > model.hitList().size()) {
        m_c.ListBuscar->clear();
        m_listedSource = model.hitListSource();
    }
    m_c.ListBuscar->addItems(toQt(zelvor::hitListLines(model, static_cast<size_t>(m_c.ListBuscar->count()))));
}

void ResultsView::showTakeBackButtons(const zelvor::SearchModel& model)
{
    // Buttons BBorrar[0] to [8] serve take-back commands 1 to 9.
    for (int n = 1; n <= 9; ++n)
        m_c.BBorrar[static_cast<size_t>(n - 1)]->setEnabled(model.takeBackEnabled(n));
}

void ResultsView::showStatus(zelvor::RunStatus status)
{
    // Recorded before painting, so shown() and a later restore see the status actually on screen.
    m_shown.status = status;
    m_c.PFIn->setText(toQt(zelvor::statusText(status)));
    switch (status) {
    case zelvor::RunStatus::Running:
        ControlFactory::setColours(m_c.PFIn, Qt::white, Colours::kRed);
        break;
    case zelvor::RunStatus::Finished:
        ControlFactory::setColours(m_c.PFIn, Qt::black, Colours::kLime);
        break;
    case zelvor::RunStatus::Idle:
        ControlFactory::setColours(m_c.PFIn, Qt::black, Qt::white);
        break;
    }
}

void ResultsView::showHitCount(int count)
{
    m_c.PCoincidencias->setText(QString::number(count));
    // Zero hits shows in red, and any other count in lime.
    ControlFactory::setTextColour(m_c.PCoincidencias, count == 0 ? Colours::kRed : Colours::kLime);
}

void ResultsView::showResultCount(int count)
{
    m_c.PContResul->setText(QString::number(count));
    ControlFactory::setTextColour(m_c.PContResul, count == 0 ? Qt::white : Colours::kLime);
}

void ResultsView::showTyping()
{
    showStatus(zelvor::RunStatus::Idle);
    hideNoHits();
}

void ResultsView::hideNoHits()
{
    // Clears the flag as well as the widget, so the restore inside the next showAll does not bring
    // the panel back.
    m_shown.noHits = false;
    m_c.PNohay->hide();
}
