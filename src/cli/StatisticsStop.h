#pragma once

#include <string>

namespace zelvor::cli {

// Ends a zelvor-cli run whose statistics cannot be made: the Spanish message goes to stderr, the exit code is 2.
struct StatisticsStop
{
    std::string message;
};

} // namespace zelvor::cli
