#include "Locations.h"

#include "Formats.h"

namespace zelvor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* const kNoLocation = "--------------- ----";

// The nearest position at or before `from` that holds a digit, or 0 when there is none.
int digitAtOrBefore(const Strand& strand, int from)
{
    for (int position = from; position >= 1; --position) {
        if (isDigit(strand.at(position)))
            return position;
    }
    return 0;
}

} // namespace

std::string locationText(const Strand& strand, int position, bool firstLetter)
{
    const int lastDigit = digitAtOrBefore(strand, firstLetter ? position - 1 : position);
    // The marker's four digits end at lastDigit; a marker cut short by the start of the strand, or none at all,
    // has no location.
    if (lastDigit < 4 || !isDigit(strand.at(lastDigit - 3)))
        return kNoLocation;
    return bookLocationName(strand.bookAt(position)) + strand.text().substr(static_cast<size_t>(lastDigit - 4), 4);
}

void Busca_Libro(std::vector<std::string>& locations, const Strand& strand, int hitNumber, int start, int skip,
                 std::string_view term)
{
    for (size_t k = 0; k < term.size(); ++k) {
        const int position = start + static_cast<int>(k) * skip;
        locations.push_back(locationLine(hitNumber, term[k], locationText(strand, position, k == 0)));
    }
    locations.push_back(locationSeparator());
}

} // namespace zelvor
