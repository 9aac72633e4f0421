/*
 * Puts a 13-card table view on stage with presentation values the test controls and a player who
 * is already logged in, so that chip positions and labels can be read back. The hooks return the
 * shared effects object when they are called, so values written to its map after SetUp still reach
 * the view. The login passes through the lobby's own callback as a framed message, which puts the
 * wallet and gems where a server reply would put them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/content/lua/view_effect.h"
#include "client/core/GlobalData.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/table/ChipNumber.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/gin13/Gin13ViewScene.h"

namespace poke::test {

// The presentation values of the Lua table, fixed by the test.
struct FixedEffects : view_effect {
    std::map<std::string, float> values;
    int GetDropNumber(bool) override { return 20; }
    float GetFloat(const std::string& name) override {
        // A name the test has not filled in reads as 0, so a test that depends on a duration or
        // distance must put it in the map first.
        auto it = values.find(name);
        return it == values.end() ? 0.f : it->second;
    }
    int GetAudioInt(const std::string&) override { return -1; }
    glm::vec3 GetVector3(const std::string&) override { return glm::vec3(0.f); }
};

// The real 13-card table view with the presentation values and chip labels
// the app installs; 50 gold a point until a begin notice says otherwise.
class Gin13MoneyScene : public Gin13ViewScene {
protected:
    static constexpr int32_t kWallet = 4000;
    static constexpr int32_t kGems = 2500;  // 2.5 gems
    std::shared_ptr<FixedEffects> effects = std::make_shared<FixedEffects>();

    void SetUp() override {
        Gin13ViewScene::SetUp();
        game_view::Hooks hooks;
        hooks.creator = [this] { return real; };
        hooks.effects = [this] { return effects; };
        game_view::SetHooks(std::move(hooks));
        // The lobby's game type is read on each call, so a test may switch it after SetUp.
        ChipNumber::SetPlayMethodSource([] { return static_cast<int32_t>(GameLobby::Instance().mCurChooseGameType); });
        Gin13Rummy::mIsInGame = true;
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid("me");
        login.mutable_playeinfo()->set_gold(kWallet);
        login.mutable_playeinfo()->set_gem(kGems);
        GameLobby::Instance().LobbyConnectServerCallBack(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
    }
    void TearDown() override {
        ChipNumber::SetPlayMethodSource(nullptr);
        Gin13ViewScene::TearDown();
    }
    static std::shared_ptr<Chip3dInfo> Chips() { return GlobalData::GetData<Chip3dInfo>(eGlobalData::eChipNumber); }
    static void Run(double seconds) {
        // Thirty frames make a second, and the added 0.5 rounds to the nearest frame: 0.33 s gives
        // 9.9 + 0.5 = 10.4, so 10 frames instead of 9.
        const int frames = static_cast<int>(seconds * 30.0 + 0.5);
        Frame(frames);
    }
    static std::string Label(const engine::Handle<ChipNumber>& pile) {
        // The marker keeps a missing pile or label apart from a label whose text is empty.
        return pile && pile->mText() ? pile->mText()->text() : std::string("<none>");
    }
    static glm::vec3 ChipAt(const engine::Handle<ChipNumber>& pile) {
        // A missing pile or chip gives -999 on all axes, so a position check fails visibly instead
        // of crashing.
        engine::GameObject* chip = pile ? pile->mChip() : nullptr;
        return chip ? engine::RectTransform::Of(chip)->position() : glm::vec3(-999.f);
    }
    // The player's loss in points, its state and how the round ended for it.
    static void Lost(const std::shared_ptr<WarpPlayer>& seat, int32_t points, ePlayerActionState state,
                     ePlayerWinState win = ePlayerWinState::eFail) {
        seat->mMisc = points;
        seat->mActionState(state);
        seat->mWinState = win;
    }
};

}  // namespace poke::test
