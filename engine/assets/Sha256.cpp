/*
 * Computes SHA-256 through OpenSSL, in one call for bytes in memory and piece by piece for a file,
 * so that a large file is never held whole. Both hand the raw digest to Hex for the text form.
 */
#include "engine/assets/Sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {
namespace {

std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xAF gives "af".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest, length);
}

std::optional<std::string> Sha256HexOfFile(const std::string& path) {
    // The owning pointers close the file and free the context on each return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    std::vector<unsigned char> piece(size_t{1} << 20);
    while (ok) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), file.get());
        if (got == 0) break;
        ok = EVP_DigestUpdate(context.get(), piece.data(), got) == 1;
    }
    // fread gives 0 both at the end of the file and on an error; without this check a partly read
    // file would get a digest.
    ok = ok && !std::ferror(file.get());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
    if (!ok) return std::nullopt;
    return Hex(digest, length);
}

}  // namespace engine
