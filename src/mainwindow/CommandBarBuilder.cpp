// The command bar: the searches, cancel, the matrix and history windows, and leaving.

#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"

#include <QPushButton>

namespace MainLayout {

namespace {

constexpr int kTop = 314;
constexpr int kHeight = 26;

QPushButton* command(QWidget* form, const QString& name, int left, int width, const QString& caption)
{
    return ControlFactory::button(form, name, QRect(left, kTop, width, kHeight), caption);
}

} // namespace

void buildCommandBar(QWidget* form, MainControls& c)
{
    c.BAceptar = command(form, "BAceptar", 8, 96, "&Primaria HSU");
    c.BAceptarNoAni = command(form, "BAceptarNoAni", 108, 96, "Primaria H&NU");
    c.BParar = command(form, "BParar", 208, 80, "&Cancelar");
    c.BAceptar2 = command(form, "BAceptar2", 292, 84, "S&ecundaria");
    c.BMatriz = command(form, "BMatriz", 380, 76, " &Matriz");
    c.BHistorico = command(form, "BHistorico", 460, 80, "&Histórico");
    c.BSalir = command(form, "BSalir", 658, 80, "&Salir");
}

} // namespace MainLayout
