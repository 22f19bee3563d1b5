/*
 * Refreshes the term-entry display from a SearchModel: both counters, the hidden search form, the
 * glyph form with its reading direction, and the repeated notice. showNormalEntry restores the
 * entry's cream colours.
 */
#include "EntryView.h"

#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "controls/TermGlyphs.h"
#include "engine/SearchModel.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/TermEntry.h"

#include <QLabel>
#include <QLineEdit>

void EntryView::show(const zelvor::SearchModel& model)
{
    m_c.LContadorLatinos->setText(QString::number(model.availableCharacters()));
    m_c.EBuscar->setText(Cp1252Text::toQt(model.searchForm()));
    m_c.EHebreo->setText(TermGlyphs::ofBytes(model.formDisplay(), model.alphabet()));
    const zelvor::Text* text = model.strand().source();
    // With no source text, the display reads left to right.
    const bool rightToLeft = text && text->about.direction == zelvor::WritingDirection::RightToLeft;
    m_c.EHebreo->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    showRepeated(model.formRepeated());
    m_c.LContadorHebreo->setText(QString::number(model.usedCharacters()));
}

void EntryView::showNormalEntry()
{
    ControlFactory::setColours(m_c.ETeclado, Colours::kCream, Qt::black);
}

void EntryView::showRepeated(bool repeated)
{
    // A repeated form shows white on maroon with its notice visible; otherwise the display is aqua
    // on black and the notice is hidden.
    if (repeated)
        ControlFactory::setColours(m_c.EHebreo, Colours::kMaroon, Qt::white);
    else
        ControlFactory::setColours(m_c.EHebreo, Qt::black, Colours::kAqua);
    m_c.PRepe->setVisible(repeated);
}
