// The panels laid over the hit area while they are shown: no hits, busy.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/TALed.h"
#include "controls/TBlinkLabel.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"

#include <QLabel>

namespace MainLayout {

namespace {

// One small square lamp on `parent` at (left, 8): red when true, maroon when false, with an
// interval of 300. It starts switched on.
TALed* lamp(QWidget* parent, const QString& name, int left)
{
    auto* created = new TALed(parent);
    created->setObjectName(name);
    created->setLedStyle(TLEDStyle::LEDSqSmall);
    created->setBordered(false);
    created->setTrueColor(Colours::kRed);
    created->setFalseColor(Colours::kMaroon);
    created->setBorderColor(Colours::kDarkBlue);
    created->setInterval(300);
    created->setValue(true);
    created->move(left, 8);
    return created;
}

// The no-hit panel (300 × 72 at 22, 107) holds a lamp on each side of a blinking caption, with the
// search settings line below them.
void buildNoHits(QWidget* form, MainControls& c)
{
    QLabel* panel =
        ControlFactory::panel(form, "PNohay", QRect(22, 107, 300, 72), QString(), Colours::kDarkBlue, Qt::white);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.PNohay = panel;
    // The lamps sit at x 40 and 244, on either side of the caption, which spans 62 to 238 (62 +
    // 176).
    c.ALed1 = lamp(panel, "ALed1", 40);
    c.LOpcionAbierta = new TBlinkLabel("No hay Coincidencias", panel);
    c.LOpcionAbierta->setObjectName("LOpcionAbierta");
    c.LOpcionAbierta->setGeometry(62, 6, 176, 20);
    c.LOpcionAbierta->setAlignment(Qt::AlignCenter);
    c.LOpcionAbierta->setFont(ProgramFonts::msSansSerif(13, true));
    c.LOpcionAbierta->setVelocidad(600);
    ControlFactory::setTextColour(c.LOpcionAbierta, Qt::white);
    c.ALed2 = lamp(panel, "ALed2", 244);
    // The settings line of a long term takes two lines.
    c.PRBuscar = ControlFactory::panel(panel, "PRBuscar", QRect(6, 32, 288, 34), QString(), Colours::kDarkBlue,
                                       Colours::kYellow);
    // Word wrap, with the 34-pixel height, gives a long settings line its second line.
    c.PRBuscar->setFont(ProgramFonts::msSansSerif(10));
    c.PRBuscar->setWordWrap(true);
    // Built hidden; ResultsView shows and hides it.
    panel->hide();
}

} // namespace

void buildNoticePanels(QWidget* form, MainControls& c)
{
    buildNoHits(form, c);
    // The busy panel (200 × 30 at 70, 118) lies inside the no-hit panel's area, 22–322 by 107–179.
    c.PEspere = ControlFactory::panel(form, "PEspere", QRect(70, 118, 200, 30), "En proceso, espera...", Qt::black,
                                      Colours::kYellow);
    c.PEspere->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.PEspere->setFont(ProgramFonts::msSansSerif(13, true));
    c.PEspere->hide();
    // c.PError must already exist, which is why buildAll calls this builder last. Raising it keeps
    // it above the two panels just created.
    c.PError->raise();
}

} // namespace MainLayout
