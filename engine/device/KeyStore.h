#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Result.h"

namespace engine {

// Seals small secrets kept in the data folder (the login cache's token) with
// a key of this install: AES-256-GCM, a random 96-bit IV per seal, the name
// bound in as associated data. The key is 32 random bytes in
// "<persistent data>/keys/<name>.key" (folder mode 0700, file mode 0600),
// made on first use; a key file that is not a plain 0600 file of ours of 32
// bytes is replaced (logged), so what it sealed no longer opens. A text that
// was tampered with, or sealed under another key or name, fails to open:
// callers treat that as a cache miss. Nothing secret is ever logged. Not
// thread-safe; the key is read from its file at each call and not kept.
class KeyStore {
public:
    // A name of letters, digits, '-' and '_'.
    explicit KeyStore(std::string name = "logincache");

    // The sealed text is Base64 of a version byte, the IV, the ciphertext and
    // the tag.
    Result<std::string> Seal(std::string_view plaintext) const;
    Result<std::string> Open(std::string_view sealed) const;

    static std::string KeyFolder();
    std::string KeyFile() const;

    static constexpr size_t kKeyBytes = 32;
    static constexpr size_t kIvBytes = 12;
    static constexpr size_t kTagBytes = 16;

private:
    std::string mName;
};

}  // namespace engine
