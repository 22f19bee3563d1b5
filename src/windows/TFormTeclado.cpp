/*
 * Builds a fixed-size tool window with one button per letter in a grid of kColumns columns, then
 * an erase and a close button below it. Pressing a letter's button emits letterChosen with that
 * letter's text; erasing emits eraseChosen; closing rejects the dialog. No button takes focus.
 */
#include "TFormTeclado.h"

#include "controls/ProgramFonts.h"

#include <QPushButton>

namespace {

constexpr int kColumns = 8;
constexpr int kKey = 34;
constexpr int kGap = 4;
constexpr int kMargin = 8;

} // namespace

TFormTeclado::TFormTeclado(const QStringList& letters, const QStringList& keys, bool rightToLeft, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormTeclado");
    setWindowTitle(" Zelvor.     Teclado.");
    setFont(ProgramFonts::msSansSerif());
    const QFont letterFont = ProgramFonts::withScriptFamilies(ProgramFonts::msSansSerif(18, true));
    // Rows round up: 22 letters give (22 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(letters.size()) + kColumns - 1) / kColumns;
    // For 8 columns: 2·8 + 8·34 + 7·4 = 316 pixels.
    const int width = 2 * kMargin + kColumns * kKey + (kColumns - 1) * kGap;
    for (int i = 0; i < letters.size(); ++i) {
        const int column = i % kColumns;
        // Right to left, the first letter of each row goes to the rightmost column (column 0 shown
        // at 7).
        const int shown = rightToLeft ? kColumns - 1 - column : column;
        auto* key = new QPushButton(letters[i], this);
        key->setObjectName(QStringLiteral("BLetra%1").arg(i + 1));
        key->setGeometry(kMargin + shown * (kKey + kGap), kMargin + (i / kColumns) * (kKey + kGap), kKey, kKey);
        key->setFont(letterFont);
        // A letter beyond the end of `keys` gets no tooltip.
        key->setToolTip(i < keys.size() ? QStringLiteral(" %1 ").arg(keys[i]) : QString());
        // With no focus policy a press leaves keyboard focus where it was.
        key->setFocusPolicy(Qt::NoFocus);
        key->setCursor(Qt::PointingHandCursor);
        // Captured by value so each lambda keeps its own letter after the loop.
        const QString letter = letters[i];
        connect(key, &QPushButton::clicked, this, [this, letter] { emit letterChosen(letter); });
    }
    // With 3 rows the bottom buttons sit at 8 + 3·38 = 122, and the window is 122 + 26 + 8 = 156
    // high.
    const int bottom = kMargin + rows * (kKey + kGap);
    auto* erase = new QPushButton("&Borrar", this);
    erase->setObjectName("BBorrar");
    erase->setGeometry(kMargin, bottom, 90, 26);
    erase->setFocusPolicy(Qt::NoFocus);
    connect(erase, &QPushButton::clicked, this, &TFormTeclado::eraseChosen);
    auto* close = new QPushButton("&Cerrar", this);
    close->setObjectName("BCerrar");
    close->setGeometry(width - kMargin - 90, bottom, 90, 26);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(width, bottom + 26 + kMargin);
}
