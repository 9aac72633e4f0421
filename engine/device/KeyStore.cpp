#include "engine/device/KeyStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/device/Base64.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

constexpr unsigned char kVersion = 1;

// Wiped when it goes out of scope.
struct Key {
    std::array<unsigned char, KeyStore::kKeyBytes> bytes{};
    Key() = default;
    Key(const Key& other) : bytes(other.bytes) {}
    Key& operator=(const Key&) = delete;
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ErrnoText(int error) { return std::strerror(error); }

bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The folder exists, is ours, is a real folder and is closed to others.
Result<void> EnsureFolder(const std::string& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        if (errno != ENOENT) return TextError{"the key folder cannot be read: " + ErrnoText(errno)};
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            return TextError{"the key folder cannot be made: " + ErrnoText(errno)};
        if (::lstat(dir.c_str(), &st) != 0) return TextError{"the key folder cannot be read: " + ErrnoText(errno)};
    }
    if (!S_ISDIR(st.st_mode)) return TextError{"the key folder " + dir + " is not a folder"};
    if (st.st_uid != ::geteuid()) return TextError{"the key folder " + dir + " belongs to another user"};
    if ((st.st_mode & 07777) != 0700) {
        if (::chmod(dir.c_str(), 0700) != 0)
            return TextError{"the key folder's mode cannot be set: " + ErrnoText(errno)};
        Log::Warning("key folder " + dir + " had mode " + ModeText(st.st_mode) + "; set it to 0700");
    }
    return {};
}

enum class FileState { Good, Missing, Unsound };

struct ReadOutcome {
    FileState state = FileState::Missing;
    std::string why;  // for Unsound
};

ReadOutcome ReadKeyFile(const std::string& path, Key& key) {
    const Fd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd < 0) {
        if (errno == ENOENT) return {FileState::Missing, {}};
        if (errno == ELOOP) return {FileState::Unsound, "it is a symbolic link"};
        return {FileState::Unsound, "it cannot be read (" + ErrnoText(errno) + ")"};
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return {FileState::Unsound, "it cannot be read (" + ErrnoText(errno) + ")"};
    if (!S_ISREG(st.st_mode)) return {FileState::Unsound, "it is not a plain file"};
    if (st.st_uid != ::geteuid()) return {FileState::Unsound, "it belongs to another user"};
    if ((st.st_mode & 07777) != 0600)
        return {FileState::Unsound, "its mode was " + ModeText(st.st_mode) + ", not 0600"};
    if (st.st_size != static_cast<off_t>(KeyStore::kKeyBytes))
        return {FileState::Unsound, "it held " + std::to_string(st.st_size) + " bytes, not " +
                                        std::to_string(KeyStore::kKeyBytes)};
    size_t got = 0;
    while (got < key.bytes.size()) {
        const ssize_t n = ::read(file.fd, key.bytes.data() + got, key.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {FileState::Unsound, "it could not be read whole"};
        got += static_cast<size_t>(n);
    }
    return {FileState::Good, {}};
}

void SyncFolder(const std::string& dir) {
    const Fd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0) ::fsync(folder.fd);
}

// Writes a new key into a temporary file of the folder; returns its path.
Result<std::string> WriteTempKey(const std::string& dir, const std::string& name, const Key& key) {
    std::string pattern = dir + "/." + name + ".key.XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const Fd file(::mkostemp(buffer.data(), O_CLOEXEC));
    if (file.fd < 0) return TextError{"a key file cannot be made: " + ErrnoText(errno)};
    const std::string temp(buffer.data());
    auto fail = [&](const std::string& why) {
        ::unlink(temp.c_str());
        return Result<std::string>(TextError{why});
    };
    if (::fchmod(file.fd, 0600) != 0) return fail("the key file's mode cannot be set: " + ErrnoText(errno));
    size_t put = 0;
    while (put < key.bytes.size()) {
        const ssize_t n = ::write(file.fd, key.bytes.data() + put, key.bytes.size() - put);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("the key file cannot be written: " + ErrnoText(errno));
        put += static_cast<size_t>(n);
    }
    if (::fsync(file.fd) != 0) return fail("the key file cannot be written: " + ErrnoText(errno));
    return temp;
}

Result<Key> MakeKey() {
    Key key;
    if (RAND_bytes(key.bytes.data(), static_cast<int>(key.bytes.size())) != 1)
        return TextError{"no random bytes for a key"};
    return key;
}

Result<Key> LoadOrMakeKey(const std::string& dir, const std::string& name) {
    if (auto folder = EnsureFolder(dir); !folder) return folder.error();
    const std::string path = dir + "/" + name + ".key";
    // A second round only when another process made the key meanwhile.
    for (int round = 0; round < 3; ++round) {
        Key key;
        const ReadOutcome read = ReadKeyFile(path, key);
        if (read.state == FileState::Good) return key;
        auto made = MakeKey();
        if (!made) return made.error();
        auto temp = WriteTempKey(dir, name, *made);
        if (!temp) return temp.error();
        if (read.state == FileState::Missing) {
            // link, not rename: a key another process has just made is kept.
            const int linked = ::link(temp->c_str(), path.c_str());
            const int error = errno;
            ::unlink(temp->c_str());
            if (linked != 0) {
                if (error == EEXIST) continue;
                return TextError{"the key file cannot be made: " + ErrnoText(error)};
            }
        } else {
            if (::rename(temp->c_str(), path.c_str()) != 0) {
                const int error = errno;
                ::unlink(temp->c_str());
                return TextError{"the key file cannot be replaced: " + ErrnoText(error)};
            }
            Log::Warning("replaced the key file " + name + ".key: " + read.why);
        }
        SyncFolder(dir);
        return *made;
    }
    return TextError{"the key file keeps changing"};
}

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    CipherCtx() = default;
    CipherCtx(const CipherCtx&) = delete;
    CipherCtx& operator=(const CipherCtx&) = delete;
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

KeyStore::KeyStore(std::string name) : mName(std::move(name)) {}

std::string KeyStore::KeyFolder() { return Paths::PersistentDataPath() + "/keys"; }

std::string KeyStore::KeyFile() const { return KeyFolder() + "/" + mName + ".key"; }

Result<std::string> KeyStore::Seal(std::string_view plaintext) const {
    if (!ValidName(mName)) return TextError{"the key name \"" + mName + "\" is not usable"};
    auto key = LoadOrMakeKey(KeyFolder(), mName);
    if (!key) return key.error();
    std::string out(1 + kIvBytes + plaintext.size() + kTagBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    bytes[0] = kVersion;
    unsigned char* iv = bytes + 1;
    unsigned char* body = iv + kIvBytes;
    unsigned char* tag = body + plaintext.size();
    if (RAND_bytes(iv, static_cast<int>(kIvBytes)) != 1) return TextError{"no random bytes for an IV"};

    CipherCtx c;
    int len = 0;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes), nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key->bytes.data(), iv) != 1 ||
        EVP_EncryptUpdate(c.ctx, nullptr, &len, Bytes(mName), static_cast<int>(mName.size())) != 1 ||
        EVP_EncryptUpdate(c.ctx, body, &len, Bytes(plaintext), static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, body + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) != 1) {
        return TextError{"the cipher failed"};
    }
    std::string sealed = Base64Encode(out);
    OPENSSL_cleanse(out.data(), out.size());
    return sealed;
}

Result<std::string> KeyStore::Open(std::string_view sealed) const {
    if (!ValidName(mName)) return TextError{"the key name \"" + mName + "\" is not usable"};
    const auto raw = Base64Decode(sealed);
    if (!raw || raw->size() < 1 + kIvBytes + kTagBytes) return TextError{"the sealed text is malformed"};
    const auto* bytes = Bytes(*raw);
    if (bytes[0] != kVersion) return TextError{"the sealed text is of an unknown version"};
    auto key = LoadOrMakeKey(KeyFolder(), mName);
    if (!key) return key.error();
    const unsigned char* iv = bytes + 1;
    const unsigned char* body = iv + kIvBytes;
    const size_t bodySize = raw->size() - 1 - kIvBytes - kTagBytes;
    std::array<unsigned char, kTagBytes> tag{};
    std::memcpy(tag.data(), body + bodySize, kTagBytes);

    std::string plain(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherCtx c;
    int len = 0;
    int tail = 0;
    const bool ok =
        c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes), nullptr) == 1 &&
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key->bytes.data(), iv) == 1 &&
        EVP_DecryptUpdate(c.ctx, nullptr, &len, Bytes(mName), static_cast<int>(mName.size())) == 1 &&
        EVP_DecryptUpdate(c.ctx, out, &len, body, static_cast<int>(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(c.ctx, out + len, &tail) == 1;
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return TextError{"the sealed text does not open with this install's key"};
    }
    return plain;
}

}  // namespace engine
