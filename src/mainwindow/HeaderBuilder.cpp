// The tool bar: report and matrices-file buttons, the loaded-file lamp, the auxiliary windows, the notices.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/TALed.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ToolIcons.h"

#include <QLabel>
#include <QToolButton>

namespace MainLayout {

namespace {

// Every tool button is 26 pixels square and sits 3 pixels from the top of the 32-pixel bar,
// leaving 3 pixels above and below.
QRect toolSlot(int left)
{
    return {left, 3, 26, 26};
}

void buildButtons(QWidget* bar, MainControls& c)
{
    using ControlFactory::toolButton;
    // The slots step by 28 (6, 34, 62, 90, 118), which is a 26-pixel button and a 2-pixel gap;
    // larger steps separate groups, and the lamp sits in the gap at 150.
    c.BImprimir = toolButton(bar, "BImprimir", toolSlot(6), ToolIcons::printer(), "Imprimir");
    c.BSalvar = toolButton(bar, "BSalvar", toolSlot(34), ToolIcons::saveText(), " Salvar Fichero (txt) ");
    c.BSalvarMa = toolButton(bar, "BSalvarMa", toolSlot(62), ToolIcons::saveMatrices(), " Salvar Matrices (amtz) ");
    c.BExportar = toolButton(bar, "BExportar", toolSlot(90), ToolIcons::exportResults(), " Exportar Resultados ");
    c.BCargar = toolButton(bar, "BCargar", toolSlot(118), ToolIcons::loadMatrices(), " Cargar Matrices ");
    c.BHebra = toolButton(bar, "BHebra", toolSlot(172), ToolIcons::strand(), " Verificar Hebra ");
    c.BBiblia = toolButton(bar, "BBiblia", toolSlot(200), ToolIcons::bible(), " Matriz / Biblia ");
    c.BEstadistica = toolButton(bar, "BEstadistica", toolSlot(606), ToolIcons::statistics(), "Estadística");
    c.BTexto = toolButton(bar, "BTexto", toolSlot(646), ToolIcons::texts(), " Elegir Texto ");
    c.BAyuda = toolButton(bar, "BAyuda", toolSlot(686), ToolIcons::help(), "Ayuda");
    c.BAcerca = toolButton(bar, "BAcerca", toolSlot(714), ToolIcons::about(), "Acerca de...");
}

void buildLamp(QWidget* bar, MainControls& c)
{
    // The lamp is only moved, never resized here, so it keeps whatever size the TALed has.
    c.LedFichero = new TALed(bar);
    c.LedFichero->setObjectName("LedFichero");
    c.LedFichero->setLedStyle(TLEDStyle::LEDVertical);
    c.LedFichero->setBordered(false);
    c.LedFichero->setBlink(false);
    c.LedFichero->setFalseColor(Colours::kGreen);
    c.LedFichero->setBorderColor(Colours::kGrey);
    c.LedFichero->move(150, 5);
    c.LedFichero->setToolTip(" Fichero de Matrices Cargado ");
}

} // namespace

void buildHeader(QWidget* form, MainControls& c)
{
    // The bar is a label so that it can show a raised panel frame and a filled grey background;
    // the tool-bar controls are its children and are placed inside it.
    auto* bar = new QLabel(form);
    bar->setObjectName("PCabecera");
    // Spans the whole client width at the top, 32 pixels high.
    bar->setGeometry(0, 0, kClientWidth, 32);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setAutoFillBackground(true);
    ControlFactory::setColours(bar, Colours::kGrey, Qt::white);
    c.PCabecera = bar;
    buildButtons(bar, c);
    buildLamp(bar, c);

    // The loading notice, yellow on black, is created hidden.
    c.PAviso = ControlFactory::panel(bar, "PAviso", QRect(234, 6, 150, 20), "Cargando  Biblia ...", Qt::black,
                                     Colours::kYellow);
    c.PAviso->hide();
    // Runs from 400 to 590, clear of BEstadistica at 606.
    c.PCastellano = ControlFactory::panel(bar, "PCastellano", QRect(400, 6, 190, 20), "Biblia en Castellano",
                                          Colours::kNavy, Qt::white);
    c.PCastellano->setFont(ProgramFonts::msSansSerif(12, true));

    // Shown over the hit area when the corpus file is missing or empty, so it belongs to the window itself.
    c.PError = ControlFactory::panel(form, "PError", QRect(125, 122, 240, 26), "Error en el Fichero de Datos.",
                                     Colours::kSilver, Colours::kRed);
    // Raised rather than the sunken frame that panel sets.
    c.PError->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.PError->setFont(ProgramFonts::msSansSerif(12, true));
    c.PError->hide();
}

} // namespace MainLayout
