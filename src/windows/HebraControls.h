#pragma once

#include "windows/BibleBooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

namespace zelvor {
struct Text;
}

// The controls of the strand verification window, named as the window's designer named them. On the corpus file:
// the 37 characters, the totals of letters and digits and the five books. On a text: its alphabet's letters, the
// totals of letters and verses, and its books (any number) in a table.
struct HebraControls
{
    // The corpus file: EA .. EZ with ENN for the n with tilde, then E0 .. E9, in the order of StrandCount::kCounted.
    // A text: ELetra1 .. ELetraN, its alphabet's letters in their order.
    std::vector<QLineEdit*> values;
    QLineEdit* ETotalLetras = nullptr;
    QLineEdit* ETotalNumeros = nullptr;    // the corpus file's digits; null on a text
    QLineEdit* ETotalVersiculos = nullptr; // a text's verses; null on the corpus file
    QLineEdit* ETotalHebra = nullptr;
    // The corpus file's five books' strand characters, Genesis to Deuteronomy; empty on a text.
    std::vector<QLineEdit*> books;
    // A text's books, one row each: name, letters and verses; null on the corpus file.
    QTableWidget* TLibros = nullptr;

    QLabel* PProceso = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    QPushButton* BVerifica = nullptr;
    QPushButton* BCancelar = nullptr;
    QPushButton* BSalir = nullptr;
};

// Creates every control of the strand verification window on `window` at its place: those of the corpus file, or
// with `text` those of that text (its letters' captions as its glyphs, right to left for a text written so).
HebraControls buildHebraControls(QWidget* window, const zelvor::Text* text = nullptr);
// A read-only value box of the window: right-aligned figures in `digits` on black.
QLineEdit* hebraValueBox(QWidget* parent, const QString& name, QRect geometry, const QColor& digits);
// The text colour of a value box: white, or red for a character that was not found.
void setValueColour(QLineEdit* box, const QColor& colour);
