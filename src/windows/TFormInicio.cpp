/*
 * Builds the fixed-size start dialog: a header of coloured raised panels and a picture, the accept
 * and cancel buttons, and a strip along the bottom whose text follows the pointer. The constructor
 * builds the header, then the buttons, then shows the title, so m_panel2 and m_aceptar exist
 * before any event reaches eventFilter. The dialog filters events of itself, the header panels,
 * the button holder, the strip and the accept button. Each mouse move or enter among them rechecks
 * which child lies under the pointer: the credit shows over the accept button, the title anywhere
 * else.
 */
#include "TFormInicio.h"

#include "controls/ProgramFonts.h"
#include "controls/WindowPlacement.h"
#include "windows/DialogPictures.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Descifra  los  Códigos  Ocultos  de  la  Biblia    - CASTELLANO -");
const QString kCredit = QStringLiteral("Desarrollado  por  el  equipo  Zelvor    ( Tamrix Software )");

// Mouse tracking lets the label report moves made with no button held, which eventFilter needs.
QLabel* panel(QWidget* parent, const QString& name, QRect geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without an autofilled background the Window colour that colour() sets would not be painted.
    label->setAutoFillBackground(true);
    label->setMouseTracking(true);
    return label;
}

// Works on a copy of the label's palette, so any other roles the label has keep their colours.
void colour(QLabel* label, const QColor& background, const QColor& text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace

TFormInicio::TFormInicio(const QString& versionText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormInicio");
    // Keeps the text after its first two characters: for "v. 3.1" the title ends in "v. 3.1"
    // again, the "v." here replacing the one dropped.
    setWindowTitle(" Zelvor.  v." + versionText.mid(2));
    setFixedSize(367, 232);
    setFont(ProgramFonts::msSansSerif());
    setMouseTracking(true);
    // Filtering its own events means moves over the bare background also bring the title back.
    installEventFilter(this);
    buildHeader();
    buildButtons();
    showTitle();
    centreOnScreen(this);
}

void TFormInicio::buildHeader()
{
    QLabel* castellano =
        panel(this, "PCastellano", QRect(14, 13, 339, 24), "C A R A C T E R E S   E N   C A S T E L L A N O");
    castellano->setFont(ProgramFonts::msSansSerif(11, true));
    colour(castellano, QColor(0, 0, 128), QColor(255, 255, 0));

    auto* picture = new QLabel(this);
    picture->setObjectName("ImagenInicio");
    picture->setGeometry(14, 44, 130, 114);
    // Sized from the label's geometry, which is set on the line above and so must come first.
    picture->setPixmap(DialogPictures::startPicture(picture->size()));

    QLabel* name = panel(this, "PTitulo", QRect(152, 44, 201, 54), "Zelvor");
    name->setFont(ProgramFonts::arial(28, true));
    colour(name, QColor(0, 0, 64), QColor(0, 255, 255));
    QLabel* publisher =
        panel(this, "PEditor", QRect(152, 104, 201, 54), "Secuencias  de  letras\nequidistantes  en  la  Torá");
    colour(publisher, QColor(0, 0, 64), Qt::white);
    for (QLabel* each : {castellano, name, publisher})
        each->installEventFilter(this);
}

void TFormInicio::buildButtons()
{
    // Created before the buttons, so the buttons, as later siblings, lie above it.
    QLabel* holder = panel(this, "PBotones", QRect(14, 164, 339, 36), QString());
    holder->installEventFilter(this);
    m_aceptar = new QPushButton("&Aceptar", this);
    m_aceptar->setObjectName("BAceptar");
    m_aceptar->setGeometry(150, 169, 94, 26);
    // As the default button, Enter in the dialog accepts it.
    m_aceptar->setDefault(true);
    auto* cancelar = new QPushButton("&Cancelar", this);
    cancelar->setObjectName("BCancelar");
    cancelar->setGeometry(252, 169, 94, 26);
    for (QPushButton* button : {m_aceptar, cancelar}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMouseTracking(true);
    }
    m_aceptar->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The strip spans the full width and ends at 208 + 24 = 232, the dialog's fixed height.
    m_panel2 = panel(this, "Panel2", QRect(0, 208, 367, 24), QString());
    m_panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel2->installEventFilter(this);
}

void TFormInicio::showTitle()
{
    m_panel2->setText(kTitle);
    colour(m_panel2, Qt::black, QColor(0, 255, 255));
}

void TFormInicio::showCredit()
{
    m_panel2->setText(kCredit);
    colour(m_panel2, Qt::black, Qt::white);
}

// A move over "&Aceptar" also reaches the dialog, since the button passes unpressed moves on to its parent; so
// the text follows whatever lies under the pointer, not the widget that reports the move.
bool TFormInicio::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // In Qt 6 both enter and mouse-move events are single-point events, so the global position
        // can be read from either.
        const QPointF global = static_cast<QSinglePointEvent*>(event)->globalPosition();
        // childAt takes dialog coordinates, hence the mapping from the global position.
        if (childAt(mapFromGlobal(global.toPoint())) == m_aceptar)
            showCredit();
        else
            showTitle();
    }
    // Handing on to the base class leaves the event unconsumed, so widgets still get it.
    return QDialog::eventFilter(watched, event);
}
