/*
 * Lays out the program's fixed-width texts from a few helpers: fitted cuts and fills, paddedTo
 * only fills, and leftAligned prints a number and fits it. Record and history lines join literal
 * labels with these fields, so the width of each field fixes the column where the next one begins.
 * The functions in the second namespace block build on the layout functions above them.
 */
#include "Formats.h"

namespace zelvor {

std::string leftAligned(int value, int width)
{
    // Examples: 12 in width 4 gives "12  ", and 12345 gives "1234".
    return fitted(std::to_string(value), static_cast<size_t>(width));
}

std::string fitted(std::string_view text, size_t width, char fill)
{
    // substr clamps to the text's length, so out.size() never exceeds width and the fill count is
    // never negative.
    std::string out(text.substr(0, width));
    out.append(width - out.size(), fill);
    return out;
}

std::string paddedTo(std::string_view text, size_t width, char fill)
{
    std::string out(text);
    // This guard is needed because the unsigned subtraction would wrap for a longer text.
    if (out.size() < width)
        out.append(width - out.size(), fill);
    return out;
}

std::string trimmed(std::string_view text)
{
    // Blanks are spaces and control characters, as the window toolkit's trim treats them.
    size_t first = 0;
    // Comparing as unsigned keeps bytes from 0x80 up from counting as blanks, where a signed char
    // would be negative.
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    size_t last = text.size();
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

const char* passTag(bool reverse)
{
    return reverse ? "Inv" : "Dir";
}

std::string hitLine(bool reverse, int hitNumber, int start, int skip)
{
    // Only the skip is not fitted, so the line's length depends on how many digits it has.
    return std::string(passTag(reverse)) + ".  Mtz.." + leftAligned(hitNumber, 4) + "  Ini.." + leftAligned(start, 7) +
           "  Dst.." + std::to_string(skip) + "  ";
}

std::string matrixKey(int matrixNumber)
{
    return "Mtz.." + leftAligned(matrixNumber, 4) + " ";
}

// The tag and ".  " take 6 characters, so the key part starts at the 7th.
std::string termRecord(bool reverse, std::string_view keyPart, int start, int step)
{
    return std::string(passTag(reverse)) + ".  " + std::string(keyPart) + " Ini.." + leftAligned(start, 7) + " Dst.." +
           std::to_string(step) + " ";
}

std::string locationLine(int hitNumber, char letter, std::string_view location)
{
    return locationLine(hitNumber, std::string_view(&letter, 1), location);
}

std::string locationLine(int hitNumber, std::string_view letter, std::string_view location)
{
    return "Matriz .. " + leftAligned(hitNumber, 4) + " Letra .. " + std::string(letter) + "   " +
           std::string(location);
}

std::string locationSeparator()
{
    return std::string(48, '-');
}

std::string primaryHistoryLine(std::string_view tag, std::string_view typedTerm, int hits)
{
    return "...." + std::string(tag) + " " + paddedTo(typedTerm, 20, '.') + ".. Coincidencias.. " +
           std::to_string(hits);
}

std::string secondaryHistoryLine(std::string_view code, std::string_view typedTerm, int matrices)
{
    return std::string(code) + " " + paddedTo(typedTerm, 20, '.') + ".. Coincidencias.. " + std::to_string(matrices);
}

std::string dateHistoryLine(std::string_view code, std::string_view date, int matrices)
{
    return std::string(code) + " FECHA ." + std::string(date) + " .......... Coincidencias.. " +
           std::to_string(matrices);
}

std::string takeBackHistoryLine(int command, std::string_view legend)
{
    return ".....B-" + std::to_string(command) + " " + std::string(legend);
}

} // namespace zelvor

namespace zelvor {

std::string termRecordLine(const TermRecord& record)
{
    return termRecord(record.reverse, matrixKey(record.matrixKey), record.start, record.step);
}

std::string recordPositionText(const TermRecord& record)
{
    // Characters 18 to 45 of the record's line.
    return termRecordLine(record).substr(17, 28);
}

std::string historyLine(const HistoryEntry& entry)
{
    switch (entry.kind) {
    case HistoryEntry::Kind::Primary:
        return primaryHistoryLine(searchTag(entry.direction, entry.type), entry.term, entry.count);
    case HistoryEntry::Kind::Secondary:
        return secondaryHistoryLine(secondaryCode(entry.rule, entry.direction, entry.type), entry.term, entry.count);
    case HistoryEntry::Kind::Date:
        return dateHistoryLine(secondaryCode(entry.rule, entry.direction, entry.type), entry.term, entry.count);
    case HistoryEntry::Kind::TakeBack:
        break;
    }
    // For TakeBack, count holds the command number and term holds the legend.
    return takeBackHistoryLine(entry.count, entry.term);
}

std::string searchRecordLine(const SearchRecord& record)
{
    std::string distance = std::to_string(record.distanceIndex);
    // Two digits: 7 becomes "07".
    if (record.distanceIndex < 10)
        distance = "0" + distance;
    // The fixed fields take 48 characters. The total is 54 only when rule, direction and type are
    // single digits and distance is below 100; a date longer than 4 is kept whole and pushes the
    // rest along.
    return "01" + std::string(record.notJoined ? "NO" : "SI") + fitted(record.typedTerm, 20) +
           fitted(record.searchForm, 20) + paddedTo(record.date, 4, ' ') +
           std::to_string(static_cast<int>(record.rule)) + distance +
           std::to_string(static_cast<int>(record.direction)) + std::to_string(static_cast<int>(record.type)) + "N";
}

std::string slotLegend(const TermSlot& slot, int k)
{
    // With no count yet, the search has not ended, so only the term is shown.
    if (!slot.count)
        return slot.term;
    // Slot 1 is the primary one and gets its tag after one space; every other slot gets its code
    // after two.
    if (k == 1)
        return slot.term + " (" + searchTag(slot.direction, slot.type) + ")";
    return slot.term + "  (" + secondaryCode(slot.rule, slot.direction, slot.type) + ")";
}

std::string countText(std::optional<int> count)
{
    return count ? std::to_string(*count) : std::string();
}

std::string savedCountText(std::optional<int> count)
{
    // Example: 12345 is saved as "1234"; no count stays empty.
    return countText(count).substr(0, 4);
}

const char* strandModeText(StrandMode mode)
{
    switch (mode) {
    case StrandMode::Joined:
        return "Si";
    case StrandMode::NotJoined:
        return "No";
    case StrandMode::Unknown:
        break;
    }
    // Unknown falls through to the dashes.
    return "----";
}

const char* statusText(RunStatus status)
{
    switch (status) {
    case RunStatus::Running:
        return "Procesando";
    case RunStatus::Finished:
        return "Fin Proceso";
    case RunStatus::Idle:
        break;
    }
    // Idle falls through to the dashes.
    return "--------------------";
}

std::string summaryText(const std::optional<SearchSummary>& summary)
{
    if (!summary)
        return {};
    // The fields are joined with " / " in a fixed order.
    return summary->term + " / " + ruleText(summary->rule) + " / " + std::to_string(summary->distance) + " / " +
           directionText(summary->direction) + " / " + typeText(summary->type);
}

} // namespace zelvor
