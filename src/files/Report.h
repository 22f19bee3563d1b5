#pragma once

#include "engine/SearchModel.h"

#include <ctime>
#include <string>
#include <vector>

namespace zelvor {

// What the text report shows besides the model's state, as values: the report formats them itself, so that the
// window's report and zelvor-cli's write the same texts for the same moment.
struct ReportClock
{
    std::tm when{};               // the local date and time of the report (tm_wday set): the status bar's clock
    long long elapsedSeconds = 0; // the searches' time since the last primary search started
};

// `Prepara_Impresion`: the lines of the text report (Windows-1252), from the model's slots, letter total and
// history: a framed heading, date, time, elapsed time and strand mode (and the text's name when a text other than
// the corpus file is searched: "Texto ........... Torá hebrea (WLC)"), the ten terms as typed and as searched
// with their counts, the letter total, the history, and an empty comments section.
std::vector<std::string> Prepara_Impresion(const SearchModel& model, const ReportClock& clock);

// The report's date, as the status bar shows it in Spanish: "sábado, 12 de diciembre de 2026" (Windows-1252).
std::string spanishLongDate(const std::tm& when);
// The report's time, as the status bar shows it in Spanish (the long time format "H:mm:ss"): "9:05:07".
std::string clockTime(const std::tm& when);
// Elapsed seconds as two-digit hours, minutes and seconds joined by ":", as the elapsed-time panels show them.
std::string elapsedText(long long seconds);

} // namespace zelvor
