#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the start and close dialogs, painted rather than carried as image files.
namespace DialogPictures {

// An open scroll whose letter grid holds a word read at an equal skip, marked in red.
QPixmap startPicture(QSize size);
// An open door with an arrow leading out.
QPixmap closePicture(QSize size);

} // namespace DialogPictures
