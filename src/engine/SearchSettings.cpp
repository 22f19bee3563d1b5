/*
 * Builds the 43 maximum distances once, maps distances to and from their box indexes, and turns
 * the three setting enums into display texts and short codes; each lookup indexes a static array
 * by the enum's numeric value.
 */
#include "SearchSettings.h"

#include <algorithm>

namespace zelvor {

namespace {

// Fills the array in order: 9 tens, 9 hundreds, then 25 thousands (9 + 9 + 25 = 43), so index 18
// is 1000 and index 27 is 10000.
std::array<int, 43> makeDistances()
{
    std::array<int, 43> values{};
    size_t i = 0;
    for (int d = 10; d <= 90; d += 10)
        values[i++] = d;
    for (int d = 100; d <= 900; d += 100)
        values[i++] = d;
    for (int d = 1000; d <= 25000; d += 1000)
        values[i++] = d;
    return values;
}

} // namespace

// The function-local static is built on the first call and shared by every later one.
const std::array<int, 43>& distances()
{
    static const std::array<int, 43> values = makeDistances();
    return values;
}

// Only exact table values match: 150 gives -1.
int distanceIndex(int distance)
{
    const auto& values = distances();
    const auto found = std::find(values.begin(), values.end(), distance);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// Index 0 gives 10 and index 42 gives 25000.
int distanceAt(int index)
{
    return index >= 0 && index < 43 ? distances()[static_cast<size_t>(index)] : 0;
}

// Any value other than Directa or Inversa reaches the shared return.
const char* directionText(Direction direction)
{
    switch (direction) {
    case Direction::Directa:
        return "Directa";
    case Direction::Inversa:
        return "Inversa";
    case Direction::Completa:
        break;
    }
    return "Completa";
}

const char* typeText(TermType type)
{
    static const char* const texts[] = {"Normal", "A - Z", "A - B", "B - A", "Sin Voc."};
    return texts[static_cast<int>(type)];
}

const char* ruleText(SecondaryRule rule)
{
    static const char* const texts[] = {"Primera Coincidencia", "M\xE1s Corta.", "M\xE1s Corta Centrada"};
    return texts[static_cast<int>(rule)];
}

char directionLetter(Direction direction)
{
    static const char letters[] = {'d', 'i', 'c'};
    return letters[static_cast<int>(direction)];
}

const char* typeCode(TermType type)
{
    static const char* const codes[] = {"-nr", "-az", "-ab", "-ba", "-sv"};
    return codes[static_cast<int>(type)];
}

const char* ruleCode(SecondaryRule rule)
{
    static const char* const codes[] = {"pc -", "mc -", "m2 -"};
    return codes[static_cast<int>(rule)];
}

std::string searchTag(Direction direction, TermType type)
{
    return directionLetter(direction) + std::string(typeCode(type));
}

std::string secondaryCode(SecondaryRule rule, Direction direction, TermType type)
{
    return ruleCode(rule) + searchTag(direction, type);
}

} // namespace zelvor
