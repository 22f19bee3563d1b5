/*
 * Starts a program with posix_spawnp, its standard output and error sent to two pipes. drain()
 * then reads both pipes with poll until both end, and waitFor() reaps the child. The order
 * matters: this process closes its write ends before reading, kills the child when reading stops
 * early, and closes the read ends before waiting. Each outcome maps to a ProcessStatus with a
 * Spanish message.
 */
#include "Process.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that the child gets this process's environment.
extern char** environ;

namespace zelvor {

namespace {

constexpr std::size_t kErrorOutputBytes = 64 * 1024;

// Both ends of a pipe, closed on destruction unless handed over.
struct Pipe
{
    // -1 marks an end already closed, which the destructor skips.
    int ends[2] = {-1, -1};

    ~Pipe()
    {
        for (int& end : ends) {
            if (end >= 0)
                ::close(end);
        }
    }
    // O_CLOEXEC keeps the ends out of other programs. The child gets only the write ends, through
    // the dup2 actions, and those copies lose the flag.
    bool open() { return ::pipe2(ends, O_CLOEXEC) == 0; }
    void closeEnd(int which)
    {
        ::close(ends[which]);
        ends[which] = -1;
    }
};

ProcessResult failure(ProcessStatus status, const std::string& message)
{
    ProcessResult result;
    result.status = status;
    result.message = message;
    return result;
}

ProcessResult systemFailure(const char* what, int error)
{
    return failure(ProcessStatus::Failed, std::string(what) + ": " + std::strerror(error));
}

// The child's standard input is /dev/null, its output and error the write ends of the two pipes. 0, or the error.
int addActions(posix_spawn_file_actions_t& actions, const Pipe& out, const Pipe& err)
{
    // A program that reads its input sees end of file at once.
    if (const int error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0))
        return error;
    if (const int error = posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO))
        return error;
    return posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
}

enum class Drained
{
    Done,
    TooMuch,
    Failed, // errno tells why
};

// Reads both pipes until both are closed, or the output passes the bound.
Drained drain(int outFd, int errFd, std::size_t maxOutputBytes, ProcessResult& result)
{
    std::array<pollfd, 2> fds = {{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<char, 65536> buffer{};
    // Counts the pipes not yet at end of file; poll skips an entry whose fd is negative.
    int open = 2;
    while (open > 0) {
        // A timeout of -1 blocks until a pipe has data or has closed; an interrupted poll is
        // retried.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return Drained::Failed;
        }
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || fd.revents == 0)
                continue;
            const ssize_t got = ::read(fd.fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return Drained::Failed;
            // A read of 0 bytes means the child's end is closed. The pipe leaves the loop for
            // good.
            if (got == 0) {
                fd.fd = -1;
                --open;
                continue;
            }
            std::string& sink = &fd == &fds[0] ? result.output : result.errorOutput;
            // The output may grow one byte past the bound, which shows that it overflowed. With
            // maxOutputBytes 10, 8 bytes kept and 5 read, room - size is 3, so 11 are kept and
            // TooMuch follows. Error output past 64 KiB is still read but dropped, so that the
            // child never blocks on a full pipe.
            const std::size_t room = &fd == &fds[0] ? maxOutputBytes + 1 : kErrorOutputBytes;
            sink.append(buffer.data(), std::min(static_cast<std::size_t>(got), room - std::min(room, sink.size())));
            if (&fd == &fds[0] && result.output.size() > maxOutputBytes)
                return Drained::TooMuch;
        }
    }
    return Drained::Done;
}

// Returns the raw wait status, retrying after an interrupt, or -1 with errno set.
int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

} // namespace

ProcessResult runProcess(const std::vector<std::string>& arguments, std::size_t maxOutputBytes)
{
    assert(!arguments.empty());
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Pipe out;
    Pipe err;
    if (!out.open() || !err.open())
        return systemFailure("no se puede crear una tubería", errno);
    posix_spawn_file_actions_t actions;
    if (const int error = posix_spawn_file_actions_init(&actions))
        return systemFailure("no se puede preparar el proceso", error);
    pid_t child = 0;
    // A failed action skips the spawn; the actions are destroyed either way.
    const int prepared = addActions(actions, out, err);
    const int spawned =
        prepared != 0 ? prepared : ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp reports ENOENT when no program of that name is found.
    if (spawned == ENOENT)
        return failure(ProcessStatus::NotFound, "no se encuentra el programa «" + arguments[0] + "»");
    if (spawned != 0)
        return systemFailure("no se puede ejecutar el programa", spawned);
    // Without this, the reads would never reach end of file, because this process would still hold
    // a write end.
    out.closeEnd(1);
    err.closeEnd(1);
    ProcessResult result;
    const Drained drained = drain(out.ends[0], err.ends[0], maxOutputBytes, result);
    // Saved at once, since kill, close and waitpid may change errno.
    const int readError = errno;
    // A child stopped early could block on a full pipe and never exit, so waitFor would hang.
    if (drained != Drained::Done)
        ::kill(child, SIGKILL);
    out.closeEnd(0);
    err.closeEnd(0);
    const int status = waitFor(child);
    // Checked before the wait status, so that the SIGKILL sent above is not reported as an exit
    // code.
    if (drained == Drained::TooMuch)
        return failure(ProcessStatus::TooMuch, "el programa «" + arguments[0] + "» escribe más de " +
                                                   std::to_string(maxOutputBytes) + " bytes");
    if (drained == Drained::Failed)
        return systemFailure("no se puede leer lo que escribe el programa", readError);
    if (status < 0)
        return systemFailure("no se puede esperar al programa", errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return result;
    result.status = ProcessStatus::ExitCode;
    // A signal gives 128 plus its number: SIGKILL, 9, gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.message = "el programa «" + arguments[0] + "» terminó con el código " + std::to_string(result.exitCode);
    return result;
}

long currentProcessId()
{
    return static_cast<long>(::getpid());
}

} // namespace zelvor
