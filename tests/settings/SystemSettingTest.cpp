/*
 * Exercises the SystemSetting singleton by comparing what it holds in memory, what
 * engine::Settings has stored and, for anti-aliasing, the level the device reports. A table of
 * key, getter and setter lets the switch tests loop over the seven switches instead of repeating
 * themselves. The fixture deletes the stored keys and releases the singleton around each test, so
 * the next Instance() call starts from an empty store. Tests that write the store directly do it
 * before that first call, or call InitData afterwards, because the getters answer from memory. The
 * last two tests cover the language, whose default comes from the Lua configuration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/settings/SystemSetting.h"
#include "engine/device/DeviceQuality.h"
#include "engine/platform/Settings.h"
#include "tests/content/lua/LuaTestContent.h"

namespace poke {
namespace {

// Both functions fetch Instance() at call time rather than holding a reference, so an entry stays
// usable after StaticRelease has dropped the singleton.
struct Switch {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

using S = SystemSetting;

// The seven switches with their getters and setters, in the store's order.
std::vector<Switch> All() {
    return {
        {S::kSoundKey, [] { return S::Instance().Sound(); }, [](bool on) { S::Instance().Sound(on); }},
        {S::kVibrationKey, [] { return S::Instance().Vibration(); }, [](bool on) { S::Instance().Vibration(on); }},
        {S::kMusicKey, [] { return S::Instance().Music(); }, [](bool on) { S::Instance().Music(on); }},
        {S::kNotificationsKey, [] { return S::Instance().Notifications(); },
         [](bool on) { S::Instance().Notifications(on); }},
        {S::kFriendsRequestKey, [] { return S::Instance().FriendsRequest(); },
         [](bool on) { S::Instance().FriendsRequest(on); }},
        {S::kChallengeRequestKey, [] { return S::Instance().ChallengeRequest(); },
         [](bool on) { S::Instance().ChallengeRequest(on); }},
        {S::kAntiKey, [] { return S::Instance().Anti(); }, [](bool on) { S::Instance().Anti(on); }},
    };
}

class Switches : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    // The language test installs built-in Lua content; dropping the loader here keeps it from
    // reaching the next test.
    void TearDown() override {
        Clear();
        LuaAssets::SetLoader(nullptr);
    }
    static void Clear() {
        for (const Switch& s : All()) engine::Settings::DeleteKey(s.key);
        engine::Settings::DeleteKey(S::kLanguageKey);
        // Not a switch key: the SetValue test passes this name and expects no such key, so a
        // leftover would make it fail.
        engine::Settings::DeleteKey("volume");
        S::StaticRelease();
        ResetCoreForTests();
    }
    // The switches as the store answers them now.
    static std::vector<bool> Values() {
        // The order is that of All(), so position i here belongs to the switch at All()[i].
        std::vector<bool> out;
        for (const Switch& s : All()) out.push_back(s.get());
        return out;
    }
};

TEST_F(Switches, AreOnWhenNothingIsStoredAndAWrittenSwitchSurvivesTheNextLogin) {
    EXPECT_EQ(Values(), std::vector<bool>(7, true)) << "a fresh install";
    for (const Switch& s : All()) {
        SCOPED_TRACE(s.key);
        // Starts each switch from an empty store, so the previous one's stored value cannot affect
        // this round.
        Clear();
        s.set(false);
        EXPECT_FALSE(s.get());
        // The fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(engine::Settings::GetInt(s.key, -1), 0) << "written through";
        EXPECT_FALSE(S::Instance().GetValue(s.key));
        S::StaticRelease();  // as at logout: read again on next use
        EXPECT_FALSE(s.get());
        s.set(true);
        EXPECT_EQ(engine::Settings::GetInt(s.key, -1), 1);
        S::StaticRelease();
        EXPECT_TRUE(s.get());
    }
}

TEST_F(Switches, EachSwitchKeepsToItsOwnKeyAndAnyStoredValueButZeroReadsOn) {
    const std::vector<Switch> all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].key);
        Clear();
        // Written while no singleton exists: the Values() call below creates it, and it loads this
        // 0.
        engine::Settings::SetInt(all[i].key, 0);
        std::vector<bool> expected(7, true);
        expected[i] = false;
        EXPECT_EQ(Values(), expected);
        // Memory still holds the 0 loaded above, so store and memory now disagree: GetValue sees 5
        // and answers on, while the getter stays off until InitData reads the store again.
        engine::Settings::SetInt(all[i].key, 5);
        EXPECT_TRUE(S::Instance().GetValue(all[i].key)) << "the store is read, not the memory";
        EXPECT_FALSE(all[i].get()) << "memory holds what InitData loaded";
        S::Instance().InitData();
        EXPECT_TRUE(all[i].get());
    }
}

TEST_F(Switches, SetValueCallsTheSetterOfItsKeyAndIgnoresAnyOtherName) {
    const std::vector<Switch> all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].key);
        Clear();
        S::Instance().SetValue(all[i].key, false);
        std::vector<bool> expected(7, true);
        expected[i] = false;
        EXPECT_EQ(Values(), expected);
        EXPECT_EQ(engine::Settings::GetInt(all[i].key, -1), 0);
    }
    Clear();
    for (const char* other : {"volume", "", "Sound", "LANGUAGE"}) {
        SCOPED_TRACE(other);
        S::Instance().SetValue(other, false);
        EXPECT_EQ(Values(), std::vector<bool>(7, true));
        EXPECT_FALSE(engine::Settings::HasKey("volume"));
        // A missing key also reads as on, so Values() alone would not notice a switch stored as
        // on; only the key's absence proves nothing was written.
        for (const Switch& s : All()) EXPECT_FALSE(engine::Settings::HasKey(s.key)) << s.key;
    }
}

TEST_F(Switches, AntiAliasingIsAppliedAtOnceWhenItsSwitchIsSet) {
    // Starting at a level other than 0 makes the 0 expected below a visible change.
    engine::DeviceQuality::SetAntiAliasing(2);
    S::Instance().SetValue(S::kAntiKey, false);
    EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), 0);
    EXPECT_EQ(engine::Settings::GetInt(S::kAntiKey, -1), 0);
    S::Instance().Anti(true);
    EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), 2);
    // Writing the same value again repeats the write and the effect.
    engine::DeviceQuality::SetAntiAliasing(0);
    S::Instance().Anti(true);
    EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), 2);
}

TEST_F(Switches, TheDefaultLanguageComesFromTheConfigurationOnceAndIsStored) {
    test::UseBuiltinContent();
    // Stops here if the language table did not load, since the default expected below is taken
    // from it.
    ASSERT_NE(XLuaMgr::Instance().language_country(), nullptr);
    EXPECT_EQ(S::Instance().mLanguage(), "eng");
    EXPECT_EQ(engine::Settings::GetString(S::kLanguageKey), "eng") << "stored by the first read";
    // Without the configuration the second read still answers: it is the store's.
    XLuaMgr::StaticRelease();
    // The loader goes as well as the manager; otherwise the manager's next use could load the
    // configuration again.
    LuaAssets::SetLoader(nullptr);
    EXPECT_EQ(S::Instance().mLanguage(), "eng");
    // A stored code is taken as it stands, even one no row names.
    S::Instance().mLanguage("xyz");
    EXPECT_EQ(S::Instance().mLanguage(), "xyz");
}

TEST_F(Switches, NoConfigurationAndNoStoredLanguageGiveNoneAndStoreNothing) {
    EXPECT_EQ(S::Instance().mLanguage(), "");
    // The empty answer must not be stored, or it would stand in for the default once a
    // configuration is available.
    EXPECT_FALSE(engine::Settings::HasKey(S::kLanguageKey));
}

}  // namespace
}  // namespace poke
