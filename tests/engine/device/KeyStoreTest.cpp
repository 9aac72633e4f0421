#include "engine/device/KeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/device/Base64.h"
#include "engine/platform/Paths.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::DeviceTest;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kToken = "lobby-token-5f2a9c";

TEST_F(DeviceTest, KeyStoreSealsAndOpensWithAFreshIvEachTime) {
    KeyStore store;
    const std::string texts[] = {kToken, "", std::string("\0\xff binary\n", 10), std::string(5000, 'x')};
    for (const std::string& text : texts) {
        const auto sealed = store.Seal(text);
        ASSERT_TRUE(sealed) << sealed.error().message;
        if (!text.empty()) {
            EXPECT_EQ(sealed->find(text), std::string::npos);
        }
        const auto opened = store.Open(*sealed);
        ASSERT_TRUE(opened) << opened.error().message;
        EXPECT_EQ(*opened, text);
    }
    const auto a = store.Seal(kToken);
    const auto b = store.Seal(kToken);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // Version, IV and tag around the body.
    EXPECT_EQ(Base64Decode(*a)->size(), 1 + KeyStore::kIvBytes + kToken.size() + KeyStore::kTagBytes);
    // A second store object of the same name reads the same key file.
    EXPECT_EQ(KeyStore().Open(*a).value_or("?"), kToken);
}

TEST_F(DeviceTest, KeyStoreKeyFileIs0600InA0700FolderOfItsOwn) {
    KeyStore store;
    ASSERT_TRUE(store.Seal(kToken));
    const std::string folder = Paths::PersistentDataPath() + "/keys";
    EXPECT_EQ(KeyStore::KeyFolder(), folder);
    EXPECT_EQ(store.KeyFile(), folder + "/logincache.key");
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(store.KeyFile()), 0600u);
    EXPECT_EQ(fs::file_size(store.KeyFile()), KeyStore::kKeyBytes);
    // Nothing else is left in the folder (no temporary files).
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DeviceTest, KeyStoreRefusesEveryTamperedByte) {
    KeyStore store;
    const auto sealed = store.Seal(kToken);
    ASSERT_TRUE(sealed);
    const std::string raw = *Base64Decode(*sealed);
    for (size_t i = 0; i < raw.size(); ++i) {
        std::string bad = raw;
        bad[i] = static_cast<char>(bad[i] ^ 0x01);
        EXPECT_FALSE(store.Open(Base64Encode(bad))) << "byte " << i;
    }
    EXPECT_FALSE(store.Open(Base64Encode(raw.substr(0, raw.size() - 1))));  // cut short
    EXPECT_FALSE(store.Open(Base64Encode(raw.substr(0, 1 + KeyStore::kIvBytes))));
    EXPECT_FALSE(store.Open("not base64!"));
    EXPECT_FALSE(store.Open(""));
    EXPECT_TRUE(store.Open(*sealed)) << "the original still opens";
}

TEST_F(DeviceTest, KeyStoreRefusesATokenOfAnotherInstallOrName) {
    const auto sealed = KeyStore().Seal(kToken);
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(KeyStore("othercache").Open(*sealed)) << "the name is bound in";

    Engine::ResetForTests();  // another data folder: another key
    const auto foreign = KeyStore().Open(*sealed);
    ASSERT_FALSE(foreign);
    EXPECT_NE(foreign.error().message.find("key"), std::string::npos);
    EXPECT_FALSE(KeyStore("../escape").Seal(kToken)) << "a name cannot leave the folder";
}

TEST_F(DeviceTest, KeyStoreReplacesAnUnsoundKeyFileAndLogsWhy) {
    struct Case {
        const char* what;
        void (*spoil)(const std::string& file);
        const char* why;
    };
    const Case cases[] = {
        {"readable by others", [](const std::string& f) { ::chmod(f.c_str(), 0644); }, "mode"},
        {"too short", [](const std::string& f) { fs::resize_file(f, 16); }, "bytes"},
        {"too long", [](const std::string& f) { std::ofstream(f, std::ios::app) << "more"; }, "bytes"},
        {"a symbolic link",
         [](const std::string& f) {
             const std::string target = f + ".elsewhere";
             fs::rename(f, target);
             fs::create_symlink(target, f);
         },
         "symbolic link"},
    };
    for (const Case& c : cases) {
        Engine::ResetForTests();
        KeyStore store;
        const auto sealed = store.Seal(kToken);
        ASSERT_TRUE(sealed);
        const std::string before = ReadAll(store.KeyFile());
        c.spoil(store.KeyFile());

        poke::test::LogCapture log;
        const auto again = store.Seal("new");
        ASSERT_TRUE(again) << c.what << ": " << again.error().message;
        EXPECT_TRUE(log.Has(LogType::Warning, c.why)) << c.what;
        EXPECT_FALSE(fs::is_symlink(store.KeyFile())) << c.what;
        EXPECT_EQ(ModeOf(store.KeyFile()), 0600u) << c.what;
        EXPECT_EQ(fs::file_size(store.KeyFile()), KeyStore::kKeyBytes) << c.what;
        EXPECT_NE(ReadAll(store.KeyFile()), before) << c.what << ": a key that may be known is not kept";
        EXPECT_FALSE(store.Open(*sealed)) << c.what << ": what the old key sealed is a miss";
        EXPECT_EQ(store.Open(*again).value_or("?"), "new") << c.what;
    }
}

TEST_F(DeviceTest, KeyStoreClosesAnOpenKeyFolderAndRefusesAFolderThatIsALink) {
    const std::string folder = KeyStore::KeyFolder();
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(KeyStore().Seal(kToken));
    EXPECT_EQ(ModeOf(folder), 0700u);

    Engine::ResetForTests();
    const std::string elsewhere = Paths::MakeTempFolder("keys-elsewhere");
    fs::create_directory_symlink(elsewhere, KeyStore::KeyFolder());
    const auto sealed = KeyStore().Seal(kToken);
    EXPECT_FALSE(sealed);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "no key is written through the link";
    fs::remove_all(elsewhere);
}

TEST_F(DeviceTest, KeyStoreLogsNoSecret) {
    poke::test::LogCapture log;
    KeyStore store;
    const auto sealed = store.Seal(kToken);
    ASSERT_TRUE(sealed);
    ::chmod(store.KeyFile().c_str(), 0640);
    const auto resealed = store.Seal(kToken);  // replaces the key: logs
    ASSERT_TRUE(resealed);
    (void)store.Open(*sealed);
    const std::string key = ReadAll(store.KeyFile());
    EXPECT_FALSE(log.Texts().empty());
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find(*sealed), std::string::npos) << line;
        EXPECT_EQ(line.find(*resealed), std::string::npos) << line;
        EXPECT_EQ(line.find(Base64Encode(key)), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine
