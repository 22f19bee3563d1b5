#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the about box.
namespace AboutPictures {

// The still logo, the animation's last frame, which the program carries inside itself.
QPixmap stillLogo();
// The program's icon, painted: a turtle whose shell is a grid of letter cells, one of them marked.
QPixmap programIcon(QSize size);

} // namespace AboutPictures
