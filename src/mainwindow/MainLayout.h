#pragma once

#include "mainwindow/MainControls.h"

class QWidget;

// The rows of the main window, top to bottom, each created on `form` at fixed positions in its 746 × 362
// client area.
namespace MainLayout {

inline constexpr int kClientWidth = 746;
inline constexpr int kClientHeight = 362;

void buildHeader(QWidget* form, MainControls& controls);
void buildInputRow(QWidget* form, MainControls& controls);
void buildResultRow(QWidget* form, MainControls& controls);
void buildHitArea(QWidget* form, MainControls& controls);
void buildNoticePanels(QWidget* form, MainControls& controls);
void buildTermSlots(QWidget* form, MainControls& controls);
void buildCommandBar(QWidget* form, MainControls& controls);
void buildStatusBar(QWidget* form, MainControls& controls);

inline void buildAll(QWidget* form, MainControls& controls)
{
    buildHeader(form, controls);
    buildInputRow(form, controls);
    buildResultRow(form, controls);
    buildHitArea(form, controls);
    buildTermSlots(form, controls);
    buildCommandBar(form, controls);
    buildStatusBar(form, controls);
    buildNoticePanels(form, controls);
}

} // namespace MainLayout
