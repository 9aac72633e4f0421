/*
 * Checks that the player record and the sound manager take their values from tables in the Lua
 * configuration, through sources installed once. SetUp supplies a small Lua module and installs
 * the sources but does not create the manager, so a test calls XLuaMgr::Instance() when it wants
 * the tables loaded. From there the tests change gold, edit or break the tables in place, or
 * reload the module, and look at the next read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/content/AudioMgr.h"
#include "client/content/lua/LuaAudioTables.h"
#include "client/content/lua/LuaRoleInfoSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "tests/content/ContentFakes.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The three tables the record and the sound manager read, with the calling
// contract of the accessors (the table itself first).
std::string Tables(int secondStake, const std::string& clickName) {
    // Just the minimum at index 2 and the name of sound 2 vary between tests. A missing row
    // answers 0 from details, -1 from single_value and an empty string from sound_effects.
    return R"(
details = { rows = { [100] = { min_choose_value_0 = 0, min_choose_value_1 = 500,
                               min_choose_value_2 = )" +
           std::to_string(secondStake) + R"(, min_choose_value_3 = 50000, default_condition = 2 } } }
function details:GetInt(k1, k2) local r = self.rows[k1]; return r and r[k2] or 0 end
single_value = { rows = { MAX_POT = { value = 900 } } }
function single_value:ContainKey_str(k1) return self.rows[k1] ~= nil end
function single_value:GetInt(k1, k2) local r = self.rows[k1]; return r and r[k2] or -1 end
sound_effects = { rows = { [2] = ')" +
           clickName + R"(', [3] = '' } }
function sound_effects:GetStr(k1, k2) return self.rows[k1] or '' end
)";
}

void RunLua(const std::string& code) {
    auto r = XLuaMgr::env().DoString(code);
    // A failed ASSERT returns from this helper only; the calling test carries on with its Lua
    // state unchanged or partly changed.
    ASSERT_TRUE(r.ok()) << r.error().message;
}

class LuaConfigSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLua();
        folder.AddModule("lua_txt/luamain", Tables(5000, "click.wav"));
        test::UseFolder(folder);
        LuaRoleInfoSource::Install([this] { return gold; });
        LuaAudioTables::Install();
        AudioMgr::SetAssetLoader([this] { return &assets; });
        assets.AddWav("click.wav", 0.25);
        // Used by the reload test, where sound 2 is renamed to this file.
        assets.AddWav("tap.wav", 0.25);
    }
    void TearDown() override {
        // The installed source and the asset loader hold lambdas that capture this fixture. They
        // are cleared here because the singletons outlive it and would otherwise call into a
        // destroyed object.
        RoleInfo::Instance().SetSource(nullptr);
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        test::ResetLua();
    }

    test::ContentFolder folder;
    test::FakeAssets assets;
    // Read through the lambda at each query, so a test can change it after SetUp; nullopt stands
    // for having no lobby.
    std::optional<int64_t> gold = 6000;
};

TEST_F(LuaConfigSourcesTest, BeforeStartUpCreatesTheManagerTheTablesAreNoneAndNothingBoots) {
    test::LogCapture log;
    auto source = RoleInfo::Instance().Source();
    ASSERT_NE(source, nullptr);

    EXPECT_EQ(source->GetDetail(), nullptr);
    EXPECT_EQ(source->GetSingleValue(), nullptr);
    EXPECT_EQ(LuaAudioTables::SoundEffects(), nullptr);
    EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(100), -1);
    EXPECT_EQ(AudioMgr::GetAudio(2), nullptr) << "no table: silence";
    EXPECT_TRUE(assets.loads.empty());

    // Comes last so that it covers every read above, and uses HasInstance() because Instance()
    // would create the very manager whose absence is being checked.
    EXPECT_FALSE(XLuaMgr::HasInstance())
        << "a read must not boot the configuration before its bundle is open";
}

TEST_F(LuaConfigSourcesTest, ThePlayerRecordReadsDetailsAndSingleValuesFromTheConfiguration) {
    XLuaMgr::Instance();
    RoleInfo& role = RoleInfo::Instance();

    struct Case {
        std::optional<int64_t> gold;
        int index;
    };
    // The expected index is that of the highest minimum the gold reaches, out of 0, 500, 5000 and
    // 50000. Exactly 5000 still gives 2, while 4999 drops to 1; without a gold value the answer is
    // -1, not 0.
    for (const Case& c :
         {Case{60000, 3}, Case{6000, 2}, Case{5000, 2}, Case{4999, 1}, Case{0, 0}, Case{std::nullopt, -1}}) {
        gold = c.gold;
        EXPECT_EQ(role.GetPlayMehodPointIndex(100), c.index)
            << (c.gold ? std::to_string(*c.gold) : "no lobby");
    }
    EXPECT_EQ(singleValue::GetInt("MAX_POT"), 900);

    // Every read is a call into Lua: a changed value is seen at once.
    gold = 6000;
    RunLua("details.rows[100].min_choose_value_2 = 7000");
    // 6000 no longer reaches the raised minimum of 7000, so the choice falls back to the 500 at
    // index 1.
    EXPECT_EQ(role.GetPlayMehodPointIndex(100), 1);
}

TEST_F(LuaConfigSourcesTest, SoundNamesComeFromTheSoundTable) {
    XLuaMgr::Instance();

    EXPECT_NE(AudioMgr::GetAudio(2), nullptr);
    ASSERT_EQ(assets.loads.size(), 1u);
    EXPECT_EQ(assets.loads[0], "Assets/client_res/audio/click.wav");

    EXPECT_EQ(AudioMgr::GetAudio(3), nullptr) << "an empty sound name is silence";
    EXPECT_EQ(AudioMgr::GetAudio(99), nullptr) << "a row the table lacks is silence";
    EXPECT_EQ(assets.loads.size(), 1u) << "neither loads anything";
}

// A broken table reaches the record's reader as an error (no stake chosen
// from a made-up minimum of 0); the sound manager, whose caller is a click or
// a step, logs it and stays silent.
TEST_F(LuaConfigSourcesTest, ABrokenTableRaisesToTheRecordAndTheSoundManagerLogsIt) {
    XLuaMgr::Instance();
    RunLua("function details:GetInt(k1, k2) error('details row ' .. k1 .. ' is broken') end");
    // A different kind of failure from the one above: the accessor is gone altogether, where the
    // details accessor exists and raises an error when called.
    RunLua("sound_effects.GetStr = nil");

    EXPECT_THROW(RoleInfo::Instance().GetPlayMehodPointIndex(100), std::exception);
    EXPECT_THROW(RoleInfo::Instance().GetSetInfo(Play_Gin), std::exception);

    test::LogCapture log;
    EXPECT_EQ(AudioMgr::GetAudio(2), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to read the name of sound 2: no such function GetStr"))
        << (log.Errors().empty() ? "nothing logged" : log.Errors().back());
    EXPECT_TRUE(assets.loads.empty());
}

TEST_F(LuaConfigSourcesTest, AReloadedConfigurationIsSeenWithoutInstallingAgain) {
    XLuaMgr::Instance();
    ASSERT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(100), 2);

    folder.AddModule("lua_txt/luamain", Tables(9000, "tap.wav"));
    // The sources stay as SetUp installed them. With the minimum at index 2 now 9000, the same
    // 6000 gold gives index 1 where it gave 2 before.
    XLuaMgr::Instance().ReloadLua();

    EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(100), 1) << "the record asks the manager each time";
    // Emptied so that the single load expected below can only come from the GetAudio call that
    // follows.
    assets.loads.clear();
    EXPECT_NE(AudioMgr::GetAudio(2), nullptr);
    ASSERT_EQ(assets.loads.size(), 1u);
    EXPECT_EQ(assets.loads[0], "Assets/client_res/audio/tap.wav");
}

}  // namespace
}  // namespace poke
