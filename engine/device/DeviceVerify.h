#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Result.h"

namespace engine {

// An RSA public key given in the XML key-value form
//   <RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>
// (big-endian numbers; whitespace inside the Base64 is ignored).
class RsaPublicKey {
public:
    // Refuses malformed text, a modulus under 1024 bits and an exponent that
    // is even or below 3.
    static Result<RsaPublicKey> FromXml(std::string_view xml);

    // PKCS#1 v1.5 encryption (random padding: two results of one text differ),
    // as Base64; a 1024-bit key gives 172 characters.
    Result<std::string> EncryptToBase64(std::string_view plaintext) const;
    int Bits() const;

private:
    struct Impl;
    explicit RsaPublicKey(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> mImpl;
};

// The login service's device-verify token: a text (the UTC milliseconds as
// decimal) encrypted under the service's public key, which is the setting
// kKeySetting in the XML form above. There is no built-in key.
class DeviceVerify {
public:
    static constexpr const char* kKeySetting = "login.deviceVerifyKey";
    static Result<std::string> Token(std::string_view text);
};

}  // namespace engine
