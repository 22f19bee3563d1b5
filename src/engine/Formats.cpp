#include "Formats.h"

namespace zelvor {

std::string leftAligned(int value, int width)
{
    return fitted(std::to_string(value), static_cast<size_t>(width));
}

std::string fitted(std::string_view text, size_t width, char fill)
{
    std::string out(text.substr(0, width));
    out.append(width - out.size(), fill);
    return out;
}

std::string paddedTo(std::string_view text, size_t width, char fill)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), fill);
    return out;
}

std::string trimmed(std::string_view text)
{
    // Blanks are spaces and control characters, as the window toolkit's trim treats them.
    size_t first = 0;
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
    return std::string(passTag(reverse)) + ".  Mtz.." + leftAligned(hitNumber, 4) + "  Ini.." + leftAligned(start, 7) +
           "  Dst.." + std::to_string(skip) + "  ";
}

std::string matrixKey(int matrixNumber)
{
    return "Mtz.." + leftAligned(matrixNumber, 4) + " ";
}

std::string termRecord(bool reverse, std::string_view keyPart, int start, int step)
{
    return std::string(passTag(reverse)) + ".  " + std::string(keyPart) + " Ini.." + leftAligned(start, 7) + " Dst.." +
           std::to_string(step) + " ";
}

std::string locationLine(int hitNumber, char letter, std::string_view location)
{
    return "Matriz .. " + leftAligned(hitNumber, 4) + " Letra .. " + letter + "   " + std::string(location);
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
