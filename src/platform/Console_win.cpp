#include "platform/Console.h"

#include "platform/WindowsText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

namespace zelvor {

namespace {

// A stream buffer that hands UTF-8 text to a console window as UTF-16, so that every letter shows whatever the
// console's code page. A sequence cut at the end of a write waits for its next bytes.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    ~ConsoleBuffer() override { flushComplete(true); }

protected:
    int_type overflow(int_type character) override
    {
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            m_pending.push_back(traits_type::to_char_type(character));
            if (character == '\n' || m_pending.size() >= 4096)
                flushComplete(false);
        }
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        m_pending.append(data, static_cast<size_t>(count));
        flushComplete(false);
        return count;
    }
    int sync() override
    {
        flushComplete(false);
        return 0;
    }

private:
    // The length of the longest prefix of m_pending that ends on a whole UTF-8 sequence.
    size_t completeLength() const
    {
        size_t end = m_pending.size();
        for (size_t back = 1; back <= 3 && back <= end; ++back) {
            const auto byte = static_cast<unsigned char>(m_pending[end - back]);
            if ((byte & 0xc0) != 0x80) {
                const size_t needed = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
                return needed > back ? end - back : end;
            }
        }
        return end;
    }
    void flushComplete(bool everything)
    {
        const size_t length = everything ? m_pending.size() : completeLength();
        if (length == 0)
            return;
        const std::wstring wide = windows::wideFromUtf8(std::string_view(m_pending).substr(0, length));
        DWORD written = 0;
        ::WriteConsoleW(m_console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        m_pending.erase(0, length);
    }

    HANDLE m_console;
    std::string m_pending;
};

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle && ::GetConsoleMode(handle, &mode);
}

struct Redirected
{
    std::ostream* stream = nullptr;
    std::streambuf* original = nullptr;
    ConsoleBuffer* buffer = nullptr;
};

Redirected g_redirected[2];

// A stream that goes to a console window writes through a ConsoleBuffer; any other (a file, a pipe) takes the
// bytes as they are, without the C runtime's LF to CR LF.
void prepare(std::FILE* file, DWORD which, std::ostream& stream, Redirected& redirected)
{
    std::fflush(file);
    ::_setmode(::_fileno(file), _O_BINARY);
    const HANDLE handle = ::GetStdHandle(which);
    if (!isConsole(handle))
        return;
    stream.flush();
    redirected.stream = &stream;
    redirected.buffer = new ConsoleBuffer(handle);
    redirected.original = stream.rdbuf(redirected.buffer);
}

void restore(Redirected& redirected)
{
    if (!redirected.stream)
        return;
    redirected.stream->flush();
    redirected.stream->rdbuf(redirected.original);
    delete redirected.buffer;
    redirected = {};
}

} // namespace

Utf8Console::Utf8Console()
{
    prepare(stdout, STD_OUTPUT_HANDLE, std::cout, g_redirected[0]);
    prepare(stderr, STD_ERROR_HANDLE, std::cerr, g_redirected[1]);
}

Utf8Console::~Utf8Console()
{
    restore(g_redirected[0]);
    restore(g_redirected[1]);
}

} // namespace zelvor
