#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zelvor {

enum class ProcessStatus
{
    Ok,       // the program ran and exited with code 0
    NotFound, // no such program on the PATH
    ExitCode, // it ran and exited with another code, or was ended by a signal
    TooMuch,  // it wrote more than the caller's bound to its standard output
    Failed,   // it could not be started or read (the message names the system's reason)
};

struct ProcessResult
{
    ProcessStatus status = ProcessStatus::Ok;
    int exitCode = 0;        // with ExitCode: the exit code, or 128 + the signal's number
    std::string output;      // everything it wrote to its standard output (Ok and ExitCode)
    std::string errorOutput; // the first 64 KiB it wrote to its standard error
    std::string message;     // a Spanish reason in UTF-8, lower case, without a final stop; empty with Ok

    bool ok() const { return status == ProcessStatus::Ok; }
};

// Runs `arguments[0]` (looked up on the PATH when it holds no slash) with the argument vector `arguments`, never
// through a shell, with no standard input, and waits for it. On Windows the program must be an .exe (".exe" is
// added to a name without an extension); batch files, which only a shell runs, are refused. The arguments are
// UTF-8, quoted for the program's command line as Windows' C runtime reads it back. Its standard output is kept up to
// `maxOutputBytes`; past that the program is ended and TooMuch returned. Precondition: `arguments` is not empty.
ProcessResult runProcess(const std::vector<std::string>& arguments, std::size_t maxOutputBytes);

// This process's number, as the system knows it (getpid(), GetCurrentProcessId()).
long currentProcessId();

} // namespace zelvor
