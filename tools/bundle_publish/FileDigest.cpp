/*
 * Computes SHA-256 through the engine's helper and MD5 through OpenSSL, both as hexadecimal text.
 * Sha256OfFile loads the whole file into memory before hashing and passes a read error on to its
 * caller.
 */
#include "tools/bundle_publish/FileDigest.h"

#include <openssl/evp.h>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Sha256.h"

namespace poke::publish {

namespace {

// 16 upper-case hexadecimal pairs joined by "-".
std::string DashedMd5(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. Empty text therefore means failure, since even empty input
    // has a digest.
    if (EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kUpper[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (i > 0) text += '-';
        // High half first: the byte 0x3F gives "3F".
        text += kUpper[out[i] >> 4];
        text += kUpper[out[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string FileDigest::Sha256Hex(std::string_view bytes) { return engine::Sha256Hex(bytes); }

std::string FileDigest::Md5Dashed(std::string_view bytes) { return DashedMd5(bytes); }

engine::AssetResult<std::string> FileDigest::Sha256OfFile(const std::string& path) {
    auto bytes = engine::AssetFiles::ReadFile(path);
    if (!bytes) return bytes.error();
    return Sha256Hex(*bytes);
}

}  // namespace poke::publish
