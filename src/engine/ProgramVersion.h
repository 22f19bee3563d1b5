#pragma once

#include <string_view>

namespace zelvor {

// The program's version as its users see it: the About window's "Versión. 3.1" and `zelvor-cli --version`, the
// same on every system. (The Debian package has its own version, in debian/changelog.)
inline constexpr std::string_view kProgramVersion = "3.1";

} // namespace zelvor
