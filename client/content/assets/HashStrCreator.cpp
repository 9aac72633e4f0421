/*
 * Digests the text with OpenSSL and writes two digits for each byte; a failed digest gives an
 * empty string.
 */
#include "client/content/assets/HashStrCreator.h"

#include <openssl/evp.h>

#include "engine/patch/PatchSlot.h"

namespace poke {

std::string HashStrCreator::Hash(std::string_view str) {
    ENGINE_SLOT_STATIC(HashStrCreator, Hash, str);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(str.data(), str.size(), digest, &length, EVP_sha1(), nullptr)) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: byte 0x3f gives '3', then 'f'.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

}  // namespace poke
