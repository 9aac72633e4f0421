/*
 * Puts a test at a gin table: it logs a lobby session in, stores a match reply, and swaps the
 * table controller's connection for a wire that records what is sent. The helpers build on one
 * another, as Deal runs Seat and Seat runs Enter, so a test picks the state it wants to start
 * from. Server messages are pushed on the current wire and their effects are looked at after Frame
 * has stepped the engine. The controller, its hooks and its in-game flag are static, so TearDown
 * has to undo them for the next test.
 */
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
#include "tests/support/table/TableSession.h"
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
    // Follows the newest link and is null until the connection hook has first run, so nothing can
    // be pushed before Enter.
    TableWire* wire = nullptr;
    // The released controller lets its link go; tests still read what was sent on it.
    std::vector<std::shared_ptr<TableWire>> wires;

    void SetUp() override {
        // A fixed seed makes the deal's shuffle come out the same on each run.
        engine::Random::InitState(4321);
        SetUpTableScene(world, netTips,
                        {"comPopWindow_view", GinEntryUtil::kMainLobbyView, "store_view", "GinJiesuanResult_view"});

        common::PlayerInfo own;
        own.set_roleid(kOwnId);
        own.set_gold(5000);
        own.set_gem(3);
        own.mutable_headinfo()->set_name("Bea");
        own.mutable_headinfo()->set_icon(4);
        own.mutable_headinfo()->set_avator("https://a.example/bea.png");
        ASSERT_TRUE(LogInLobby(own, kToken));

        role::GinMatchRsp match;
        match.set_ip("10.4.5.6");
        match.set_port(7410);
        match.set_gameid(55001);
        match.set_gameinfo("gin-info");
        match.mutable_game_detail()->set_game_type(3);
        match.mutable_game_detail()->set_point2glod(200);
        GinEntryUtil::mGinMatchInfo() = match;

        Gin10Rummy::Hooks hooks;
        // The hook captures this fixture, so it must not stay installed once the test is over;
        // TearDown puts empty hooks in its place.
        hooks.connection = [this](Gin10Rummy& owner) {
            auto made = std::make_shared<TableWire>(&owner);
            wire = made.get();
            wires.push_back(made);
            return made;
        };
        Gin10Rummy::SetHooks(std::move(hooks));
    }

    void TearDown() override {
        // HasInstance is asked first because Instance() would create a table just to release it.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        Gin10Rummy::mIsInGame = false;
        TearDownTableScene();
    }

    // Enters the table with `stages` as its stage manager and opens the link.
    void Enter() { EnterTable(Game(), stages, wire); }
    // Entered, seated with the rival, and the enter reply handled.
    void Seat() {
        Enter();
        game::EnterGameRsp reply;
        *reply.add_players() = GinPlayer(kOwnId, 0);
        *reply.add_players() = GinPlayer(kRivalId, 1);
        // The reply is only pushed here; the Frame that follows is what gets it handled, so a test
        // must not look at the seats in between.
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
    // Seated and dealt `cards`.
    void Deal(const std::vector<int32_t>& cards) {
        // Each Deal enters and seats again, so a test that wants a second deal at the same sitting
        // pushes the Begin message itself.
        Seat();
        game::Begin begin;
        begin.set_gameid(55001);
        for (int32_t c : cards) begin.add_cards(c);
        // With -1 as the joker none of the dealt cards is marked as one.
        begin.set_joker(-1);
        begin.set_turn(15);
        begin.set_bankerid(kRivalId);
        begin.set_round(2);
        wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        Frame();
    }
    void Turn(const std::string& id, int32_t upCard, int32_t pileCard, int32_t pileNum) {
        PushTurn(*wire, id, upCard, pileCard, pileNum);
        Frame();
    }

    // Creates the controller if it was released, so after StaticRelease the next call gets a new
    // table without the old hand.
    static Gin10Rummy& Game() { return Gin10Rummy::Instance(); }
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }

    static std::vector<int32_t> Hand() { return CardValues(Game().mCards()); }
    static std::vector<std::string> Toasts() { return QueuedToasts(); }
    static std::vector<Box> Boxes() { return OpenedBoxes(); }
    static int Opened(const std::string& name) { return OpenedCount(name); }
};

}  // namespace poke::test
