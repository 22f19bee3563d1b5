#include "platform/Console.h"

namespace zelvor {

// The terminal takes the bytes as they are.
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

} // namespace zelvor
