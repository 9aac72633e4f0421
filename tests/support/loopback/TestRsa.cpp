/*
 * Gives tests an RSA key pair without a fixed key: a key is generated, read from a PEM file or
 * built from the XML form of a public key, then used to encrypt or decrypt short texts as Base64
 * tokens. The XML and the tokens both go through the Base64 functions here, so their strictness
 * decides what is accepted. Encrypting needs only the public half, while decrypting and writing
 * the PEM need a key that holds the private one. Failures come back as text errors, and each key
 * object owns its OpenSSL handle.
 */
#include "tests/support/loopback/TestRsa.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <array>
#include <cstdio>

namespace poke::test {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so the decoder has to deal with padding before it asks.
int Sextet(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Finds the first plain tag of that name; a tag with attributes does not match. A missing element
// gives an empty view, which Base64Decode then rejects. The result points into xml and lives no
// longer than it.
std::string_view Element(std::string_view xml, std::string_view name) {
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const auto begin = xml.find(open);
    if (begin == std::string_view::npos) return {};
    const auto from = begin + open.size();
    const auto end = xml.find(close, from);
    if (end == std::string_view::npos) return {};
    return xml.substr(from, end - from);
}

struct CtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

}  // namespace

// Packs three bytes into 24 bits and writes them as four characters, filling a short last group
// with '='. The single byte 0x4D gives the values 19 and 16, so \"TQ==\".
std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) v |= bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// Strict: empty text, line breaks, spaces and missing padding are all errors.
engine::Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return engine::TextError{"not Base64: length"};
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::array<int, 4> s{};
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding may stand only in the last two places of the last group. The zero keeps the
            // shifts below valid.
            if (c == '=' && last && k >= 2) {
                ++pad;
                s[k] = 0;
                continue;
            }
            // A character after padding, as in \"TQ=A\", is refused here even though it is in the
            // alphabet.
            if (pad > 0 || (s[k] = Sextet(c)) < 0) return engine::TextError{"not Base64: character"};
        }
        // \"TQ==\" gives 19 and 16, so v is 0x4D0000 and one byte, 0x4D, is kept. Bits left over
        // in the last character are not checked: \"TR==\" decodes to the same byte.
        const uint32_t v = static_cast<uint32_t>(s[0] << 18 | s[1] << 12 | s[2] << 6 | s[3]);
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

void TestRsaKey::Free::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

// Meant for an unencrypted PEM: no pass phrase is given, so for an encrypted one OpenSSL's default
// callback would ask on the terminal. The returned object takes over the key.
engine::Result<TestRsaKey> TestRsaKey::FromPrivatePemFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return engine::TextError{"cannot open the private key " + path};
    EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!key) return engine::TextError{"no private key in " + path};
    return TestRsaKey(key);
}

engine::Result<TestRsaKey> TestRsaKey::FromPublicXml(std::string_view xml) {
    auto modulus = Base64Decode(Element(xml, "Modulus"));
    auto exponent = Base64Decode(Element(xml, "Exponent"));
    if (!modulus || !exponent) return engine::TextError{"no modulus and exponent in the key text"};
    // Both numbers are read as big-endian bytes, the order PublicXml writes.
    BIGNUM* n = BN_bin2bn(modulus->data(), static_cast<int>(modulus->size()), nullptr);
    BIGNUM* e = BN_bin2bn(exponent->data(), static_cast<int>(exponent->size()), nullptr);
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    // The builder refers to the two numbers until it makes the parameter array, so they are freed
    // only afterwards.
    if (n && e && build && OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, n) &&
        OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, e))
        params = OSSL_PARAM_BLD_to_param(build);
    EVP_PKEY* key = nullptr;
    Ctx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    const bool made = params && ctx && EVP_PKEY_fromdata_init(ctx.get()) == 1 &&
                      EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params) == 1;
    // Runs on success and failure alike; these free functions accept null, so a step that failed
    // early needs no branch of its own.
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(build);
    BN_free(n);
    BN_free(e);
    if (!made) return engine::TextError{"the key text is not an RSA public key"};
    return TestRsaKey(key);
}

engine::Result<TestRsaKey> TestRsaKey::Generate(int bits) {
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (!key) return engine::TextError{"cannot make an RSA key"};
    return TestRsaKey(key);
}

// Writes the key without a cipher, so the file holds it in plain form and FromPrivatePemFile can
// read it back without a pass phrase.
engine::Result<void> TestRsaKey::WritePrivatePem(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return engine::TextError{"cannot write " + path};
    const bool written = PEM_write_PrivateKey(file, mKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Writes are buffered, so a full disk may show only when the file is closed; that result
    // counts too.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) return engine::TextError{"cannot write " + path};
    return {};
}

engine::Result<std::string> TestRsaKey::PublicXml() const {
    const auto part = [this](const char* name) -> std::string {
        // Starts as null so that OpenSSL allocates the number, which is then freed here.
        BIGNUM* value = nullptr;
        if (EVP_PKEY_get_bn_param(mKey.get(), name, &value) != 1) return {};
        // The shortest form, without leading zeros: the exponent 65537 takes the three bytes 01 00
        // 01 and becomes \"AQAB\".
        std::vector<uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(value)));
        BN_bn2bin(value, bytes.data());
        BN_free(value);
        return Base64Encode(bytes);
    };
    const std::string n = part(OSSL_PKEY_PARAM_RSA_N);
    const std::string e = part(OSSL_PKEY_PARAM_RSA_E);
    if (n.empty() || e.empty()) return engine::TextError{"the key has no RSA modulus"};
    return "<RSAKeyValue><Modulus>" + n + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>";
}

// PKCS #1 v1.5 padding takes at least 11 bytes, so a 2048-bit key encrypts at most 245 bytes and
// longer text is an error. The padding is random, so the same text gives a different token each
// time.
engine::Result<std::string> TestRsaKey::Encrypt(std::string_view plain) const {
    Ctx ctx(EVP_PKEY_CTX_new(mKey.get(), nullptr));
    std::size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, in, plain.size()) != 1)
        return engine::TextError{"cannot encrypt"};
    std::vector<uint8_t> out(size);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, in, plain.size()) != 1)
        return engine::TextError{"cannot encrypt " + std::to_string(plain.size()) + " bytes"};
    out.resize(size);
    return Base64Encode(out);
}

// Reverses Encrypt and needs the private half, so it fails on a key made by FromPublicXml.
engine::Result<std::string> TestRsaKey::Decrypt(std::string_view token) const {
    auto bytes = Base64Decode(token);
    if (!bytes) return engine::TextError{"the token is not Base64"};
    Ctx ctx(EVP_PKEY_CTX_new(mKey.get(), nullptr));
    std::size_t size = 0;
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &size, bytes->data(), bytes->size()) != 1)
        return engine::TextError{"the token does not decrypt"};
    std::string out(size, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, bytes->data(),
                         bytes->size()) != 1)
        return engine::TextError{"the token does not decrypt"};
    // The first call gave only an upper bound, the key's size; the second sets the real length,
    // and without this cut the text would end in zero bytes.
    out.resize(size);
    return out;
}

}  // namespace poke::test
