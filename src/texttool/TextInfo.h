#pragma once

#include "engine/Text.h"

#include <string>

namespace zelvor::texttool {

// The figures of a text as one line of JSON (UTF-8): nombre, idioma, direccion ("rtl" or "ltr"), alfabeto (the
// letters' glyphs in order), letras (the strand's length), sha256 (of the strand), and libros: for each book its
// id (OSIS), nombre (Spanish), letras and versiculos.
std::string textInfoJson(const Text& text);

} // namespace zelvor::texttool
