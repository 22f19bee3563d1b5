/*
 * Builds a fixed-size, read-only dialog for the ten term slots, with each control at an absolute
 * position. Slots 1 to 5 fill the left column and slots 6 to 10 the right column, one row each
 * from `kRowTops`, with a record box under each row. `fill` runs on every showing and copies the
 * model's legends, forms, counts and term-list lines into the controls. The Salir button closes
 * the dialog with accept.
 */
#include "TFormHistoricos.h"

#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"

#include <QFrame>
#include <QPushButton>

namespace {

// These are the top edges per row, for the label rows and then for the record boxes under them.
// Each record box sits 20 pixels below its labels.
const int kRowTops[] = {14, 89, 165, 240, 314};
const int kRecordTops[] = {34, 109, 184, 259, 334};

// These are the x positions of each control within a column; every right-column value is the left
// one plus 335.
struct ColumnPlaces
{
    int color, hebreo, count, direct, reverse, records;
};
const ColumnPlaces kLeft{14, 136, 223, 261, 296, 14};
const ColumnPlaces kRight{349, 471, 558, 596, 631, 349};

// Creates a label with a background and text colour set through its stylesheet. Without a hint,
// its tooltip is empty.
QLabel* box(QWidget* parent, const QString& name, QRect geometry, const QString& background, const QString& text,
            const QString& hint = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(ProgramFonts::msSansSerif());
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }").arg(background, text));
    label->setToolTip(hint);
    return label;
}

} // namespace

// The model is held by reference, so it must outlive the dialog.
TFormHistoricos::TFormHistoricos(const zelvor::SearchModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("FormHistoricos");
    setWindowTitle(QStringLiteral(" Zelvor.     Hist\u00f3rico de B\u00fasquedas."));
    setFixedSize(679, 437);
    setStyleSheet("TFormHistoricos { background: silver; }");
    for (int k = 1; k <= 10; ++k)
        buildSlot(k);
    // The strip is created before the button, so the button is stacked above it.
    auto* strip = new QFrame(this);
    strip->setGeometry(290, 393, 99, 37);
    strip->setStyleSheet("QFrame { background: #1F3A58; }");
    auto* salir = new QPushButton("&Salir", this);
    salir->setObjectName("BSalir");
    salir->setGeometry(302, 399, 75, 25);
    salir->setCursor(Qt::PointingHandCursor);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormHistoricos::buildSlot(int k)
{
    // Slot k's row is (k - 1) % 5. For example, k = 7 goes to the right column, row 1, top 89.
    const ColumnPlaces& x = k <= 5 ? kLeft : kRight;
    const int row = (k - 1) % 5;
    const int top = kRowTops[row];
    SlotControls& slot = m_slots[static_cast<size_t>(k - 1)];
    const QString n = QString::number(k);
    slot.Color = box(this, "Color" + n, {x.color, top, 120, 17}, Colours::termColour(k).name(), "black");
    slot.PHebreo = box(this, "PHebreo" + n, {x.hebreo, top, 85, 17}, "silver", "black");
    // Slot 6's count box is one pixel wider than the column width, and slot 4's direct box starts
    // one pixel left of the column position.
    slot.PCont = box(this, "PCont" + n, {x.count, top, k == 6 ? 34 : 33, 17}, "#1F3A58", "white", " Total Matrices ");
    slot.PD = box(this, "PD" + n, {k == 4 ? 260 : x.direct, top, 33, 17}, "black", "white", " Directas ");
    slot.PI = box(this, "PI" + n, {x.reverse, top, 33, 17}, "black", "white", " Inversas ");
    slot.RHM = new QPlainTextEdit(this);
    slot.RHM->setObjectName("RHM" + n);
    // Slots 1 and 2 get 49-pixel record boxes; the others get 50.
    slot.RHM->setGeometry(x.records, kRecordTops[row], 315, k <= 2 ? 49 : 50);
    slot.RHM->setReadOnly(true);
    slot.RHM->setLineWrapMode(QPlainTextEdit::NoWrap);
    slot.RHM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    slot.RHM->setFont(ProgramFonts::courierNew(12));
    slot.RHM->setStyleSheet("QPlainTextEdit { background: #FEF5D8; color: black; }");
}

void TFormHistoricos::showEvent(QShowEvent* event)
{
    // Filling after the base event refreshes the controls on every showing, not only the first.
    QDialog::showEvent(event);
    fill();
}

void TFormHistoricos::fill()
{
    for (int k = 1; k <= 10; ++k) {
        const zelvor::TermSlot& source = m_model.slot(k);
        SlotControls& slot = m_slots[static_cast<size_t>(k - 1)];
        slot.Color->setText(Cp1252Text::toQt(zelvor::slotLegend(source, k)));
        slot.PHebreo->setText(Cp1252Text::toQt(source.form));
        // The tooltips repeat the full text, which a narrow label may clip.
        slot.Color->setToolTip(slot.Color->text());
        slot.PHebreo->setToolTip(slot.PHebreo->text());
        slot.PD->setText(Cp1252Text::toQt(zelvor::savedCountText(source.savedDirect)));
        slot.PI->setText(Cp1252Text::toQt(zelvor::savedCountText(source.savedReverse)));
        // The box is cleared first, so a slot whose count is now zero does not keep records from
        // an earlier showing.
        slot.RHM->clear();
        // A term that found nothing shows no records.
        if (source.count != 0)
            slot.RHM->setPlainText(Cp1252Text::toQt(zelvor::termListLines(m_model, k)).join('\n'));
        slot.PCont->setText(Cp1252Text::toQt(zelvor::countText(source.count)));
    }
}
