/*
 * Replays a recorded game of one turn packet and looks at the effects switch from inside that
 * packet's handler, the one moment when the replay's silence can be seen. The fixture installs the
 * switch and empties the hooks afterwards; the test compares what the handler noted with the
 * stored setting, then checks that the player's setting rules again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ReplaySound.h"
#include "client/content/AudioMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/settings/SystemSetting.h"
#include "client/table/ReBuildGameUtil.h"
#include "engine/platform/Settings.h"
#include "game.pb.h"

namespace poke {
namespace {

// The reconnect replay silences effects through the installed switch without
// touching the player's stored setting, and leaves no silence behind.
class ReplaySoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ReplaySound::Install();
    }
    // Both hooks are static and would outlive the test, so they are emptied before the core is
    // reset.
    void TearDown() override {
        AudioMgr::SetSystemSetting({});
        ReBuildGameUtil::SetSoundSwitch({});
        ResetCoreForTests();
    }
    // One replayed turn packet; the handler notes what the sound manager and the store say.
    std::vector<std::string> Replay() {
        std::vector<std::string> seen;
        int owner = 0;
        // The address of owner serves as the registration's identity, and the handler writes to
        // the local list by reference.
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_GAME_TURN, NetHandler(&owner, "turn", [&](S2CMsgData) {
                                            // Gives text such as "off stored 1". A setting that
                                            // was never stored would read "stored -1", distinct
                                            // from a stored 0.
                                            seen.push_back(std::string(ReplaySound::Instance().Sound() ? "on" : "off") +
                                                           " stored " +
                                                           std::to_string(engine::Settings::GetInt("sound", -1)));
                                        }),
                                        false);
        game::GamePlay play;
        play.set_game_id(1);
        play.set_role_id("me");
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(eMsgId::CMD_S2C_GAME_TURN));
        item->mutable_pack()->set_code(0);
        item->set_inout("out");
        item->set_role_id("-1");
        auto bytes = std::make_shared<std::vector<uint8_t>>(MsgCodec::EncodeBody(play));
        S2CMsgData data;
        data.ms = eMsgId::CMD_S2C_GAME_PLAY;
        // The pointer shares ownership of the vector while pointing at its bytes, so the body
        // stays valid for as long as data holds it.
        data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, bytes->data()), bytes->size());
        bool stop = false, rebuild = false;
        ReBuildGameUtil::ReBuildGame(data, stop, rebuild, "test", NormalFilter());
        // Must come before the return, because the handler refers to locals of this call.
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_GAME_TURN, NetHandleKey{&owner, "turn"});
        return seen;
    }
};

TEST_F(ReplaySoundTest, TheReplaySilencesEffectsWithoutStoringAndThePlayersSwitchRulesAfterwards) {
    struct Case {
        bool stored;
        std::string during;
    };
    // The silence must show as "off" while the stored value stays what the player chose. Comparing
    // with a list of one entry also proves that the handler ran exactly once.
    for (const Case& c : {Case{true, "off stored 1"}, Case{false, "off stored 0"}}) {
        SystemSetting::Instance().Sound(c.stored);
        EXPECT_EQ(Replay(), std::vector<std::string>{c.during}) << c.stored;
        EXPECT_EQ(ReplaySound::Instance().Sound(), c.stored) << "no silence is left behind";
        // The player's own change is heard at once.
        SystemSetting::Instance().Sound(!c.stored);
        EXPECT_EQ(ReplaySound::Instance().Sound(), !c.stored);
    }
}

}  // namespace
}  // namespace poke
