#pragma once

#include <string>
#include <vector>

class QPrinter;

// Prints the text report: every line once, in order, in a monospaced bold font on portrait pages, from the top
// left of the printable area, starting a new page whenever the next line no longer fits; no header, footer or page
// numbers. Lines are Windows-1252. Returns the number of pages printed.
int printReport(QPrinter* printer, const std::vector<std::string>& lines);
