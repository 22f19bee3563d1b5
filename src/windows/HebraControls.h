#pragma once

#include "windows/BibleBooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

// The controls of the strand verification window, named as the window's designer named them.
struct HebraControls
{
    // EA .. EZ with ENN for the n with tilde, then E0 .. E9: in the order of StrandCount::kCounted.
    std::array<QLineEdit*, 37> values{};
    QLineEdit* ETotalLetras = nullptr;
    QLineEdit* ETotalNumeros = nullptr;
    QLineEdit* ETotalHebra = nullptr;
    // The five books' strand characters, Genesis to Deuteronomy.
    std::array<QLineEdit*, BibleBooks::kBookCount> books{};

    QLabel* PProceso = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    QPushButton* BVerifica = nullptr;
    QPushButton* BCancelar = nullptr;
    QPushButton* BSalir = nullptr;
};

// Creates every control of the strand verification window on `window` at its place.
HebraControls buildHebraControls(QWidget* window);
// The text colour of a value box: white, or red for a character that was not found.
void setValueColour(QLineEdit* box, const QColor& colour);
