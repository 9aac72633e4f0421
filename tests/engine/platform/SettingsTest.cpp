#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Paths.h"

namespace engine {
namespace {

struct SettingsStore : ::testing::Test {
    std::string folder;
    void SetUp() override {
        folder = engine::Paths::MakeTempFolder("settings-test");
        ASSERT_FALSE(folder.empty());
        engine::Settings::Close();
        engine::Paths::SetPersistentDataPath(folder);
    }
    void TearDown() override {
        engine::Settings::Close();
        engine::Paths::RestoreDefaults();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(SettingsStore, EachTypeReadsBackAndMissingKeysGiveTheDefault) {
    using engine::Settings;
    EXPECT_FALSE(Settings::HasKey("anti"));
    EXPECT_EQ(Settings::GetInt("anti", 7), 7);
    EXPECT_EQ(Settings::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Settings::GetString("LANGUAGE", "English"), "English");

    Settings::SetInt("anti", -3);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetString("LANGUAGE", "Hindi \xe0\xa4\xb9");
    EXPECT_TRUE(Settings::HasKey("anti"));
    EXPECT_EQ(Settings::GetInt("anti"), -3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("LANGUAGE"), "Hindi \xe0\xa4\xb9");

    // Overwriting replaces value and type.
    Settings::SetString("anti", "on");
    EXPECT_EQ(Settings::GetString("anti"), "on");
    EXPECT_EQ(Settings::GetInt("anti", 9), 9) << "a string read as int gives the default";
}

TEST_F(SettingsStore, EmptyStringAndZeroAreStoredValuesNotMissing) {
    engine::Settings::SetString("empty", "");
    engine::Settings::SetInt("zero", 0);
    EXPECT_TRUE(engine::Settings::HasKey("empty"));
    EXPECT_EQ(engine::Settings::GetString("empty", "default"), "");
    EXPECT_EQ(engine::Settings::GetInt("zero", 5), 0);
}

TEST_F(SettingsStore, KeysAndValuesAreDataNeverSql) {
    const std::string key = "x'); DROP TABLE settings; --";
    const std::string value = "it's \"quoted\"; DELETE FROM settings;";
    engine::Settings::SetString("other", "kept");
    engine::Settings::SetString(key, value);
    EXPECT_EQ(engine::Settings::GetString(key), value);
    EXPECT_EQ(engine::Settings::GetString("other"), "kept");
    engine::Settings::DeleteKey(key);
    EXPECT_FALSE(engine::Settings::HasKey(key));
    EXPECT_EQ(engine::Settings::GetString("other"), "kept");
}

TEST_F(SettingsStore, DeleteKeyAndDeleteAll) {
    engine::Settings::SetInt("a", 1);
    engine::Settings::SetInt("b", 2);
    engine::Settings::DeleteKey("a");
    engine::Settings::DeleteKey("never-set");
    EXPECT_FALSE(engine::Settings::HasKey("a"));
    EXPECT_TRUE(engine::Settings::HasKey("b"));
    engine::Settings::DeleteAll();
    EXPECT_FALSE(engine::Settings::HasKey("b"));
}

TEST_F(SettingsStore, ValuesSurviveClosingAndReopening) {
    engine::Settings::SetInt("updateLaunch", 1);
    engine::Settings::SetString("unzipKey", "v2");
    engine::Settings::Close();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "settings.db"));
    EXPECT_EQ(engine::Settings::GetInt("updateLaunch"), 1);
    EXPECT_EQ(engine::Settings::GetString("unzipKey"), "v2");
}

TEST_F(SettingsStore, EveryCommittedSetSurvivesAKilledProcess) {
    engine::Settings::Close();  // the child must not share the parent's connection
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 200; ++i) engine::Settings::SetInt("k" + std::to_string(i), i * 3);
        engine::Settings::SetString("last", "written");
        raise(SIGKILL);  // no close, no flush, no destructors
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(engine::Settings::GetInt("k" + std::to_string(i), -1), i * 3) << i;
    EXPECT_EQ(engine::Settings::GetString("last"), "written");
}

TEST_F(SettingsStore, AnUnusableFolderFallsBackToASessionStore) {
    const std::string blocker = folder + "/file";
    { std::FILE* f = std::fopen(blocker.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    engine::Settings::Close();
    engine::Paths::SetPersistentDataPath(blocker);  // a file, not a folder
    engine::Settings::SetInt("a", 4);
    EXPECT_EQ(engine::Settings::GetInt("a"), 4);
}

}  // namespace
}  // namespace engine
