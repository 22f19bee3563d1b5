// Printing and exporting the matrix window: both draw the matrix page of what the window shows.

#include "matrixview/MatrixPage.h"
#include "matrixview/TFormMatriz.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// The strip below the window's client area that only the page shows: the title and the product logo, the
// still picture beside the program (the animated one's resting frame).
void TFormMatriz::showFooter()
{
    m_c.PPiePagina->setText(m_title);
    m_c.logo->setPixmap(QPixmap(QCoreApplication::applicationDirPath() + "/ApliGraf/Logo.png"));
}

void TFormMatriz::BImprimirClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

void TFormMatriz::printTo(QPrinter* printer)
{
    printer->setPageOrientation(QPageLayout::Landscape);
    QPainter painter(printer);
    MatrixPage(picture()).render(painter, QRectF(painter.viewport()));
}

void TFormMatriz::BExportarClick()
{
    m_export.run(picture());
}
