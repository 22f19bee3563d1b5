#pragma once

// Text between the program's UTF-8 and the UTF-16 of the Windows API, for the Windows sides of this folder only.

#include <string>
#include <string_view>
#include <vector>

namespace zelvor::windows {

// UTF-8 to UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring wideFromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; halves of surrogate pairs standing alone become U+FFFD.
std::string utf8FromWide(std::wstring_view wide);

// The system's own description of the error code `error` (GetLastError()), in the language of the user's Windows,
// as UTF-8 without the final stop and line end; the code itself when the system has none.
std::string systemMessage(unsigned long error);

// A command line of UTF-8 `arguments` that the C runtime (and CommandLineToArgvW) splits back into the same
// arguments: each is quoted where it holds a space, a tab or a quote, or is empty.
std::wstring commandLine(const std::vector<std::string>& arguments);

} // namespace zelvor::windows
