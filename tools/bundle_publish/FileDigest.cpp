#include "tools/bundle_publish/FileDigest.h"

#include <openssl/evp.h>

#include "engine/assets/AssetFiles.h"

namespace poke::publish {

namespace {

std::string Digest(const EVP_MD* md, std::string_view bytes, bool upperDashed) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &length, md, nullptr) != 1) return {};
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    const char* digits = upperDashed ? kUpper : kLower;
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (upperDashed && i > 0) text += '-';
        text += digits[out[i] >> 4];
        text += digits[out[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string FileDigest::Sha256Hex(std::string_view bytes) { return Digest(EVP_sha256(), bytes, false); }

std::string FileDigest::Md5Dashed(std::string_view bytes) { return Digest(EVP_md5(), bytes, true); }

engine::AssetResult<std::string> FileDigest::Sha256OfFile(const std::string& path) {
    auto bytes = engine::AssetFiles::ReadFile(path);
    if (!bytes) return bytes.error();
    return Sha256Hex(*bytes);
}

}  // namespace poke::publish
