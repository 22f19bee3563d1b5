/*
 * Converts text between UTF-8 and UTF-16 with MultiByteToWideChar and WideCharToMultiByte, each
 * called twice: once to measure, then once to fill a string of that size. commandLine() uses the
 * same conversion and quotes each argument by the rules the C runtime splits on. systemMessage()
 * turns FormatMessageW's text into trimmed UTF-8.
 */
#include "platform/WindowsText.h"

#include <windows.h>

namespace zelvor::windows {

std::wstring wideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // This call only measures; a length of 0 from a failed call gives an empty result.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

namespace {

// Backslashes double only before a quote (or the closing quote), and a quote is escaped.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    // Plain arguments go in bare; an empty one is still quoted, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote, so a\"b becomes
        // "a\\\"b"; elsewhere they stay single, so C:\dir x becomes "C:\dir x".
        line.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += character;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

} // namespace

std::wstring commandLine(const std::vector<std::string>& arguments)
{
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += L' ';
        appendQuoted(line, wideFromUtf8(argument));
    }
    return line;
}

std::string systemMessage(unsigned long error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, hence the pointer-to-pointer cast and the LocalFree below;
    // language 0 leaves the choice to the system.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? std::wstring_view(buffer, length) : std::wstring_view());
    if (buffer)
        ::LocalFree(buffer);
    // Trailing line ends, spaces and stops are removed so callers can add their own punctuation.
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    // No text from the system: the numeric code in a fixed sentence instead.
    if (text.empty())
        return "error " + std::to_string(error) + " del sistema";
    return utf8FromWide(text);
}

} // namespace zelvor::windows
