// The term entry with its counters, the search form display, the letter total and the four setting boxes.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/TBlinkLabel.h"
#include "engine/SearchSettings.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SettingBox.h"
#include "mainwindow/TermEntry.h"

#include <QLabel>
#include <QLineEdit>

namespace MainLayout {

namespace {

// Captions sit on the row at 34 and their controls below at 50, 22 pixels high; the 16-pixel
// panels start one pixel higher.
constexpr int kLabelTop = 34;
constexpr int kControlTop = 50;
constexpr int kControlHeight = 22;

// A small, centred navy counter, 18 by 15, on the caption row; it starts as "20" until
// EntryView::show rewrites it.
QLabel* counter(QWidget* form, const QString& name, int left, const QString& hint)
{
    QLabel* created = ControlFactory::label(form, name, QRect(left, kLabelTop, 18, 15), "20");
    created->setAlignment(Qt::AlignCenter);
    created->setFont(ProgramFonts::msSansSerif(11, true));
    created->setToolTip(hint);
    ControlFactory::setTextColour(created, Colours::kNavy);
    return created;
}

void buildEntry(QWidget* form, MainControls& c)
{
    ControlFactory::label(form, "LCaracteres", QRect(8, kLabelTop, 54, 15), "Caracteres");
    c.LContadorLatinos = counter(form, "LContadorLatinos", 61, " Disponibles ");
    // The type panel, white on black, shares the caption row, one pixel higher and 16 pixels tall.
    c.PTipo =
        ControlFactory::panel(form, "PTipo", QRect(80, kLabelTop - 1, 64, 16), "Tipo  Normal", Qt::black, Qt::white);
    // The window's 11-pixel font does not fit "Tipo  Sin Voc." between the counter and "Buscará".
    c.PTipo->setFont(ProgramFonts::msSansSerif(9));
    // The term entry is 136 pixels wide, the same as the form display beside it.
    c.ETeclado = new TermEntry(form);
    c.ETeclado->setObjectName("ETeclado");
    c.ETeclado->setGeometry(8, kControlTop, 136, kControlHeight);
    c.ETeclado->setFont(ProgramFonts::courierNew(11, true));
    // Black on cream is also the look that EntryView::showNormalEntry restores.
    ControlFactory::setColours(c.ETeclado, Colours::kCream, Qt::black);
}

void buildFormDisplay(QWidget* form, MainControls& c)
{
    ControlFactory::label(form, "LBuscara", QRect(148, kLabelTop, 42, 15), "Buscará");
    c.LContadorHebreo = counter(form, "LContadorHebreo", 190, " Utilizados ");
    c.LContadorHebreo->setText("0");
    c.PRepe =
        ControlFactory::panel(form, "PRepe", QRect(212, kLabelTop - 1, 72, 16), QString(), Colours::kMaroon, Qt::white);
    c.BlinkLabel1 = new TBlinkLabel("- Repetida -", c.PRepe);
    c.BlinkLabel1->setObjectName("BlinkLabel1");
    c.BlinkLabel1->setGeometry(1, 1, 70, 14);
    c.BlinkLabel1->setAlignment(Qt::AlignCenter);
    c.BlinkLabel1->setVelocidad(1000);
    // Hidden until EntryView::showRepeated shows it for a repeated form.
    c.PRepe->hide();
    c.EHebreo = ControlFactory::panel(form, "EHebreo", QRect(148, kControlTop, 136, kControlHeight), QString(),
                                      Qt::black, Colours::kAqua, Qt::AlignLeft);
    c.EHebreo->setFont(ProgramFonts::courierNew(11, true));
    c.EHebreo->setIndent(2);
}

void buildLetterTotal(QWidget* form, MainControls& c)
{
    ControlFactory::label(form, "LTotalCaracteres", QRect(288, kLabelTop, 100, 15), "Total caracteres ......");
    // The total panel is 44 wide and ends at 332, before the setting boxes that start at 390.
    c.PCLetras =
        ControlFactory::panel(form, "PCLetras", QRect(288, kControlTop, 44, kControlHeight), "0", Qt::black, Qt::white);
    c.PCLetras->setToolTip(" Total ");
}

// One item per distance from zelvor::distances, in the order given, as decimal text.
QStringList distanceItems()
{
    QStringList items;
    for (int distance : zelvor::distances())
        items.append(QString::number(distance));
    return items;
}

// Each box gets a caption above it named "L" plus the box's own name, e.g. "LComboTipo", as wide
// as the box; defaultIndex picks the starting item.
SettingBox* settingBox(QWidget* form, const QString& name, const QString& caption, int left, int width,
                       const QStringList& items, int defaultIndex)
{
    ControlFactory::label(form, "L" + name, QRect(left, kLabelTop, width, 15), caption);
    auto* box = new SettingBox(items, defaultIndex, form);
    box->setObjectName(name);
    box->setGeometry(left, kControlTop, width, kControlHeight);
    return box;
}

void buildSettingBoxes(QWidget* form, MainControls& c)
{
    c.CBuscarSecun = settingBox(form, "CBuscarSecun", "L.S.E. Búsq. Sec.", 390, 132,
                                {"Primera Coincidencia", "Más Corta.", "Más Corta Centrada"}, 1);
    c.ComboDistancia =
        settingBox(form, "ComboDistancia", "Distancia", 525, 62, distanceItems(), zelvor::kDefaultDistanceIndex);
    // The defaults are index 2, "Completa", for the search and index 0, "Normal", for the type.
    c.ComboBusqueda = settingBox(form, "ComboBusqueda", "Búsqueda", 590, 78, {"Directa", "Inversa", "Completa"}, 2);
    c.ComboTipo = settingBox(form, "ComboTipo", "Tipo", 671, 71, {"Normal", "A - Z", "A - B", "B - A", "Sin Voc."}, 0);
}

// Working fields that are never shown: the search form and the year of a replayed year search.
void buildHiddenFields(QWidget* form, MainControls& c)
{
    c.EBuscar = new QLineEdit(form);
    c.EBuscar->setObjectName("EBuscar");
    c.EBuscar->hide();
    c.EFecha = new QLineEdit(form);
    c.EFecha->setObjectName("EFecha");
    // At most four characters: one year.
    c.EFecha->setMaxLength(4);
    c.EFecha->hide();
}

} // namespace

void buildInputRow(QWidget* form, MainControls& c)
{
    // Every builder uses absolute geometry and fills only its own fields of c, so their order does
    // not affect placement.
    buildEntry(form, c);
    buildFormDisplay(form, c);
    buildLetterTotal(form, c);
    buildSettingBoxes(form, c);
    buildHiddenFields(form, c);
}

} // namespace MainLayout
