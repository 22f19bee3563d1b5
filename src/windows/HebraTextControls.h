#pragma once

#include "windows/HebraControls.h"

class QLabel;

// The strand verification window's controls on a text, which buildHebraControls lays out in place of the corpus
// file's characters and books.

// The heading naming the text, its name shortened with "…" where `heading` has no room for all of it.
QString textHeading(const zelvor::Text& text, const QLabel* heading);
// A counter for each letter of the text's alphabet, in columns of nine where the corpus file's characters stand:
// the letter's glyph (its capital where the script has one) beside its value box. On a text written right to left
// the first column is the rightmost and each glyph stands right of its box, as a reader of the script looks for
// them. More columns than three scroll sideways.
void buildTextCounters(QWidget* window, const zelvor::Text& text, HebraControls& c);
// The text's books in a table beside the counters, one row each: its Spanish name, its letters and its verses
// (those the edition leaves empty too), from the text's verse index.
void buildTextBooks(QWidget* window, const zelvor::Text& text, HebraControls& c);
