#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Result.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace poke::test {

std::string Base64Encode(std::span<const uint8_t> bytes);
// Strict: padding required, no blanks or foreign characters.
engine::Result<std::vector<uint8_t>> Base64Decode(std::string_view text);

// An RSA key of the test key pair, as the loopback service and the tests' own
// client hold it: the service decrypts with the private key (PEM), a client
// encrypts with the public one in the XML key-value form the client's
// configuration carries. Padding is PKCS#1 v1.5, tokens are Base64.
class TestRsaKey {
public:
    static engine::Result<TestRsaKey> FromPrivatePemFile(const std::string& path);
    // <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>
    static engine::Result<TestRsaKey> FromPublicXml(std::string_view xml);

    // A new key pair (for a machine without the openssl command).
    static engine::Result<TestRsaKey> Generate(int bits);
    engine::Result<void> WritePrivatePem(const std::string& path) const;
    // The public half in the XML key-value form.
    engine::Result<std::string> PublicXml() const;

    // The Base64 text of `plain` encrypted under this key.
    engine::Result<std::string> Encrypt(std::string_view plain) const;
    // The plain text of a Base64 token; needs the private key.
    engine::Result<std::string> Decrypt(std::string_view token) const;

private:
    struct Free {
        void operator()(EVP_PKEY* key) const;
    };
    explicit TestRsaKey(EVP_PKEY* key) : mKey(key, Free{}) {}
    std::shared_ptr<EVP_PKEY> mKey;
};

}  // namespace poke::test
