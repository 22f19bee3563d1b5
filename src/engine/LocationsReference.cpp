// The location lookup as a plain backward scan from the letter to the nearest digit: the reference the indexed
// lookup of Locations.cpp is tested against.

#include "engine/Locations.h"

namespace zelvor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<VerseLocation> locateLetterReference(const Strand& strand, int position, bool firstLetter)
{
    int lastDigit = firstLetter ? position - 1 : position;
    while (lastDigit >= 1 && !isDigit(strand.at(lastDigit)))
        --lastDigit;
    return locationEndingAt(strand, position, lastDigit);
}

} // namespace zelvor
