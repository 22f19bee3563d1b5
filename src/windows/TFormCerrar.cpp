/*
 * Asks the user to confirm leaving the program. The dialog shows a picture in a sunken frame and
 * two buttons that end exec() with Leave or Stay. Closing it by the close box or Escape yields
 * Closed instead. "&Cancelar" is the default button, so Enter keeps the program open.
 */
#include "TFormCerrar.h"

#include "controls/ProgramFonts.h"
#include "controls/WindowPlacement.h"
#include "windows/DialogPictures.h"

#include <QLabel>
#include <QPushButton>

TFormCerrar::TFormCerrar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormCerrar");
    setWindowTitle(" Zelvor.");
    setFixedSize(200, 184);
    setFont(ProgramFonts::msSansSerif());

    auto* picture = new QLabel(this);
    picture->setObjectName("ImagenCerrar");
    picture->setGeometry(10, 10, 180, 124);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The picture is rendered at the frame's inner size, so it fills the frame without covering
    // its border.
    picture->setPixmap(DialogPictures::closePicture(picture->contentsRect().size()));

    auto* aceptar = new QPushButton("&Aceptar", this);
    aceptar->setObjectName("BAceptar");
    aceptar->setGeometry(10, 146, 85, 28);
    auto* cancelar = new QPushButton("&Cancelar", this);
    cancelar->setObjectName("BCancelar");
    cancelar->setGeometry(105, 146, 85, 28);
    cancelar->setDefault(true);
    for (QPushButton* button : {aceptar, cancelar})
        button->setCursor(Qt::PointingHandCursor);
    // done() with a custom code ends exec() with that code, letting the caller tell Stay apart
    // from Closed.
    connect(aceptar, &QPushButton::clicked, this, [this] { done(Leave); });
    connect(cancelar, &QPushButton::clicked, this, [this] { done(Stay); });
    centreOnScreen(this);
}
