#pragma once

#include "engine/SearchModel.h"

#include <ctime>
#include <string>
#include <vector>

namespace zelvor {

// What the text report shows besides the model's state: texts the main window holds.
struct ReportClock
{
    std::string date;                 // the status bar's date text
    std::string time;                 // the status bar's time text
    std::string elapsed = "00:00:00"; // hours, minutes and seconds of the last search, joined by ":"
};

// `Prepara_Impresion`: the lines of the text report (Windows-1252), from the model's slots, letter total and
// history: a framed heading, date, time, elapsed time and strand mode, the ten terms as typed and as searched
// with their counts, the letter total, the history, and an empty comments section.
std::vector<std::string> Prepara_Impresion(const SearchModel& model, const ReportClock& clock);

// The date as the status bar shows it in Spanish: "sábado, 12 de diciembre de 2026" (Windows-1252).
std::string spanishLongDate(const std::tm& when);
// "HH:MM:SS".
std::string clockTime(const std::tm& when);
// Elapsed seconds as two-digit hours, minutes and seconds joined by ":".
std::string elapsedText(long long seconds);

} // namespace zelvor
