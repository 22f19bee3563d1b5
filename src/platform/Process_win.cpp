#include "platform/Process.h"

#include "platform/WindowsHandle.h"
#include "platform/WindowsText.h"

#include <algorithm>
#include <cassert>
#include <cwctype>
#include <filesystem>
#include <thread>

namespace zelvor {

namespace {

constexpr std::size_t kErrorOutputBytes = 64 * 1024;

ProcessResult failure(ProcessStatus status, const std::string& message)
{
    ProcessResult result;
    result.status = status;
    result.message = message;
    return result;
}

ProcessResult systemFailure(const char* what, DWORD error)
{
    return failure(ProcessStatus::Failed, std::string(what) + ": " + windows::systemMessage(error));
}

std::wstring lowerExtension(const std::wstring& name)
{
    std::wstring extension = std::filesystem::path(name).extension().wstring();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return extension;
}

// The program's full name: a name without a folder is looked up on the PATH, with ".exe" when it has no
// extension. Empty when there is no such file.
std::wstring findProgram(const std::wstring& name)
{
    std::wstring wanted = name;
    if (lowerExtension(wanted).empty())
        wanted += L".exe";
    if (wanted.find_first_of(L"\\/:") != std::wstring::npos)
        return ::GetFileAttributesW(wanted.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : wanted;
    std::wstring found(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::SearchPathW(nullptr, wanted.c_str(), nullptr, static_cast<DWORD>(found.size()), found.data(), nullptr);
        if (length == 0)
            return {};
        if (length < found.size()) {
            found.resize(length);
            return found;
        }
        found.resize(length);
    }
}

// Reads a pipe to its end into `sink`, keeping at most `room` bytes. With `stopWhenFull` it stops as soon as the
// sink is full (the program is then ended); otherwise it goes on reading and drops the rest, so that the program
// never waits on a full pipe.
void drain(HANDLE pipe, std::string& sink, std::size_t room, bool stopWhenFull)
{
    std::string buffer(65536, '\0');
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) || got == 0)
            return;
        sink.append(buffer.data(), std::min<std::size_t>(got, room - std::min(room, sink.size())));
        if (stopWhenFull && sink.size() >= room)
            return;
    }
}

struct Pipes
{
    windows::Handle outRead, outWrite, errRead, errWrite, input;
};

bool openPipes(Pipes& pipes)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!::CreatePipe(&read, &write, &inherited, 0))
        return false;
    pipes.outRead = windows::Handle(read);
    pipes.outWrite = windows::Handle(write);
    if (!::CreatePipe(&read, &write, &inherited, 0))
        return false;
    pipes.errRead = windows::Handle(read);
    pipes.errWrite = windows::Handle(write);
    pipes.input = windows::Handle(::CreateFileW(L"NUL", GENERIC_READ, windows::kShareAll, &inherited, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // The reading ends stay in this process only.
    return pipes.input.valid() && ::SetHandleInformation(pipes.outRead.get(), HANDLE_FLAG_INHERIT, 0) &&
           ::SetHandleInformation(pipes.errRead.get(), HANDLE_FLAG_INHERIT, 0);
}

} // namespace

ProcessResult runProcess(const std::vector<std::string>& arguments, std::size_t maxOutputBytes)
{
    assert(!arguments.empty());
    const std::wstring name = windows::wideFromUtf8(arguments[0]);
    const std::wstring extension = lowerExtension(name);
    // Batch files run only through cmd.exe, which would read the arguments as commands.
    if (extension == L".bat" || extension == L".cmd")
        return failure(ProcessStatus::Failed,
                       "no se ejecutan ficheros de \u00f3rdenes (\u00ab" + arguments[0] + "\u00bb)");
    const std::wstring program = findProgram(name);
    if (program.empty())
        return failure(ProcessStatus::NotFound, "no se encuentra el programa \u00ab" + arguments[0] + "\u00bb");
    std::wstring line = windows::commandLine(arguments);
    Pipes pipes;
    if (!openPipes(pipes))
        return systemFailure("no se puede crear una tuber\u00eda", ::GetLastError());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = pipes.input.get();
    startup.hStdOutput = pipes.outWrite.get();
    startup.hStdError = pipes.errWrite.get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &started))
        return systemFailure("no se puede ejecutar el programa", ::GetLastError());
    const windows::Handle process(started.hProcess);
    const windows::Handle thread(started.hThread);
    // This process's copies of the writing ends go, so that the pipes end when the program does.
    pipes.outWrite.close();
    pipes.errWrite.close();
    pipes.input.close();

    ProcessResult result;
    std::thread errors([&] { drain(pipes.errRead.get(), result.errorOutput, kErrorOutputBytes, false); });
    drain(pipes.outRead.get(), result.output, maxOutputBytes + 1, true);
    const bool tooMuch = result.output.size() > maxOutputBytes;
    if (tooMuch)
        ::TerminateProcess(process.get(), 1);
    errors.join();
    ::WaitForSingleObject(process.get(), INFINITE);
    if (tooMuch)
        return failure(ProcessStatus::TooMuch, "el programa \u00ab" + arguments[0] + "\u00bb escribe m\u00e1s de " +
                                                   std::to_string(maxOutputBytes) + " bytes");
    DWORD code = 0;
    if (!::GetExitCodeProcess(process.get(), &code))
        return systemFailure("no se puede esperar al programa", ::GetLastError());
    if (code == 0)
        return result;
    result.status = ProcessStatus::ExitCode;
    result.exitCode = static_cast<int>(code);
    result.message =
        "el programa \u00ab" + arguments[0] + "\u00bb termin\u00f3 con el c\u00f3digo " + std::to_string(code);
    return result;
}

long currentProcessId()
{
    return static_cast<long>(::GetCurrentProcessId());
}

} // namespace zelvor
