// The location lookup as a plain backward scan from the letter to the nearest digit: the reference the indexed
// lookup of Locations.cpp is tested against.

#include "Locations.h"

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

} // namespace

std::optional<VerseLocation> locateLetterReference(const Strand& strand, int position, bool firstLetter)
{
    int lastDigit = firstLetter ? position - 1 : position;
    while (lastDigit >= 1 && !isDigit(strand.at(lastDigit)))
        --lastDigit;
    if (lastDigit < 4)
        return std::nullopt;
    const char c1 = strand.at(lastDigit - 3);
    const char c2 = strand.at(lastDigit - 2);
    const char v1 = strand.at(lastDigit - 1);
    const char v2 = strand.at(lastDigit);
    if (!isDigit(c1) || !isDigit(c2) || !isDigit(v1))
        return std::nullopt;
    return VerseLocation{strand.bookAt(position), digitValue(c1) * 10 + digitValue(c2),
                         digitValue(v1) * 10 + digitValue(v2)};
}

} // namespace zelvor
