#pragma once

#include <QString>

// The captions of the program's message boxes, the same on every window. Three spaces after "Zelvor.".
namespace Captions {

// Input and file errors.
inline const QString kError = QStringLiteral("Zelvor.   Error.");
// Notices.
inline const QString kNotice = QStringLiteral("Zelvor.   Aviso.");

} // namespace Captions
