#include "engine/device/DeviceVerify.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <cctype>
#include <optional>
#include <vector>

#include "engine/device/Base64.h"
#include "engine/platform/Config.h"

namespace engine {
namespace {

constexpr int kMinBits = 1024;
constexpr int kMaxBits = 16384;

// The text between <tag> and </tag>; nullopt unless there is exactly one.
std::optional<std::string_view> Element(std::string_view xml, std::string_view tag) {
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    const size_t start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t from = start + open.size();
    const size_t end = xml.find(close, from);
    if (end == std::string_view::npos) return std::nullopt;
    if (xml.find(open, end) != std::string_view::npos) return std::nullopt;
    return xml.substr(from, end - from);
}

std::optional<std::string> DecodeNumber(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
    if (compact.empty()) return std::nullopt;
    return Base64Decode(compact);
}

struct BnDeleter {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

Bn ToBn(const std::string& bytes) {
    return Bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                        nullptr));
}

}  // namespace

struct RsaPublicKey::Impl {
    EVP_PKEY* key = nullptr;
    ~Impl() { EVP_PKEY_free(key); }
};

RsaPublicKey::RsaPublicKey(std::shared_ptr<Impl> impl) : mImpl(std::move(impl)) {}

Result<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
    const auto root = Element(xml, "RSAKeyValue");
    if (!root) return TextError{"the key is not an <RSAKeyValue> element"};
    const auto modulusText = Element(*root, "Modulus");
    const auto exponentText = Element(*root, "Exponent");
    if (!modulusText || !exponentText) return TextError{"the key lacks its <Modulus> or <Exponent>"};
    const auto modulusBytes = DecodeNumber(*modulusText);
    const auto exponentBytes = DecodeNumber(*exponentText);
    if (!modulusBytes || !exponentBytes) return TextError{"the key's <Modulus> or <Exponent> is not Base64"};

    const Bn n = ToBn(*modulusBytes);
    const Bn e = ToBn(*exponentBytes);
    if (!n || !e) return TextError{"the key's numbers cannot be read"};
    const int bits = BN_num_bits(n.get());
    if (bits < kMinBits || bits > kMaxBits)
        return TextError{"the key's modulus has " + std::to_string(bits) + " bits, not 1024 to 16384"};
    if (!BN_is_odd(n.get())) return TextError{"the key's modulus is even"};
    if (!BN_is_odd(e.get()) || BN_num_bits(e.get()) < 2 || BN_cmp(e.get(), n.get()) >= 0)
        return TextError{"the key's exponent is not an odd number from 3 below the modulus"};

    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    if (build && OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, n.get()) == 1 &&
        OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, e.get()) == 1)
        params = OSSL_PARAM_BLD_to_param(build);
    OSSL_PARAM_BLD_free(build);
    if (!params) return TextError{"the key cannot be built"};

    auto impl = std::make_shared<Impl>();
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    const bool built = ctx && EVP_PKEY_fromdata_init(ctx) == 1 &&
                       EVP_PKEY_fromdata(ctx, &impl->key, EVP_PKEY_PUBLIC_KEY, params) == 1;
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    if (!built || !impl->key) return TextError{"the key cannot be built"};
    return RsaPublicKey(std::move(impl));
}

int RsaPublicKey::Bits() const { return EVP_PKEY_get_bits(mImpl->key); }

Result<std::string> RsaPublicKey::EncryptToBase64(std::string_view plaintext) const {
    const int size = EVP_PKEY_get_size(mImpl->key);
    // PKCS#1 v1.5 needs 11 bytes of its own.
    if (static_cast<int>(plaintext.size()) > size - 11)
        return TextError{"the text is too long for the key (" + std::to_string(plaintext.size()) + " bytes)"};
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, mImpl->key, nullptr);
    std::vector<unsigned char> out(static_cast<size_t>(size));
    size_t outLen = out.size();
    const bool ok = ctx && EVP_PKEY_encrypt_init(ctx) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
                    EVP_PKEY_encrypt(ctx, out.data(), &outLen, reinterpret_cast<const unsigned char*>(plaintext.data()),
                                     plaintext.size()) == 1;
    EVP_PKEY_CTX_free(ctx);
    if (!ok) return TextError{"the encryption failed"};
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(out.data()), outLen));
}

Result<std::string> DeviceVerify::Token(std::string_view text) {
    const std::string xml = Config::GetString(kKeySetting, "");
    if (xml.empty())
        return TextError{std::string("no login service key is set (the setting ") + kKeySetting + ")"};
    auto key = RsaPublicKey::FromXml(xml);
    if (!key) return TextError{"the setting " + std::string(kKeySetting) + " is unusable: " + key.error().message};
    return key->EncryptToBase64(text);
}

}  // namespace engine
