/*
 * Builds the printable text report as Windows-1252 lines and formats the report's date, clock time
 * and elapsed time. `Prepara_Impresion` writes a fixed sequence: a starred heading, date, time,
 * elapsed time, strand mode and an optional text name, then two framed tables of the ten slots,
 * the letter total, the history lines and a closing comments frame. `addFrame` and `addRows` are
 * shared by both slot tables, so each table has the same labels and column widths.
 */
#include "Report.h"

#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"

namespace zelvor {

namespace {

const std::string kBlank = " ";
const std::string kStars(73, '*');
const std::string kCountLabel = " Coincidencias.. ";

// Both labels are 18 characters wide, so the text columns line up. Slot 1 gives "Primaria ........
// ", slot 7 gives "Secundaria 07 ... " and slot 10 gives "Secundaria 10 ... ".
std::string rowLabel(int slot)
{
    if (slot == 1)
        return "Primaria ........ ";
    return "Secundaria " + std::string(slot < 10 ? "0" : "") + std::to_string(slot) + " ... ";
}

void addFrame(std::vector<std::string>& lines, const std::string& title)
{
    // Every frame is two blank lines, a star rule, the title, a star rule and one blank line. The
    // blanks are a single space, not empty strings.
    lines.insert(lines.end(), {kBlank, kBlank, kStars, title, kStars, kBlank});
}

// Ten rows: label, the slot's text cut and padded to 30, the count label and the count.
void addRows(std::vector<std::string>& lines, const SearchModel& model, bool searchForms)
{
    // Slots are 1-based, from 1 to kSlotCount. The first table passes false and shows each slot's
    // legend; the second passes true and shows `slot.form`.
    for (int k = 1; k <= kSlotCount; ++k) {
        const TermSlot& slot = model.slot(k);
        lines.push_back(rowLabel(k) + fitted(searchForms ? slot.form : slotLegend(slot, k), 30) + kCountLabel +
                        countText(slot.count));
    }
}

} // namespace

// The sections come in a fixed order. The comments frame is last and has no lines after it.
std::vector<std::string> Prepara_Impresion(const SearchModel& model, const ReportClock& clock)
{
    std::vector<std::string> lines = {kBlank, kStars,
                                      "* Zelvor            * C\xF3"
                                      "digos Ocultos en la Biblia *   Tamrix Software. *",
                                      kStars, kBlank};
    lines.push_back("Fecha ........... " + spanishLongDate(clock.when));
    lines.push_back("Hora ............ " + clockTime(clock.when));
    lines.push_back("Tiempo Procesos . " + elapsedText(clock.elapsedSeconds));
    // `strandModeText` is wrapped in std::string so it can be joined with `+`.
    lines.push_back("Hebra Unida ..... " + std::string(strandModeText(model.counts().strandMode)));
    // The corpus file's report is as it always was; another text is named, since its terms read otherwise.
    if (const Text* text = model.strand().source())
        lines.push_back("Texto ........... " + utf8ToCp1252Lossy(text->about.name));
    addFrame(lines, "*                 B\xFAsquedas Realizadas   - Caracteres -                 *");
    addRows(lines, model, false);
    addFrame(lines, "*                  B\xFAsquedas Realizadas   - Buscar\xE1 -                   *");
    addRows(lines, model, true);
    lines.push_back(kBlank);
    lines.push_back("Tot. Caracteres . " + std::to_string(model.counts().letters));
    addFrame(lines, "*                         Hist\xF3rico de B\xFAsquedas                        *");
    const std::vector<std::string> history = historyLines(model);
    lines.insert(lines.end(), history.begin(), history.end());
    addFrame(lines, "*                         Comentarios Personales                        *");
    return lines;
}

namespace {

// Only values below 10 are padded: 7 gives "07", and 125 stays "125".
std::string twoDigits(long long value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string spanishLongDate(const std::tm& when)
{
    static const char* const days[] = {"domingo", "lunes", "martes", "mi\xE9rcoles", "jueves", "viernes", "s\341bado"};
    static const char* const months[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                         "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // `tm_wday` counts from Sunday and `tm_year` from 1900. The `% 7` and `% 12` keep non-negative
    // out-of-range fields inside the arrays.
    return std::string(days[when.tm_wday % 7]) + ", " + std::to_string(when.tm_mday) + " de " +
           months[when.tm_mon % 12] + " de " + std::to_string(when.tm_year + 1900);
}

std::string clockTime(const std::tm& when)
{
    // The hour is not padded, while minutes and seconds are: 9 h 5 min 7 s gives "9:05:07".
    return std::to_string(when.tm_hour) + ":" + twoDigits(when.tm_min) + ":" + twoDigits(when.tm_sec);
}

std::string elapsedText(long long seconds)
{
    // For 3725 seconds: 3725 / 3600 = 1 gives "01", 3725 / 60 % 60 = 2 gives "02", and 3725 % 60 =
    // 5 gives "05", so the result is "01:02:05". Hours do not wrap, so 100 hours or more shows
    // three digits.
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

} // namespace zelvor
