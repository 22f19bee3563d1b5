#pragma once

#include <string>
#include <string_view>

namespace zelvor {

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, computed by the system's cryptographic
// library (OpenSSL's libcrypto here). Failure (the library could not run the digest): an empty string.
std::string sha256Hex(std::string_view bytes);

// The digest that stands for "no previous line": 64 zeros.
inline const std::string& noDigest()
{
    static const std::string zeros(64, '0');
    return zeros;
}

} // namespace zelvor
