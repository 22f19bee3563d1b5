/*
 * Splits the wide command line and converts each argument to UTF-8. When splitting fails, it falls
 * back to argv's code-page bytes.
 */
#include "platform/Arguments.h"

#include "platform/WindowsText.h"

#include <windows.h>

#include <shellapi.h>

namespace zelvor {

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) {
        // Guards the argv + 1 range, which needs at least the program name.
        if (argc < 1)
            return {};
        return std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> arguments;
    // Index 0 is the program's own name and is skipped.
    for (int i = 1; i < count; ++i)
        arguments.push_back(windows::utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

} // namespace zelvor
