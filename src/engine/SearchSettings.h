#pragma once

#include <array>
#include <string>

namespace zelvor {

// The four setting boxes of the main window, by item index. Texts are Windows-1252.

enum class Direction
{
    Directa = 0,
    Inversa = 1,
    Completa = 2
};
enum class TermType
{
    Normal = 0,
    AZ = 1,
    AB = 2,
    BA = 3,
    SinVoc = 4
};
enum class SecondaryRule
{
    PrimeraCoincidencia = 0,
    MasCorta = 1,
    MasCortaCentrada = 2
};

inline constexpr int kMaxHits = 5000;
inline constexpr int kMaxTermLength = 20;
inline constexpr int kMinFormLength = 3;
inline constexpr int kSlotCount = 10;
inline constexpr int kDefaultDistanceIndex = 27; // 10000

// The 43 maximum distances: 10..90, 100..900, 1000..25000.
const std::array<int, 43>& distances();
// Index of `distance` in distances(), or -1.
int distanceIndex(int distance);
// The distance of an index, or 0 for an index outside 0..42.
int distanceAt(int index);

const char* directionText(Direction direction); // "Directa", "Inversa", "Completa"
const char* typeText(TermType type);            // "Normal", "A - Z", "A - B", "B - A", "Sin Voc."
const char* ruleText(SecondaryRule rule);       // "Primera Coincidencia", "Más Corta.", "Más Corta Centrada"

char directionLetter(Direction direction); // 'd', 'i', 'c'
const char* typeCode(TermType type);       // "-nr", "-az", "-ab", "-ba", "-sv"
const char* ruleCode(SecondaryRule rule);  // "pc -", "mc -", "m2 -"

// The 4-character tag of a primary search: direction letter and type code, e.g. "c-nr".
std::string searchTag(Direction direction, TermType type);
// The 8-character code of a secondary search: rule code, direction letter, type code, e.g. "mc -c-nr".
std::string secondaryCode(SecondaryRule rule, Direction direction, TermType type);

} // namespace zelvor
