#pragma once

namespace zelvor {

// Makes the standard output and error carry the program's UTF-8 text and bytes unchanged, for as long as it lives.
// POSIX: nothing to do. Windows: both streams in binary mode (no LF turned into CR LF: a redirected output holds
// the same bytes as on any other system), and where one is a console window the text is written to it as UTF-16
// (WriteConsoleW), whatever the console's code page. Make one at the start of main, after any
// std::ios::sync_with_stdio() call (which gives the streams new buffers) and before any output.
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
};

} // namespace zelvor
