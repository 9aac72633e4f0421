/*
 * Shared helpers for the publish tests: a temporary folder that deletes itself, whole-file
 * reading, hashing and folder listing. Hashing calls OpenSSL directly, so expected values don't
 * come from the code under test.
 */
#pragma once

#include <openssl/sha.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {

class TempFolder {
public:
    TempFolder() : mPath(engine::Paths::MakeTempFolder("publish_test")) {}
    ~TempFolder() {
        // This overload reports a filesystem error through ec instead of throwing it out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::string& Path() const { return mPath; }
    // Creates parent folders and replaces an existing file. The stream is a temporary, closed at
    // the end of its statement, so the bytes can be read back once the path is returned.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        auto full = std::filesystem::path(mPath) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full.string();
    }

private:
    std::string mPath;
};

// A missing file reads as an empty string, just like an empty file.
inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// SHA-256 of a file straight from OpenSSL, lower-case hex.
inline std::string Sha256OfFile(const std::string& path) {
    std::string bytes = Read(path);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static const char* kHex = "0123456789abcdef";
    std::string text;
    for (unsigned char b : digest) {
        // High four bits first: byte 0x2f gives '2', then 'f'.
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

inline std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator has no fixed order, so listings need sorting before they can be compared.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace poke::test
