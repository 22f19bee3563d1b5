#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

// Whether this Windows program runs under Wine (whose ntdll names its version), for the few checks that Wine's
// own fonts decide: Wine's MS Sans Serif has no 11-pixel size, so it scales the 13-pixel letters down and a few
// texts come out a pixel wider than on Windows.
inline bool runningUnderWine()
{
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}
