/*
 * Opens each box modally with exec() and bumps a file-level counter before it shows. Texts are set
 * as plain text, so characters like "<" appear literally.
 */
#include "Notices.h"

#include <QMessageBox>
#include <QPushButton>

namespace Notices {

namespace {

// Counts every box opened through this file, whatever its kind.
int g_opened = 0;

void show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    ++g_opened;
    box.exec();
}

} // namespace

int openedCount()
{
    return g_opened;
}

void showError(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, QMessageBox::Critical, caption, text);
}

void showNotice(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, QMessageBox::Information, caption, text);
}

bool askToGoOn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&Aceptar"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    // Cancel is the default, so pressing Enter declines.
    box.setDefaultButton(QMessageBox::Cancel);
    ++g_opened;
    // Only the Ok button counts as acceptance; closing the box any other way gives false.
    return box.exec() == QMessageBox::Ok;
}

} // namespace Notices
