#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

constexpr const char* kOwnId = "g-own";
constexpr const char* kRivalId = "g-riv";
constexpr const char* kToken = "tok-77c1-secret";

inline game::GamePlayer GinPlayer(const std::string& id, int32_t pos, int32_t gold = 1000) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_gold(gold);
    p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
    p.set_pos(pos);
    return p;
}

// A gin table entered through the controller: the lobby session logged in as
// kOwnId, a gin match reply stored, the views recorded, the random source
// seeded and time stepped.
struct Gin10Table : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::shared_ptr<StageLog> stages = std::make_shared<StageLog>();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    TableWire* wire = nullptr;
    // The released controller lets its link go; tests still read what was sent on it.
    std::vector<std::shared_ptr<TableWire>> wires;

    void SetUp() override {
        engine::Random::InitState(4321);
        auto* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
        OpenedViews().clear();
        for (const char* name : {"comPopWindow_view", GinEntryUtil::kMainLobbyView, "store_view",
                                 "GinJiesuanResult_view"})
            UIManager::RegisterView<RecordedView>(name);
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            // No toast bar: toasts stay queued to be read.
            if (name == "top_view") return nullptr;
            auto* go = world.CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });
        Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        NetUi::SetTips(netTips);
        NetUi::SetTextResolver([](const std::string& key) { return key; });

        account::LoginRsp account;
        account.set_token(kToken);
        RoleInfo::Instance().mAccountRsp = account;
        role::LoginRsp login;
        common::PlayerInfo* own = login.mutable_playeinfo();
        own->set_roleid(kOwnId);
        own->set_gold(5000);
        own->set_gem(3);
        own->mutable_headinfo()->set_name("Bea");
        own->mutable_headinfo()->set_icon(4);
        own->mutable_headinfo()->set_avator("https://a.example/bea.png");
        GameLobby::Instance().LobbyConnectServerCallBack(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
        ASSERT_NE(GameLobby::Instance().Player(), nullptr);

        role::GinMatchRsp match;
        match.set_ip("10.4.5.6");
        match.set_port(7410);
        match.set_gameid(55001);
        match.set_gameinfo("gin-info");
        match.mutable_game_detail()->set_game_type(3);
        match.mutable_game_detail()->set_point2glod(200);
        GinEntryUtil::mGinMatchInfo() = match;

        Gin10Rummy::Hooks hooks;
        hooks.connection = [this](Gin10Rummy& owner) {
            auto made = std::make_shared<TableWire>(&owner);
            wire = made.get();
            wires.push_back(made);
            return made;
        };
        Gin10Rummy::SetHooks(std::move(hooks));
    }

    void TearDown() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        Gin10Rummy::mIsInGame = false;
        UIManager::SetTemplateSource(nullptr);
        NetUi::ResetForTests();
    }

    // Enters the table with `stages` as its stage manager and opens the link.
    void Enter() {
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = stages;
        GlobalData::Instance().SetData(config);
        Game().EnterGame();
        ASSERT_NE(wire, nullptr);
        wire->Open();
    }
    // Entered, seated with the rival, and the enter reply handled.
    void Seat() {
        Enter();
        game::EnterGameRsp reply;
        *reply.add_players() = GinPlayer(kOwnId, 0);
        *reply.add_players() = GinPlayer(kRivalId, 1);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
    // Seated and dealt `cards`.
    void Deal(const std::vector<int32_t>& cards) {
        Seat();
        game::Begin begin;
        begin.set_gameid(55001);
        for (int32_t c : cards) begin.add_cards(c);
        begin.set_joker(-1);
        begin.set_turn(15);
        begin.set_bankerid(kRivalId);
        begin.set_round(2);
        wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        Frame();
    }
    void Turn(const std::string& id, int32_t upCard, int32_t pileCard, int32_t pileNum) {
        game::Turn turn;
        turn.set_turn(1);
        turn.set_id(id);
        turn.set_upcard(upCard);
        turn.set_pilecard(pileCard);
        turn.set_pilenum(pileNum);
        wire->Push(eMsgId::CMD_S2C_GAME_TURN, turn);
        Frame();
    }

    static Gin10Rummy& Game() { return Gin10Rummy::Instance(); }
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }

    static std::vector<int32_t> Hand() {
        std::vector<int32_t> out;
        for (const GinPokeData& c : Game().mCards()) out.push_back(c.mValue);
        return out;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& item : TipsMessage::Instance().Queue()) out.push_back(item._content);
        return out;
    }
    static std::vector<Box> Boxes() {
        std::vector<Box> out;
        for (const OpenedView& v : OpenedViews()) {
            if (v.name != "comPopWindow_view" || v.args.size() < 4) continue;
            out.push_back({std::any_cast<std::string>(v.args[0]), std::any_cast<std::string>(v.args[1]),
                           std::any_cast<std::string>(v.args[3]), std::any_cast<UIManager::Action>(v.args[2])});
        }
        return out;
    }
    static int Opened(const std::string& name) {
        int n = 0;
        for (const OpenedView& v : OpenedViews()) n += v.name == name;
        return n;
    }
};

}  // namespace poke::test
