#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <memory>

namespace zelvor {

namespace {

// The algorithm is looked up once and each thread keeps one context: a ledger's verification digests every line, and
// looking SHA-256 up for each (what EVP_sha256() does in OpenSSL 3) took as long as the digest itself.
const EVP_MD* sha256Algorithm()
{
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> algorithm(EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                                           EVP_MD_free);
    return algorithm.get();
}

EVP_MD_CTX* threadContext()
{
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                                       EVP_MD_CTX_free);
    return context.get();
}

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    EVP_MD_CTX* context = threadContext();
    const EVP_MD* algorithm = sha256Algorithm();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || !algorithm || EVP_DigestInit_ex2(context, algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(context, bytes.data(), bytes.size()) != 1 || EVP_DigestFinal_ex(context, digest, &length) != 1)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string hex(2 * length, '\0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

} // namespace zelvor
