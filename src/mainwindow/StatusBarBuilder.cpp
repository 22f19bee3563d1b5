// The status bar: program, maker, date, time, and the strand length laid over the last panel.

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"

#include <QLabel>

namespace MainLayout {

namespace {

constexpr int kHeight = 19;

struct StatusPanel
{
    int width;
    const char* text;
    Qt::Alignment alignment;
};

} // namespace

void buildStatusBar(QWidget* form, MainControls& c)
{
    const int top = kClientHeight - kHeight;
    auto* bar = new QWidget(form);
    bar->setObjectName("StatusBar1");
    bar->setGeometry(0, top, kClientWidth, kHeight);
    c.StatusBar1 = bar;
    // One pixel smaller than the window's font, so that the longest date fits its 180-pixel panel.
    bar->setFont(ProgramFonts::msSansSerif(10));

    // The last panel runs to the window's edge, under the strand length.
    const StatusPanel panels[] = {{150, "Zelvor  v.3.1", Qt::AlignCenter},
                                  {150, "Tamrix Software", Qt::AlignCenter},
                                  {180, "Fecha", Qt::AlignCenter},
                                  {95, "Hora", Qt::AlignCenter},
                                  {kClientWidth - 575, "          Caracteres ", Qt::AlignLeft}};
    int left = 0;
    for (size_t i = 0; i < std::size(panels); ++i) {
        QLabel* panel = ControlFactory::label(bar, "StatusPanel" + QString::number(i),
                                              QRect(left, 1, panels[i].width, kHeight - 1), panels[i].text);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(panels[i].alignment | Qt::AlignVCenter);
        c.statusPanels[i] = panel;
        left += panels[i].width;
    }
    c.PConTora = ControlFactory::panel(form, "PConTora", QRect(670, top + 4, 70, 13), "0", Qt::black, Colours::kLime);
    c.PConTora->setFrameStyle(QFrame::NoFrame);
}

} // namespace MainLayout
