#pragma once

#include "windows/BibleBooks.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

// The controls of the Bible browser, named as the window's designer named them.
struct BibliaControls
{
    QLabel* PBusqueda = nullptr;
    QLabel* PMatriz = nullptr;
    QLabel* LLibro = nullptr;
    QLabel* PLibroCap = nullptr;
    // The heading of the verses: chapter and verse, then the text, over their columns.
    QLabel* LCabecera = nullptr;
    QPlainTextEdit* MBusca_Libro2 = nullptr;
    // MGenesis .. MDeuteronomio and BGenesis .. BDeuteronomio, in the order of BibleBooks::books().
    std::array<QPlainTextEdit*, BibleBooks::kBookCount> texts{};
    std::array<QPushButton*, BibleBooks::kBookCount> bookButtons{};
    QPushButton* BMatriz = nullptr;
    QPushButton* BSalir = nullptr;
};

// Creates every control of the Bible browser on `window` at its place; the five texts are loaded and hidden.
BibliaControls buildBibliaControls(QWidget* window);
