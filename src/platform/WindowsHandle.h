#pragma once

// A Windows handle closed when it goes out of scope, for the Windows sides of this folder only.

#include <windows.h>

#include <utility>

namespace zelvor::windows {

class Handle
{
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(Handle&& other) noexcept : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            close();
            m_handle = std::exchange(other.m_handle, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }

    // Closes it now; false (GetLastError() says why) when closing fails.
    bool close()
    {
        if (!valid())
            return true;
        const bool closed = ::CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) != 0;
        return closed;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// Every sharing right: other programs may go on reading, writing, renaming and deleting a file this one has open.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Writes every byte of [data, data + size) at the handle's position. False (GetLastError() says why) on failure.
inline bool writeAll(HANDLE file, const char* data, size_t size)
{
    while (size > 0) {
        const DWORD piece = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(file, data, piece, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace zelvor::windows
