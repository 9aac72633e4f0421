/*
 * Makes throwaway X.509 certificates with OpenSSL: a self-signed CA, server certificates signed by
 * it, and temporary files for code that wants a path. A certificate is built in a fixed order:
 * key, fields, extensions and last the signature, which covers everything before it. OpenSSL
 * failures become exceptions through Check, and the owning pointers free what was made so far when
 * one is thrown.
 */
#include "tests/engine/ws/tls/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace poke::test {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// The text completes the sentence, as in "test certificate: cannot sign the CA".
void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: cannot ") + what);
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "make a key");
    return key;
}

// The value uses OpenSSL's configuration syntax. Both certificates go into the context because
// some values are computed from them: "hash" from the subject's key, "keyid" from the issuer's key
// identifier.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    // The context starts uninitialised; this marks it as having no configuration database.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "make an extension");
    // X509_add_ext stores a copy, so the extension is freed here in either case, and before the
    // check that may throw.
    const int added = X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
    Check(added == 1, "add an extension");
}

// Each certificate of a run gets its own serial: a verifier may tell
// certificates of one issuer apart by it.
long NextSerial() {
    static std::atomic<long> serial{1};
    return serial++;
}

// A null issuer makes the certificate name itself as issuer. The two times are offsets from now
// and may be negative. The result is still unsigned, so that the caller can add extensions.
Cert MakeCert(EVP_PKEY* subjectKey, std::string_view commonName, X509* issuer, std::chrono::seconds from,
              std::chrono::seconds until) {
    Cert cert(X509_new());
    Check(cert != nullptr, "make a certificate");
    // Versions are numbered from zero, so 2 means v3, the version that allows extensions.
    Check(X509_set_version(cert.get(), 2) == 1, "set the version");
    Check(ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), NextSerial()) == 1, "set the serial");
    Check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(from.count())) != nullptr,
          "set the start");
    Check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(until.count())) != nullptr,
          "set the end");
    Check(X509_set_pubkey(cert.get(), subjectKey) == 1, "set the key");
    X509_NAME* name = X509_get_subject_name(cert.get());
    // The copy supplies the terminating null that a string_view may lack; the length of -1 below
    // makes OpenSSL look for it.
    const std::string cn(commonName);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0) == 1,
          "set the name");
    Check(X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name) == 1,
          "set the issuer");
    return cert;
}

std::string Pem(X509* cert) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    Check(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "write a certificate");
    char* data = nullptr;
    // The memory belongs to the BIO, so the text is copied out before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string Pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    // No cipher and no password: the key is written unencrypted and can be loaded without a
    // prompt.
    Check(bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "write a key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

struct TestCa::Impl {
    Key key;
    Cert cert;
};

TestCa::TestCa(std::string_view commonName) : mImpl(std::make_unique<Impl>()) {
    mImpl->key = MakeKey();
    // Valid from an hour ago for 48 hours, which covers the default 24 hours of the certificates
    // it issues.
    mImpl->cert =
        MakeCert(mImpl->key.get(), commonName, nullptr, -std::chrono::hours(1), std::chrono::hours(48));
    X509* cert = mImpl->cert.get();
    AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Issue needs this identifier, because its "keyid" extension is taken from it.
    AddExtension(cert, cert, NID_subject_key_identifier, "hash");
    Check(X509_sign(cert, mImpl->key.get(), EVP_sha256()) > 0, "sign the CA");
}

// Defaulted here, where Impl is complete, as the unique_ptr needs for deleting it.
TestCa::~TestCa() = default;
TestCa::TestCa(TestCa&&) noexcept = default;
TestCa& TestCa::operator=(TestCa&&) noexcept = default;

std::string TestCa::CertPem() const {
    return Pem(mImpl->cert.get());
}

TestServerIdentity TestCa::Issue(std::string_view altNames, std::chrono::seconds from,
                                 std::chrono::seconds until) const {
    Key key = MakeKey();
    // The common name is fixed; the names a client should match come in through altNames.
    Cert cert = MakeCert(key.get(), "cardroom test server", mImpl->cert.get(), from, until);
    AddExtension(cert.get(), mImpl->cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), mImpl->cert.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(cert.get(), mImpl->cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), mImpl->cert.get(), NID_subject_alt_name, std::string(altNames));
    AddExtension(cert.get(), mImpl->cert.get(), NID_authority_key_identifier, "keyid");
    Check(X509_sign(cert.get(), mImpl->key.get(), EVP_sha256()) > 0, "sign a server certificate");
    return {Pem(key.get()), Pem(cert.get())};
}

// The process id keeps parallel test processes apart and the counter keeps files within one
// process apart, as in cardroom-test-4711-0.pem.
TempTextFile::TempTextFile(std::string_view text) {
    static std::atomic<int> counter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("cardroom-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem");
    std::ofstream out(mPath, std::ios::binary | std::ios::trunc);
    out << text;
    // If the file could not be opened the insertion fails too, so this check covers both.
    if (!out) throw std::runtime_error("cannot write " + mPath.string());
}

TempTextFile::~TempTextFile() {
    // The overload with an error code does not throw, so a file already gone does no harm in the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove(mPath, ignored);
}

}  // namespace poke::test
