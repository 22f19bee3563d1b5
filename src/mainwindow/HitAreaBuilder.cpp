// The left area: the hit list, the progress panel, the hit counter, the history counter, the elapsed time
// and the history list.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/TBlinkLabel.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/LongestLineDelegate.h"
#include "mainwindow/MainLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace MainLayout {

namespace {

// The hit list fills the left area, 326 by 114 pixels, in a fixed-pitch font, black on white with
// grey scroll bars.
void buildHitList(QWidget* form, MainControls& c)
{
    c.ListBuscar = new QListWidget(form);
    c.ListBuscar->setObjectName("ListBuscar");
    c.ListBuscar->setGeometry(8, 98, 326, 114);
    c.ListBuscar->setFont(ProgramFonts::courierNew(12));
    // Hit lines differ in width (a skip has one to five digits): uniform item sizes keep thousands of lines
    // fast, and the delegate sizes them all by the longest.
    c.ListBuscar->setUniformItemSizes(true);
    // The list is the delegate's parent, so the delegate is deleted with it.
    c.ListBuscar->setItemDelegate(new LongestLineDelegate(c.ListBuscar));
    // Only one hit can be selected at a time.
    c.ListBuscar->setSelectionMode(QAbstractItemView::SingleSelection);
    ControlFactory::setColours(c.ListBuscar, Qt::white, Qt::black);
    ControlFactory::setPlainScrollBars(c.ListBuscar);
}

// Each arrow is a 28 by 16 blinking label inside the progress panel, 2 pixels from its top, in
// white text.
TBlinkLabel* arrow(QLabel* parent, const QString& name, const QString& text, int left)
{
    auto* created = new TBlinkLabel(text, parent);
    created->setObjectName(name);
    created->setGeometry(left, 2, 28, 16);
    created->setAlignment(Qt::AlignCenter);
    created->setVelocidad(600);
    ControlFactory::setTextColour(created, Qt::white);
    return created;
}

void buildProgress(QWidget* form, MainControls& c)
{
    c.PGauge = ControlFactory::panel(form, "PGauge", QRect(8, 216, 222, 20), "Doble Click para Seleccionar Matriz",
                                     Colours::kDarkBlue, Colours::kYellow);
    c.PGauge->setFont(ProgramFonts::msSansSerif(10));
    // The arrows sit at 2 and 192 inside the 222-pixel panel, and the bar fills the space from 31
    // to 191 between them.
    c.BL1 = arrow(c.PGauge, "BL1", "----->", 2);
    c.BL2 = arrow(c.PGauge, "BL2", "<-----", 192);
    // The bar covers the caption between the arrows; hiding it after a search with hits uncovers the caption.
    c.Gauge1 = new QProgressBar(c.PGauge);
    c.Gauge1->setObjectName("Gauge1");
    c.Gauge1->setGeometry(31, 3, 160, 14);
    c.Gauge1->setTextVisible(false);
    // A range of 0..1 at value 0 starts the bar empty; with no text shown, only the navy chunk
    // marks progress.
    c.Gauge1->setRange(0, 1);
    c.Gauge1->setValue(0);
    ControlFactory::setColours(c.Gauge1, Qt::white, Qt::black);
    // setColours does not touch Highlight, so the filled part is coloured separately.
    QPalette bar = c.Gauge1->palette();
    bar.setColor(QPalette::Highlight, Colours::kNavy);
    c.Gauge1->setPalette(bar);
}

void buildHitCounter(QWidget* form, MainControls& c)
{
    // The caption is 13 pixels high, from 214 to 227, right above the counter panel; both are 98
    // wide.
    QLabel* caption = ControlFactory::label(form, "LCoincidencias", QRect(236, 214, 98, 13), "Coincidencias");
    caption->setAlignment(Qt::AlignCenter);
    c.PCoincidencias =
        ControlFactory::panel(form, "PCoincidencias", QRect(236, 227, 98, 30), "0", Qt::black, Colours::kRed);
    // The counter starts at "0", red on black.
    c.PCoincidencias->setFont(ProgramFonts::arial(22, true));
}

QLabel* elapsedPanel(QWidget* form, const QString& name, int left, const QString& hint)
{
    // Each elapsed-time panel is 22 by 16 and starts at "00", the text ElapsedTime::twoDigits
    // gives for zero.
    QLabel* created = ControlFactory::panel(form, name, QRect(left, 240, 22, 16), "00", Qt::black, Colours::kLime);
    created->setToolTip(hint);
    return created;
}

void buildCounters(QWidget* form, MainControls& c)
{
    ControlFactory::label(form, "LHistorico", QRect(8, 240, 46, 16), "Histórico");
    c.PContHistorico =
        ControlFactory::panel(form, "PContHistorico", QRect(54, 240, 30, 16), "0", Qt::black, Colours::kYellow);
    c.PContHistorico->setToolTip(" Contador Histórico ");
    ControlFactory::label(form, "LProcesado", QRect(90, 240, 68, 16), "Procesado en");
    // Hours, minutes and seconds sit at 160, 184 and 208: 22 pixels wide with 2-pixel gaps.
    c.LPHor = elapsedPanel(form, "LPHor", 160, " Horas ");
    c.LPMin = elapsedPanel(form, "LPMin", 184, " Minutos ");
    c.LPseg = elapsedPanel(form, "LPseg", 208, " Segundos ");
}

void buildHistory(QWidget* form, MainControls& c)
{
    c.MBusquedas = new QPlainTextEdit(form);
    c.MBusquedas->setObjectName("MBusquedas");
    c.MBusquedas->setGeometry(8, 261, 326, 49);
    // Read-only: the history is written by code, not typed.
    c.MBusquedas->setReadOnly(true);
    // No wrapping and no horizontal scroll bar, so lines wider than the memo are cut at its right
    // edge.
    c.MBusquedas->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.MBusquedas->setFont(ProgramFonts::courierNew(9));
    c.MBusquedas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlFactory::setColours(c.MBusquedas, Colours::kCream, Qt::black);
    ControlFactory::setPlainScrollBars(c.MBusquedas);
}

} // namespace

void buildHitArea(QWidget* form, MainControls& c)
{
    // Top to bottom: the list, the progress panel with the hit counter beside it, the counters,
    // then the history.
    buildHitList(form, c);
    buildProgress(form, c);
    buildHitCounter(form, c);
    buildCounters(form, c);
    buildHistory(form, c);
}

} // namespace MainLayout
