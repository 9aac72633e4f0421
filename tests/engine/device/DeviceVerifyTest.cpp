#include "engine/device/DeviceVerify.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Base64.h"
#include "engine/platform/Config.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;

// A key pair made in-process; the public half in the XML key-value form.
struct KeyPair {
    EVP_PKEY* key = nullptr;
    std::string xml;

    explicit KeyPair(unsigned bits) {
        key = EVP_RSA_gen(bits);
        if (!key) return;
        xml = "<RSAKeyValue><Modulus>" + Number(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
              Number(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
    }
    ~KeyPair() { EVP_PKEY_free(key); }
    KeyPair(const KeyPair&) = delete;
    KeyPair& operator=(const KeyPair&) = delete;

    std::string Number(const char* name) const {
        BIGNUM* bn = nullptr;
        EVP_PKEY_get_bn_param(key, name, &bn);
        std::string bytes(static_cast<size_t>(BN_num_bytes(bn)), '\0');
        BN_bn2bin(bn, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(bn);
        return Base64Encode(bytes);
    }

    std::string Decrypt(const std::string& base64) const {
        const auto cipher = Base64Decode(base64);
        if (!cipher) return "<not base64>";
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
        std::vector<unsigned char> out(static_cast<size_t>(EVP_PKEY_get_size(key)));
        size_t len = out.size();
        const bool ok = EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
                        EVP_PKEY_decrypt(ctx, out.data(), &len, reinterpret_cast<const unsigned char*>(cipher->data()),
                                         cipher->size()) == 1;
        EVP_PKEY_CTX_free(ctx);
        return ok ? std::string(reinterpret_cast<const char*>(out.data()), len) : "<does not decrypt>";
    }
};

const KeyPair& Service() {
    static const KeyPair pair(1024);
    return pair;
}

TEST_F(DeviceTest, DeviceVerifyTokenIsTheTimestampUnderTheServiceKey) {
    ASSERT_FALSE(Service().xml.empty());
    Config::Set(DeviceVerify::kKeySetting, Service().xml);
    const std::string stamp = "1718000000123";
    poke::test::LogCapture log;
    const auto a = DeviceVerify::Token(stamp);
    const auto b = DeviceVerify::Token(stamp);
    ASSERT_TRUE(a) << a.error().message;
    ASSERT_TRUE(b);
    EXPECT_EQ(a->size(), 172u);
    EXPECT_NE(*a, *b) << "the padding is random";
    EXPECT_EQ(Service().Decrypt(*a), stamp);
    EXPECT_EQ(Service().Decrypt(*b), stamp);
    EXPECT_EQ(RsaPublicKey::FromXml(Service().xml)->Bits(), 1024);
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(*a), std::string::npos);
        EXPECT_EQ(line.find(stamp), std::string::npos);
    }
}

TEST_F(DeviceTest, DeviceVerifyKeyMayBeLaidOutOverLines) {
    std::string spaced = Service().xml;
    const auto at = spaced.find("<Modulus>") + 9;
    spaced.insert(at + 20, "\n   ");
    spaced = "  \n" + spaced + "\n";
    const auto key = RsaPublicKey::FromXml(spaced);
    ASSERT_TRUE(key) << key.error().message;
    EXPECT_EQ(Service().Decrypt(*key->EncryptToBase64("x")), "x");
}

TEST_F(DeviceTest, DeviceVerifyWithoutAKeyIsAClearError) {
    const auto token = DeviceVerify::Token("1");
    ASSERT_FALSE(token);
    EXPECT_NE(token.error().message.find(DeviceVerify::kKeySetting), std::string::npos);
}

TEST_F(DeviceTest, MalformedKeysAreRefusedNotCrashedOn) {
    const std::string mod = Service().Number(OSSL_PKEY_PARAM_RSA_N);
    const std::string exp = Service().Number(OSSL_PKEY_PARAM_RSA_E);
    auto xml = [](const std::string& m, const std::string& e) {
        return "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>";
    };
    const KeyPair small(512);
    const std::string cases[] = {
        "",
        "not xml at all",
        "<RSAKeyValue></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + mod + "</Modulus></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + mod + "<Exponent>" + exp + "</Exponent></RSAKeyValue>",
        "<Modulus>" + mod + "</Modulus><Exponent>" + exp + "</Exponent>",
        xml("", exp),
        xml(mod, ""),
        xml(mod.substr(1), exp),
        xml("!!!!" + mod.substr(4), exp),
        xml(mod, "AAAA"),                 // exponent 0
        xml(mod, "AQ=="),                 // exponent 1
        xml(mod, "AAEAAA=="),             // even
        xml(small.Number(OSSL_PKEY_PARAM_RSA_N), exp),  // 512 bits
        xml(mod, exp) + xml(mod, exp),    // two keys
        xml(mod, mod),                    // exponent not below the modulus
    };
    for (const std::string& text : cases) {
        Config::Set(DeviceVerify::kKeySetting, text.empty() ? std::string(" ") : text);
        const auto key = RsaPublicKey::FromXml(text);
        EXPECT_FALSE(key) << text;
        const auto token = DeviceVerify::Token("1718000000123");
        ASSERT_FALSE(token) << text;
        EXPECT_NE(token.error().message.find(DeviceVerify::kKeySetting), std::string::npos);
    }
}

TEST_F(DeviceTest, TextTooLongForTheKeyIsRefused) {
    const auto key = RsaPublicKey::FromXml(Service().xml);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->EncryptToBase64(std::string(117, 'a')));
    EXPECT_FALSE(key->EncryptToBase64(std::string(118, 'a')));
}

}  // namespace
}  // namespace engine
