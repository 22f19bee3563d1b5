/*
 * Maps each control kind to its lowercase name and back. controlFromName tries the name of each
 * kind in kKinds, so only an exact, case-sensitive match gives a kind.
 */
#include "ControlKind.h"

#include <array>

namespace zelvor {

namespace {

constexpr std::array<ControlKind, 3> kKinds = {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos};

} // namespace

const char* controlName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Letras:
        return "letras";
    case ControlKind::Palabras:
        return "palabras";
    case ControlKind::Versiculos:
        return "versiculos";
    }
    // A value outside the three kinds gives an empty name, which controlFromName never matches.
    return "";
}

std::optional<ControlKind> controlFromName(std::string_view name)
{
    for (ControlKind kind : kKinds) {
        if (name == controlName(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace zelvor
