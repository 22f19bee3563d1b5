#pragma once

#include "engine/SearchSettings.h"

#include <optional>
#include <string>

namespace zelvor {

// One of the ten term slots: slot 1 the primary term, slots 2..10 secondary terms 1..9. The slot number is also
// the term's colour number. Its legend (PBuscarEsp) is made from the term and its settings.
struct TermSlot
{
    std::string term; // as typed, or the year of a date search; empty when the slot is free
    std::string form; // PBuscarHeb: the letters searched
    // The settings the term was searched with.
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;
    SecondaryRule rule = SecondaryRule::PrimeraCoincidencia;
    bool dateSearch = false;
    std::optional<int> count;        // PCont: hits or matrices found; empty while the slot is free
    std::optional<int> savedDirect;  // Salva_Directas: the direct count shown when the slot was filled
    std::optional<int> savedReverse; // Salva_Inversas

    // A slot is occupied when its term found something.
    bool occupied() const { return count.value_or(0) != 0; }
    // Frees the slot's legend, letters and count; the saved counts stay.
    void clearDisplay()
    {
        TermSlot freed;
        freed.savedDirect = savedDirect;
        freed.savedReverse = savedReverse;
        *this = freed;
    }
    bool operator==(const TermSlot&) const = default;
};

} // namespace zelvor
