/*
 * Builds the matrix window's widgets at fixed pixel places. Each helper creates children of
 * `window` and stores them in MatrixControls, whose pointers own nothing: Qt's parents do.
 * Siblings paint in creation order, which is why buildMatrixControls calls the helpers in its
 * order. The look comes from style sheets and the program font.
 */
#include "MatrixControls.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>

namespace {

// The shared background of the description, the counters and the button strip.
const char* const kDarkBlue = "#1F3A58";

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& background, const QString& text = {},
              const QString& hint = {})
{
    auto* box = new QLabel(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(ProgramFonts::msSansSerif());
    box->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }")
                           .arg(background, background == "white" || background == "silver" ? "black" : "white"));
    box->setToolTip(hint);
    return box;
}

QFrame* redLine(QWidget* parent, const char* name, QRect geometry)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setStyleSheet("background: #FF0000;");
    return line;
}

QTableWidget* grid(QWidget* window)
{
    // 56 columns of 12 pixels and 25 rows of 15 pixels take 672 by 375 of the 676 by 379 box, so
    // the whole grid shows and the scroll bars are turned off.
    auto* table = new QTableWidget(25, 56, window);
    table->setObjectName("Matriz");
    table->setGeometry(14, 14, 676, 379);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // The style's minimum section size would otherwise limit how narrow the default sizes below
    // can make the sections.
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setDefaultSectionSize(12);
    table->verticalHeader()->setDefaultSectionSize(15);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFrameShape(QFrame::Box);
    table->setLineWidth(1);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFont(ProgramFonts::msSansSerif());
    // With tracking on, the grid gets mouse moves even when no button is pressed.
    table->setMouseTracking(true);
    return table;
}

void buildMarkers(QWidget* window, MatrixControls& c)
{
    // Ten terms of twenty markers each, named by term then letter, so term 10, letter 3 is
    // "PC103". Only the size is set here, not the place.
    for (int term = 1; term <= 10; ++term) {
        for (int letter = 1; letter <= 20; ++letter) {
            auto* marker = new QLabel(window);
            marker->setObjectName(QStringLiteral("PC%1%2").arg(term).arg(letter));
            marker->resize(11, 12);
            marker->setAlignment(Qt::AlignCenter);
            marker->setFont(ProgramFonts::msSansSerif());
            marker->setStyleSheet(
                QStringLiteral("QLabel { background: %1; color: black; }").arg(Colours::termColour(term).name()));
            // At start only the first marker of term 1 is visible.
            marker->setVisible(term == 1 && letter == 1);
            c.markers[static_cast<size_t>(term - 1)][static_cast<size_t>(letter - 1)] = marker;
        }
    }
}

void buildLegend(QWidget* window, MatrixControls& c)
{
    for (int k = 1; k <= 10; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // The rows are 37 pixels apart: term 1 starts at 20 and term 10 at 353. The Hebrew box is
        // 17 below the colour box.
        const int top = 20 + 37 * (k - 1);
        c.Color[i] = label(window, qPrintable(QStringLiteral("Color%1").arg(k)), {694, top, 90, 17},
                           Colours::termColour(k).name());
        // This replaces label's rule: a term colour is a "#rrggbb" name, which would get white
        // text, and the colour boxes need black.
        c.Color[i]->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: black; }").arg(Colours::termColour(k).name()));
        c.PHebreo[i] = label(window, qPrintable(QStringLiteral("PHebreo%1").arg(k)), {694, top + 17, 90, 17}, "silver");
        // The counter sits inside the right end of the Hebrew box (750 to 783 within 694 to 784).
        // It is created later, so it paints on top.
        c.PCont[i] = label(window, qPrintable(QStringLiteral("PCont%1").arg(k)), {750, top + 18, 33, 15}, "black");
        c.PCont[i]->setAlignment(Qt::AlignCenter);
    }
}

void buildDescription(QWidget* window, MatrixControls& c)
{
    // The first row's hint describes the matrix on screen, the second row's the primary search
    // matrix.
    const QString shown = QStringLiteral(" Matriz en Pantalla ");
    const QString primary = QStringLiteral(" Matriz B\u00fasqueda Primaria ");
    c.PDir = label(window, "PDir", {14, 400, 31, 15}, kDarkBlue, {}, shown);
    c.PResulM = label(window, "PResulM", {49, 400, 58, 15}, kDarkBlue, {}, shown);
    c.PResultado = label(window, "PResultado", {111, 400, 131, 15}, kDarkBlue, {}, shown);
    c.PDir2 = label(window, "PDir2", {14, 417, 31, 15}, kDarkBlue, {}, primary);
    c.PResulM2 = label(window, "PResulM2", {49, 417, 58, 15}, kDarkBlue, {}, primary);
    c.PResultado2 = label(window, "PResultado2", {111, 417, 131, 15}, kDarkBlue, {}, primary);
    // The second row starts hidden.
    for (QLabel* second : {c.PDir2, c.PResulM2, c.PResultado2})
        second->hide();
    // LDes is laid over the place of that hidden second row.
    c.LDes = new QLabel(QStringLiteral("--------- Matriz B\u00fasqueda Primaria ---------"), window);
    c.LDes->setObjectName("LDes");
    c.LDes->setGeometry(16, 419, 223, 15);
    c.LDes->setAlignment(Qt::AlignCenter);
    c.LDes->setFont(ProgramFonts::msSansSerif(11, true));
}

void buildCounters(QWidget* window, MatrixControls& c)
{
    // The five counters share the first line; PHebraSN spans the second line beneath them, from
    // 246 to 413.
    c.PDesde = label(window, "PDesde", {246, 400, 31, 15}, "black", {}, " N\u00famero de Matriz ");
    c.PHasta = label(window, "PHasta", {279, 400, 31, 15}, "black", {}, " Total Matrices ");
    c.PCelda = label(window, "PCelda", {314, 400, 31, 15}, "navy", {}, " Posici\u00f3n del Cursor ");
    c.PDirectas = label(window, "PDirectas", {349, 400, 31, 15}, kDarkBlue, {}, " Directas ");
    c.PInversas = label(window, "PInversas", {382, 400, 31, 15}, kDarkBlue, {}, " Inversas ");
    c.PHebraSN = label(window, "PHebraSN", {246, 417, 167, 15}, kDarkBlue);
    for (QLabel* counter : {c.PDesde, c.PHasta, c.PCelda, c.PDirectas, c.PInversas})
        counter->setAlignment(Qt::AlignCenter);
    c.Pc1 = label(window, "Pc1", {420, 400, 17, 17}, "white", {}, "Fondo Color Blanco");
    c.Pc2 = label(window, "Pc2", {420, 417, 17, 17}, "silver", {}, "Fondo Color Gris");
    // The grey switch is the window's own colour: only a border shows where it is.
    c.Pc1->setStyleSheet("QLabel { background: white; border: 1px solid #404040; }");
    c.Pc2->setStyleSheet("QLabel { background: silver; border: 1px solid #404040; }");
    c.Pc1->setCursor(Qt::PointingHandCursor);
    c.Pc2->setCursor(Qt::PointingHandCursor);
}

// Every button sits 5 pixels down in the strip and is 62 by 25, at the given x.
QPushButton* button(QWidget* strip, const char* name, const QString& caption, const QString& hint, int x)
{
    auto* command = new QPushButton(caption, strip);
    command->setObjectName(name);
    command->setGeometry(x, 5, 62, 25);
    command->setToolTip(hint);
    command->setCursor(Qt::PointingHandCursor);
    command->setFont(ProgramFonts::msSansSerif());
    return command;
}

void buildButtons(QWidget* window, MatrixControls& c)
{
    // The strip runs from 443 to 784, to the right edge of the legend column.
    auto* strip = new QFrame(window);
    strip->setGeometry(443, 400, 341, 34);
    strip->setStyleSheet(QStringLiteral("QFrame { background: %1; }").arg(kDarkBlue));
    c.BHistorico = button(strip, "BHistorico", " &Hist.", " Hist\u00f3rico ", 5);
    // Printing and exporting share the print button's place, each as a picture button of half its width.
    c.BImprimir = button(strip, "BImprimir", {}, " Imprimir Matriz ", 72);
    // At 29 wide, print ends at 101 and export runs from 105 to 134, leaving the usual gap before
    // "Anterior" at 139.
    c.BImprimir->resize(29, 25);
    c.BImprimir->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    c.BExportar = button(strip, "BExportar", {}, " Exportar Matriz ", 105);
    c.BExportar->resize(29, 25);
    c.BExportar->setIcon(window->style()->standardIcon(QStyle::SP_DialogSaveButton));
    c.BAnterior = button(strip, "BAnterior", "&Anterior", {}, 139);
    c.BSiguiente = button(strip, "BSiguiente", "S&iguiente", {}, 206);
    c.BSalir = button(strip, "BSalir", "&Salir", {}, 273);
    // A style sheet's colour holds in every state unless the disabled state gets its own: the ends of the
    // matrix list must show on "Anterior" and "Siguiente".
    for (QPushButton* command : {c.BHistorico, c.BImprimir, c.BExportar, c.BAnterior, c.BSiguiente, c.BSalir})
        command->setStyleSheet("QPushButton { background: #E0E0E0; color: black; }"
                               "QPushButton:disabled { color: #808080; }");
}

void buildFooter(QWidget* window, MatrixControls& c)
{
    // The footer lies below the description and buttons, from 453 down to 542, across the grid's
    // and the legend's width.
    c.footer = new QFrame(window);
    c.footer->setGeometry(14, 453, 769, 89);
    c.logo = new QLabel(c.footer);
    c.logo->setObjectName("logo");
    c.logo->setGeometry(10, 20, 139, 47);
    // Any pixmap put in the logo is stretched to its 139 by 47 box.
    c.logo->setScaledContents(true);
    c.PPiePagina = new QLabel(c.footer);
    c.PPiePagina->setObjectName("PPiePagina");
    c.PPiePagina->setGeometry(203, 24, 552, 41);
    c.PPiePagina->setFont(ProgramFonts::msSansSerif(13, true));
    c.PPiePagina->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
}

} // namespace

MatrixControls buildMatrixControls(QWidget* window)
{
    MatrixControls c;
    c.Matriz = grid(window);
    buildMarkers(window, c);
    // The red lines stay inside the grid's box: the two horizontal ones run from 16 to 687, and
    // the two vertical ones from 16 to 390.
    c.LRIni = redLine(window, "LRIni", {16, 150, 671, 1});
    c.LRFin = redLine(window, "LRFin", {16, 240, 671, 1});
    c.Panel1 = redLine(window, "Panel1", {339, 16, 1, 374});
    c.Panel2 = redLine(window, "Panel2", {351, 16, 1, 374});
    buildLegend(window, c);
    buildDescription(window, c);
    buildCounters(window, c);
    buildButtons(window, c);
    buildFooter(window, c);
    return c;
}
