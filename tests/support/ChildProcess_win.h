#pragma once

// The Windows side of ChildProcess.h (CreateProcessW). The pipes' ends this process keeps are not inherited, so that
// other children started meanwhile do not keep them open.

#include "platform/WindowsText.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvor::fixtures {

class ChildProcess
{
public:
    // Starts `program` with `arguments`; started() says whether it could.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, bool piped = false)
    {
        std::vector<std::string> all{program};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::wstring line = windows::commandLine(all);
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childIn = nullptr;
        HANDLE childOut = nullptr;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (piped && ::CreatePipe(&childIn, &m_stdin, &inherited, 0) &&
            ::CreatePipe(&m_stdout, &childOut, &inherited, 0)) {
            ::SetHandleInformation(m_stdin, HANDLE_FLAG_INHERIT, 0);
            ::SetHandleInformation(m_stdout, HANDLE_FLAG_INHERIT, 0);
        } else {
            childOut = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                     OPEN_EXISTING, 0, nullptr);
        }
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(windows::wideFromUtf8(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &started)) {
            m_process = started.hProcess;
            ::CloseHandle(started.hThread);
        }
        for (HANDLE end : {childIn, childOut}) {
            if (end && end != INVALID_HANDLE_VALUE)
                ::CloseHandle(end);
        }
    }
    ~ChildProcess()
    {
        closeStdin();
        if (m_stdout)
            ::CloseHandle(m_stdout);
        finish();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_process != nullptr; }
    // The first line it prints (piped only), without its line end.
    std::string firstLine()
    {
        std::string line;
        char c;
        DWORD got = 0;
        while (m_stdout && ::ReadFile(m_stdout, &c, 1, &got, nullptr) && got == 1 && c != '\n')
            line += c;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }
    void closeStdin()
    {
        if (m_stdin)
            ::CloseHandle(std::exchange(m_stdin, nullptr));
    }
    // Waits for it to end: its exit code, or -1 (not started, or already waited for).
    int finish()
    {
        const HANDLE process = std::exchange(m_process, nullptr);
        if (!process)
            return -1;
        DWORD code = 0;
        const bool ended =
            ::WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && ::GetExitCodeProcess(process, &code);
        ::CloseHandle(process);
        return ended ? static_cast<int>(code) : -1;
    }

private:
    HANDLE m_process = nullptr;
    HANDLE m_stdin = nullptr;
    HANDLE m_stdout = nullptr;
};

} // namespace zelvor::fixtures
