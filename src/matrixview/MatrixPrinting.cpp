// Printing the matrix window: its client area with the footer strip, scaled to one landscape page.

#include "TFormMatriz.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr int kClientHeight = 441;
constexpr int kPrintedHeight = 562; // the footer strip below the buttons becomes part of the window

QPixmap productLogo()
{
    const QString file = QCoreApplication::applicationDirPath() + "/ApliGraf/Logo.png";
    return QFileInfo::exists(file) ? QPixmap(file) : QPixmap();
}

} // namespace

void TFormMatriz::BImprimirClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    m_c.PPiePagina->setText(m_title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

void TFormMatriz::printTo(QPrinter* printer)
{
    printer->setPageOrientation(QPageLayout::Landscape);
    m_c.PPiePagina->setText(m_title);
    m_c.logo->setPixmap(productLogo());
    setFixedSize(width(), kPrintedHeight);
    m_c.Matriz->setFocus();
    QPainter painter(printer);
    const QRect page = painter.viewport();
    const double scale = std::min(double(page.width()) / width(), double(page.height()) / kPrintedHeight);
    painter.scale(scale, scale);
    render(&painter, QPoint(), QRegion(0, 0, width(), kClientHeight), QWidget::DrawChildren);
    // The footer is drawn as text, so that the page keeps the title as searchable text.
    painter.drawPixmap(m_c.footer->geometry().topLeft() + m_c.logo->geometry().topLeft(),
                       m_c.logo->pixmap().scaled(m_c.logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.setFont(m_c.PPiePagina->font());
    painter.setPen(Qt::black);
    const QRect footerText = m_c.PPiePagina->geometry().translated(m_c.footer->geometry().topLeft());
    painter.drawText(footerText, Qt::AlignVCenter | Qt::AlignLeft, m_c.PPiePagina->text());
    painter.end();
    setFixedSize(width(), kClientHeight);
}
