#pragma once

#include <string>

namespace zelvor {

// One of the ten term slots: slot 1 the primary term, slots 2..10 secondary terms 1..9. The slot number is also
// the term's colour number.
struct TermSlot
{
    std::string legend;       // PBuscarEsp: the term and its search code
    std::string form;         // PBuscarHeb: the letters searched
    std::string count;        // PCont: matrices found, "0" when none, empty when the slot is free
    std::string savedDirect;  // Salva_Directas: the direct count shown when the slot was filled
    std::string savedReverse; // Salva_Inversas

    // A secondary slot is occupied when its count is neither empty nor "0".
    bool occupied() const { return !count.empty() && count != "0"; }
    void clearDisplay()
    {
        legend.clear();
        form.clear();
        count.clear();
    }
    bool operator==(const TermSlot&) const = default;
};

} // namespace zelvor
