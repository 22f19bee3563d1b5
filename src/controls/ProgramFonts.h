#pragma once

#include <QFont>

// The fonts the windows were designed with, falling back to the closest installed ones: Liberation Sans has
// the metrics of Arial and MS Sans Serif's proportions, Liberation Mono those of Courier New, so texts keep
// their widths and fixed-layout lines stay aligned.
namespace ProgramFonts {

// MS Sans Serif, the windows' default font; 11 pixels is its 8-point size.
QFont msSansSerif(int pixelSize = 11, bool bold = false);
QFont courierNew(int pixelSize = 12, bool bold = false);
QFont arial(int pixelSize, bool bold = false);

// `font` for letters beyond the Latin script (Hebrew): first families that hold every letter of the shipped
// alphabets, DejaVu Sans (fonts-dejavu-core) or, for a fixed-pitch font, Miriam Mono CLM (culmus) and DejaVu Sans
// Mono, then the font's own; the size and weight stay, so cells and markers keep their places.
QFont withScriptFamilies(QFont font);

} // namespace ProgramFonts
