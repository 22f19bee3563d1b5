#pragma once

// A Hebrew alphabet as the texts library will give it: 22 letters whose strand bytes and entry keys are the
// Michigan-Claremont characters, with the Hebrew glyphs and the five final forms read as their base letters.

#include "engine/Alphabet.h"

namespace zelvor::wrr::fixtures {

inline Alphabet hebrewAlphabet()
{
    const auto letter = [](char mc, const char* glyph, std::vector<std::string> folds = {}) {
        return Letter{mc, glyph, mc, std::move(folds), false};
    };
    return Alphabet({letter(')', "א"),        letter('B', "ב"),        letter('G', "ג"),        letter('D', "ד"),
                     letter('H', "ה"),        letter('W', "ו"),        letter('Z', "ז"),        letter('X', "ח"),
                     letter('+', "ט"),        letter('Y', "י"),        letter('K', "כ", {"ך"}), letter('L', "ל"),
                     letter('M', "מ", {"ם"}), letter('N', "נ", {"ן"}), letter('S', "ס"),        letter('(', "ע"),
                     letter('P', "פ", {"ף"}), letter('C', "צ", {"ץ"}), letter('Q', "ק"),        letter('R', "ר"),
                     letter('$', "ש"),        letter('T', "ת")});
}

} // namespace zelvor::wrr::fixtures
