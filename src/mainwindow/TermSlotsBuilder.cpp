// The ten term slots on the right: legend, colour swatch, search form, count, and the erase buttons.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"

#include <QLabel>
#include <QPushButton>

namespace MainLayout {

namespace {

// Rows start 98 px down and lie 21 px apart, with each control 19 px high. This leaves a 2 px gap
// between rows.
constexpr int kTop = 98;
constexpr int kRowHeight = 21;
constexpr int kControlHeight = 19;

// Builds the controls of slot k (1..10) on one row. Its top is kTop + (k - 1) * kRowHeight, so for
// k = 3 it is 98 + 2 * 21 = 140.
TermSlotControls buildSlot(QWidget* form, int k)
{
    const int top = kTop + (k - 1) * kRowHeight;
    const QString number = QString::number(k);
    TermSlotControls slot;
    slot.legend = ControlFactory::panel(form, "PBuscarEsp" + number, QRect(340, top, 172, kControlHeight), QString(),
                                        Colours::kSilver, Qt::black, Qt::AlignLeft);
    slot.legend->setIndent(2);
    slot.legend->setFont(ProgramFonts::msSansSerif(10));
    // The swatch is 3 px lower and 6 px shorter than the row's other controls, which centres it
    // vertically. For k = 3 it spans y 143..156.
    slot.swatch = ControlFactory::panel(form, "PColor" + number, QRect(515, top + 3, 12, kControlHeight - 6), QString(),
                                        Colours::termColour(k), Qt::black);
    slot.form = ControlFactory::panel(form, "PBuscarHeb" + number, QRect(530, top, 138, kControlHeight), QString(),
                                      Qt::black, Colours::kAqua, Qt::AlignLeft);
    slot.form->setFont(ProgramFonts::courierNew(11, true));
    slot.form->setIndent(2);
    slot.count = ControlFactory::panel(form, "PCont" + number, QRect(671, top, 34, kControlHeight), QString(),
                                       Qt::black, Qt::white);
    return slot;
}

} // namespace

void buildTermSlots(QWidget* form, MainControls& c)
{
    for (int k = 1; k <= 10; ++k)
        c.termSlots[static_cast<size_t>(k - 1)] = buildSlot(form, k);
    // Only nine erase buttons are built, for n = 1..9. Their top, kTop + n * kRowHeight, is the
    // top of slot n + 1. So button n sits beside the second through tenth slots, and the first
    // slot has none.
    for (int n = 1; n <= 9; ++n) {
        const int top = kTop + n * kRowHeight;
        QPushButton* erase = ControlFactory::button(form, "BBorrar" + QString::number(n),
                                                    QRect(708, top, 32, kControlHeight), "B-" + QString::number(n));
        // Every erase button starts disabled.
        erase->setEnabled(false);
        c.BBorrar[static_cast<size_t>(n - 1)] = erase;
    }
}

} // namespace MainLayout
