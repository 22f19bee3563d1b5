#pragma once

// The POSIX side of ChildProcess.h (posix_spawn), with pipes to its stdin and from its stdout when
// asked for (closed on exec, so that other children started meanwhile do not keep them open).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace zelvor::fixtures {

class ChildProcess
{
public:
    // Starts `program` with `arguments`; started() says whether it could.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, bool piped = false)
    {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        if (piped && ::pipe2(in, O_CLOEXEC) == 0 && ::pipe2(out, O_CLOEXEC) == 0) {
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
            posix_spawn_file_actions_addclose(&actions, in[1]);
            posix_spawn_file_actions_addclose(&actions, out[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        }
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        m_stdin = in[1];
        m_stdout = out[0];
        for (int end : {in[0], out[1]}) {
            if (end >= 0)
                ::close(end);
        }
    }
    ~ChildProcess()
    {
        closeStdin();
        if (m_stdout >= 0)
            ::close(m_stdout);
        finish();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // The first line it prints (piped only).
    std::string firstLine()
    {
        std::string line;
        char c;
        while (m_stdout >= 0 && ::read(m_stdout, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    void closeStdin()
    {
        if (m_stdin >= 0)
            ::close(m_stdin);
        m_stdin = -1;
    }
    // Waits for it to end: its exit code, or -1 (not started, already waited for, or killed).
    int finish()
    {
        int status = 0;
        const pid_t pid = std::exchange(m_pid, -1);
        if (pid <= 0 || ::waitpid(pid, &status, 0) != pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
};

} // namespace zelvor::fixtures
