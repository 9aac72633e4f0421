#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace poke::test {

// A server's key and certificate, PEM.
struct TestServerIdentity {
    std::string keyPem;
    std::string certPem;
};

// A certificate authority made for one test (EC P-256 keys, SHA-256), and
// the server certificates it signs. Throws std::runtime_error when OpenSSL
// cannot make them.
class TestCa {
public:
    explicit TestCa(std::string_view commonName);
    ~TestCa();
    TestCa(TestCa&&) noexcept;
    TestCa& operator=(TestCa&&) noexcept;

    std::string CertPem() const;

    // A server certificate for `altNames` in the subjectAltName form
    // ("DNS:localhost,IP:127.0.0.1"), valid from `from` to `until` around now.
    TestServerIdentity Issue(std::string_view altNames, std::chrono::seconds from = -std::chrono::hours(1),
                             std::chrono::seconds until = std::chrono::hours(24)) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// A file in the system's temporary folder with the given text, removed
// again on destruction.
class TempTextFile {
public:
    explicit TempTextFile(std::string_view text);
    ~TempTextFile();
    TempTextFile(const TempTextFile&) = delete;
    TempTextFile& operator=(const TempTextFile&) = delete;
    std::string Path() const { return mPath.string(); }

private:
    std::filesystem::path mPath;
};

}  // namespace poke::test
