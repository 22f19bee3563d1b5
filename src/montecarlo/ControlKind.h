#pragma once

#include <optional>
#include <string_view>

namespace zelvor {

// What a control text rearranges.
enum class ControlKind
{
    Letras,     // every byte of the strand
    Palabras,   // verse markers and words
    Versiculos, // whole verses, each marker with its letters
};

// "letras", "palabras" or "versiculos".
const char* controlName(ControlKind kind);

// The control of one of those names, or nothing for any other text.
std::optional<ControlKind> controlFromName(std::string_view name);

} // namespace zelvor
