/*
 * Computes SHA-256 through Windows' CNG (BCrypt) API. One algorithm provider is opened on first
 * use and kept for the program. Each call creates its own hash object, feeds it the bytes in
 * pieces, finishes into a 32-byte digest and writes that as 64 lower-case hex digits. Any failing
 * step gives an empty string.
 */
#include "platform/Sha256.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>

namespace zelvor {

namespace {

// The algorithm's provider, opened once for the whole program (BCrypt's handles may be shared between threads).
BCRYPT_ALG_HANDLE sha256Provider()
{
    // Initialised once, even with several threads calling; a failed open is kept as a null handle,
    // so every later call returns empty.
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        if (::BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0)
            return BCRYPT_ALG_HANDLE{};
        return opened;
    }();
    return provider;
}

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    const BCRYPT_ALG_HANDLE provider = sha256Provider();
    if (!provider)
        return {};
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (::BCryptCreateHash(provider, &hash, nullptr, 0, nullptr, 0, 0) < 0)
        return {};
    unsigned char digest[32];
    bool ok = true;
    // BCryptHashData takes at most 4 GiB at a time.
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        // Pieces of at most 2^30 bytes; an empty input skips the loop and hashes nothing.
        const ULONG piece = static_cast<ULONG>(std::min<size_t>(rest.size(), 1u << 30));
        ok = ::BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(rest.data())), piece, 0) >= 0;
        rest.remove_prefix(piece);
    }
    ok = ok && ::BCryptFinishHash(hash, digest, sizeof digest, 0) >= 0;
    ::BCryptDestroyHash(hash);
    if (!ok)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string hex(64, '\0');
    for (int i = 0; i < 32; ++i) {
        // High nibble first: the byte 0xa7 gives "a7".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

} // namespace zelvor
