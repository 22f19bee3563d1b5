/*
 * Shows the program's about box. The constructor builds the name, version and date labels, the
 * icon, a link label, the logo and two buttons at fixed places. The link is handled by the
 * dialog's own eventFilter, which calls InternetClick on a left click, and that passes the maker's
 * address to openAddress. "Textos ..." builds a TFormTextos and passes it to showModal. The
 * constructor assigns both std::function members only as its last steps, so replacing them takes
 * effect only after construction. The still logo stays in view unless the GIF loads, in which case
 * the animation covers it and the still logo is hidden.
 */
#include "TFormAcercaDe.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/THilightLabel.h"
#include "controls/WindowPlacement.h"
#include "controls/gif/TGIFImage.h"
#include "engine/ProgramVersion.h"
#include "windows/AboutPictures.h"
#include "windows/TFormTextos.h"

#include <QDesktopServices>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>

#include <stdexcept>

namespace {

// The still and the animated logo share this rectangle, so the animation exactly covers the still
// picture.
const QSize kLogoSize(121, 89);
const QPoint kLogoPlace(4, 4);

QLabel* text(QWidget* parent, const char* name, QRect geometry, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

// The families are tried in order, each one a fallback for the one before. The result is 13 pixels
// high and underlined, as the link's font.
QFont comicSans()
{
    QFont font;
    font.setFamilies({"Comic Sans MS", "Comic Neue", "URW Gothic", "DejaVu Sans"});
    font.setPixelSize(13);
    font.setUnderline(true);
    return font;
}

} // namespace

// A stand-in under the reserved .example domain until the maker's own address is known.
const QString TFormAcercaDe::kMakerAddress = QStringLiteral("http://www.tamrix-software.example/");

TFormAcercaDe::TFormAcercaDe(const QString& programFolder, QWidget* parent) : QDialog(parent)
{
    setObjectName("FormAcercaDe");
    setWindowTitle(" Zelvor.     Acerca de ...");
    // The flags give a title bar, a system menu and a close box, but no minimise or maximise
    // button, to suit the fixed size set next.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(280, 180);
    setFont(ProgramFonts::msSansSerif());
    // The labels and the logo are built before the buttons, which stand below them.
    buildTexts();
    buildLogo(programFolder);

    auto* salir = new QPushButton("&Salir", this);
    salir->setObjectName("BSalir");
    salir->setGeometry(96, 140, 88, 28);
    salir->setCursor(Qt::PointingHandCursor);
    connect(salir, &QPushButton::clicked, this, &TFormAcercaDe::BSalirClick);
    // Beside "Salir", in the room the box leaves at its right.
    auto* textos = new QPushButton("&Textos ...", this);
    textos->setObjectName("BTextos");
    textos->setGeometry(192, 140, 80, 28);
    textos->setCursor(Qt::PointingHandCursor);
    // Without auto-default, focusing this button does not make it the default, so Enter keeps
    // closing the box through "Salir" instead of opening the texts' window.
    textos->setAutoDefault(false);
    textos->setToolTip("Los textos que acompañan al programa, sus licencias y atribuciones");
    connect(textos, &QPushButton::clicked, this, &TFormAcercaDe::BTextosClick);
    // These are the real actions. Code that replaces them must do so after construction, because
    // the constructor would otherwise overwrite its replacements.
    openAddress = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    showModal = [](QDialog& dialog) { dialog.exec(); };
    // The dialog is centred only after its fixed size is set, so the centring uses the final size.
    centreOnScreen(this);
}

void TFormAcercaDe::buildTexts()
{
    text(this, "ProductName", {160, 12, 72, 28}, "Zelvor", ProgramFonts::arial(20, true));
    // The version string is taken by data and size together, so it need not end in a null.
    text(this, "Version", {160, 46, 110, 16},
         QStringLiteral("Versión. ") +
             QString::fromUtf8(zelvor::kProgramVersion.data(), zelvor::kProgramVersion.size()),
         ProgramFonts::msSansSerif());
    text(this, "Copyright", {160, 64, 110, 16}, "Abril 2006", ProgramFonts::msSansSerif());
    // The icon label is created empty and then given a picture rendered at its own 32x32 size.
    QLabel* icon = text(this, "ProgramIcon", {238, 12, 32, 32}, QString(), font());
    icon->setPixmap(AboutPictures::programIcon(icon->size()));

    m_internet = new THilightLabel("Tamrix Software", this);
    m_internet->setObjectName("Internet");
    m_internet->setGeometry(160, 96, 112, 22);
    m_internet->setFont(comicSans());
    // The link text is blue in the normal state, with a navy underline as its highlight style.
    QPalette blue = m_internet->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_internet->setPalette(blue);
    m_internet->setHiLightColor(Colours::kNavy);
    m_internet->setHiLightStyle(THilightLabel::Underline);
    m_internet->setHiLightCursor(Qt::PointingHandCursor);
    m_internet->setToolTip(kMakerAddress);
    // Clicks on the link reach this dialog's eventFilter, which turns a left-button release into
    // InternetClick.
    m_internet->installEventFilter(this);
}

void TFormAcercaDe::buildLogo(const QString& programFolder)
{
    auto* panel = new QFrame(this);
    panel->setObjectName("PLogo");
    panel->setGeometry(12, 12, 134, 102);
    // The sunken panel frames the logo, which sits 4 pixels in from the panel's corner.
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    m_bmpLogo = new QLabel(panel);
    m_bmpLogo->setObjectName("BmpLogo");
    m_bmpLogo->setGeometry(QRect(kLogoPlace, kLogoSize));
    m_bmpLogo->setPixmap(AboutPictures::stillLogo());

    // The GIF widget is created before loading so that a failed load can simply delete it.
    auto* gif = new TGIFImage(panel);
    gif->setObjectName("GifLogo");
    gif->setGeometry(QRect(kLogoPlace, kLogoSize));
    gif->setLoop(false);
    bool loaded = false;
    // A load fails either by returning false or by throwing std::runtime_error. Both leave loaded
    // false.
    try {
        loaded = gif->loadFromFile(QDir(programFolder).filePath("ApliGraf/Logo.gif"));
    } catch (const std::runtime_error&) {
        // A logo file that cannot be read is as good as none: the still logo stands in.
    }
    if (!loaded) {
        // After a failed load, m_gifLogo stays null, so gifLogo() reports null and the still logo
        // remains visible.
        delete gif;
        return;
    }
    gif->setAnimate(true);
    m_gifLogo = gif;
    // The still logo is hidden so that only the animation shows.
    m_bmpLogo->hide();
}

bool TFormAcercaDe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_internet && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The link fires only on a left-button release inside the label, so a press that is
        // dragged off the label and released outside does nothing.
        if (mouse->button() == Qt::LeftButton && m_internet->rect().contains(mouse->position().toPoint()))
            InternetClick();
    }
    // The event always goes on to the base class; a click on the link is acted on, not consumed.
    return QDialog::eventFilter(watched, event);
}

void TFormAcercaDe::InternetClick()
{
    openAddress(QUrl(kMakerAddress));
}

void TFormAcercaDe::BTextosClick()
{
    // The texts' window lives on the stack, parented to this box, only for as long as showModal
    // runs.
    TFormTextos texts(this);
    showModal(texts);
}

void TFormAcercaDe::BSalirClick()
{
    accept();
}
