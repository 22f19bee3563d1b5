#pragma once

#include <string>
#include <string_view>

namespace zelvor::cli {

// A command-line argument as a message may quote it: valid UTF-8 stays as it is, while every byte that is
// not part of a valid UTF-8 character, and every byte of a control character, shows as \xHH, so that a message is
// always valid UTF-8 and never drives the terminal.
std::string shownArgument(std::string_view argument);

} // namespace zelvor::cli
