/*
 * Prints report lines with a QPainter on the printer, top to bottom from the viewport's top left.
 * A new page starts when the next line's height would pass the viewport's bottom, and the function
 * returns how many pages it used.
 */
#include "ReportPrinter.h"

#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"

#include <QPainter>
#include <QPrinter>

int printReport(QPrinter* printer, const std::vector<std::string>& lines)
{
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(QString());
    QPainter painter(printer);
    // Courier New bold at 10 points, whatever the printer's resolution.
    QFont font = ProgramFonts::courierNew(12, true);
    font.setPointSizeF(10);
    // Building the QFont against the paint device makes its metrics follow the printer's
    // resolution.
    painter.setFont(QFont(font, painter.device()));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    int pages = 1;
    int top = 0;
    for (const std::string& line : lines) {
        // The check runs before each line is drawn, so a line is never cut across a page break.
        if (top + metrics.height() > pageHeight) {
            printer->newPage();
            ++pages;
            top = 0;
        }
        // `drawText` takes the baseline, so the ascent is added to the line's top.
        painter.drawText(0, top + metrics.ascent(), Cp1252Text::toQt(line));
        top += metrics.lineSpacing();
    }
    return pages;
}
