/*
 * Turns strand positions into verse locations and their texts: a text strand looks the letter up
 * in its verse index, while the corpus file reads the four-digit marker at or before it through
 * locationEndingAt, and Busca_Libro writes one location line per letter of a hit.
 */
#include "Locations.h"

#include "engine/Formats.h"

namespace zelvor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c)
{
    return c - '0';
}

const char* const kNoLocation = "--------------- ----";

std::string twoDigits(int value)
{
    // Keeps only the last two decimal digits, so 7 gives "07".
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

} // namespace

std::optional<VerseLocation> locationEndingAt(const Strand& strand, int position, int lastDigit)
{
    // Below 4 there is no room for four digits from position 1, and 0 means no digit was found.
    if (lastDigit < 4)
        return std::nullopt;
    // The marker's four digits end at lastDigit.
    const char c1 = strand.at(lastDigit - 3);
    const char c2 = strand.at(lastDigit - 2);
    const char v1 = strand.at(lastDigit - 1);
    const char v2 = strand.at(lastDigit);
    if (!isDigit(c1) || !isDigit(c2) || !isDigit(v1))
        return std::nullopt;
    // The digit at lastDigit itself needs no check, since it was found as a digit; a marker "0312"
    // gives chapter 3, verse 12.
    return VerseLocation{strand.bookAt(position), digitValue(c1) * 10 + digitValue(c2),
                         digitValue(v1) * 10 + digitValue(v2)};
}

std::optional<VerseLocation> locateLetter(const Strand& strand, int position, bool firstLetter)
{
    if (const Text* text = strand.source()) {
        const int verse = strand.verseAt(position);
        if (verse < 0)
            return std::nullopt;
        const TextVerse& found = text->verses[static_cast<size_t>(verse)];
        return VerseLocation{found.book, found.chapter, found.verse};
    }
    return locationEndingAt(strand, position, strand.digitAtOrBefore(firstLetter ? position - 1 : position));
}

std::string locationText(const Strand& strand, int position, bool firstLetter)
{
    const std::optional<VerseLocation> location = locateLetter(strand, position, firstLetter);
    if (!location)
        return kNoLocation;
    const std::string book = strand.bookLocationName(location->book);
    // The corpus file's four marker digits; a text's chapter and verse, which may pass 99 (a psalm's 176 verses).
    if (!strand.source())
        return book + twoDigits(location->chapter) + twoDigits(location->verse);
    return book + std::to_string(location->chapter) + ":" + std::to_string(location->verse);
}

void Busca_Libro(std::vector<std::string>& locations, const Strand& strand, int hitNumber, int start, int skip,
                 std::string_view term)
{
    for (size_t k = 0; k < term.size(); ++k) {
        // Letter k lies at start + k·skip: start 100 and skip 5 give 100, 105, 110; only letter 0
        // scans from the position before it.
        const int position = start + static_cast<int>(k) * skip;
        locations.push_back(locationLine(hitNumber, term[k], locationText(strand, position, k == 0)));
    }
    locations.push_back(locationSeparator());
}

} // namespace zelvor
