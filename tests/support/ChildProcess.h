#pragma once

// A program a test starts and waits for (argument vector, no shell), with pipes to its stdin and from its stdout when
// asked for: ChildProcess(program, arguments, piped), started(), firstLine(), closeStdin(), finish(). Each system has
// its own side.

#ifdef _WIN32
#include "tests/support/ChildProcess_win.h"
#else
#include "tests/support/ChildProcess_posix.h"
#endif
