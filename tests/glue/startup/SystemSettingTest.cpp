/*
 * Checks that the sound, music and vibration switches start on, store what is written and don't
 * share keys. The settings object is a singleton that holds its values, so the tests release it to
 * force the next read from the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/glue/startup/SystemSetting.h"
#include "engine/platform/Settings.h"

namespace poke {
namespace {

// Both functions fetch the singleton at each call, so a Switch stays usable after StaticRelease.
struct Switch {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

class Switches : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The keys go before the instance is released, so the next instance finds an empty store.
    static void Clear() {
        for (const char* key : {SystemSetting::kSoundKey, SystemSetting::kMusicKey, SystemSetting::kVibrationKey})
            engine::Settings::DeleteKey(key);
        SystemSetting::StaticRelease();
        ResetCoreForTests();
    }
    static std::vector<Switch> All() {
        return {
            {SystemSetting::kSoundKey, [] { return SystemSetting::Instance().Sound(); },
             [](bool on) { SystemSetting::Instance().Sound(on); }},
            {SystemSetting::kMusicKey, [] { return SystemSetting::Instance().Music(); },
             [](bool on) { SystemSetting::Instance().Music(on); }},
            {SystemSetting::kVibrationKey, [] { return SystemSetting::Instance().Vibration(); },
             [](bool on) { SystemSetting::Instance().Vibration(on); }},
        };
    }
};

TEST_F(Switches, AreOnWhenNothingIsStoredAndAWrittenSwitchSurvivesTheNextLogin) {
    for (const Switch& s : All()) {
        SCOPED_TRACE(s.key);
        Clear();
        EXPECT_TRUE(s.get());
        s.set(false);
        EXPECT_FALSE(s.get());
        // The default of 1 would expose a key that was never written.
        EXPECT_EQ(engine::Settings::GetInt(s.key, 1), 0);
        SystemSetting::StaticRelease();  // as at logout: read again on next use
        EXPECT_FALSE(s.get());
        s.set(true);
        SystemSetting::StaticRelease();
        EXPECT_TRUE(s.get());
    }
}

// Turning off vibration alone would also turn off sound or music if two switches shared a key.
TEST_F(Switches, EachSwitchKeepsToItsOwnKey) {
    SystemSetting::Instance().Vibration(false);
    SystemSetting::StaticRelease();
    EXPECT_TRUE(SystemSetting::Instance().Sound());
    EXPECT_TRUE(SystemSetting::Instance().Music());
    EXPECT_FALSE(SystemSetting::Instance().Vibration());
}

}  // namespace
}  // namespace poke
