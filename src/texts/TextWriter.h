#pragma once

#include "engine/Text.h"

#include <string>

namespace zelvor {

// The bytes of `text`'s file (TextFileFormat.h): the same text always gives the same bytes. Precondition:
// checkText(text) finds nothing.
std::string textFileBytes(const Text& text);

} // namespace zelvor
