/*
 * Gives tests of the 13-card game a table whose server side they play themselves. SetUp builds the
 * scene, logs the player in, fills in the match and hooks in a TableWire as the connection. Enter,
 * Seat and Deal build on one another to bring the table to a given point, and Turn opens a turn.
 * They push server messages and step a frame, so the controller has reacted when they return. The
 * static helpers read back the hand, toasts and boxes.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/localization_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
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

constexpr const char* kOwnId = "r-own";
constexpr const char* kToken = "tok-3f9a-secret";

// Without a name the player is called after the id, so "r-b" becomes "n-r-b" and rivals stay
// distinguishable in failures.
inline game::GamePlayer Player(const std::string& id, int32_t pos, const std::string& name = "") {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->mutable_headinfo()->set_name(name.empty() ? "n-" + id : name);
    p.mutable_info()->mutable_headinfo()->set_icon(0);
    p.mutable_info()->mutable_headinfo()->set_avator("");
    p.set_pos(pos);
    return p;
}

// A 13-card table entered through the controller, the lobby session logged in
// as kOwnId, the views recorded, the random source seeded and time stepped.
struct Gin13Table : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::shared_ptr<StageLog> stages = std::make_shared<StageLog>();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    // Points to the newest link and owns nothing; `wires` keeps it alive. It is null until the
    // controller has asked for a connection.
    TableWire* wire = nullptr;
    // The released controller lets its link go; tests still read what was sent on it.
    std::vector<std::shared_ptr<TableWire>> wires;

    void SetUp() override {
        // A fixed seed makes the shuffle of the dealt hand repeat from run to run.
        engine::Random::InitState(1234);
        SetUpTableScene(world, netTips, {"comPopWindow_view", GameLobby::kLobbyView, "store_view", "dailyPrix_view1"});

        common::PlayerInfo own;
        own.set_roleid(kOwnId);
        own.set_gold(4200);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(7);
        own.mutable_headinfo()->set_avator("https://a.example/ann.png");
        ASSERT_TRUE(LogInLobby(own, kToken));

        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7301);
        match.set_gameid(99001);
        match.set_gameinfo("table-info");
        match.mutable_game_detail()->set_game_type(2);
        // The match has to be stored before Enter, since the table is entered from a found match.
        GinEntryUtil::mMatchInfo() = match;

        Gin13Rummy::Hooks hooks;
        // Called whenever a controller wants a link. The lambda captures the fixture, so it must
        // not be called after the test object is gone.
        hooks.connection = [this](Gin13Rummy& owner) {
            auto made = std::make_shared<TableWire>(&owner);
            wire = made.get();
            wires.push_back(made);
            return made;
        };
        Gin13Rummy::SetHooks(std::move(hooks));
    }

    void TearDown() override { TearDownTableScene(); }

    // Enters the table with `stages` as its stage manager and opens the link.
    void Enter() { EnterTable(Game(), stages, wire); }
    // Entered, seated with two rivals, and the enter reply handled.
    void Seat() {
        // The own player takes place 0, r-b place 1 and r-c place 2; Deal relies on this when it
        // names r-b as banker.
        Enter();
        game::EnterGameRsp reply;
        *reply.add_players() = Player(kOwnId, 0);
        *reply.add_players() = Player("r-b", 1);
        *reply.add_players() = Player("r-c", 2);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
    // Seated and dealt `cards` with joker rank `joker`.
    void Deal(const std::vector<int32_t>& cards, int32_t joker = 5) {
        // Seats the table first, so tests that deal a second time release the controller before
        // calling this again.
        Seat();
        game::Begin begin;
        begin.set_gameid(99001);
        for (int32_t c : cards) begin.add_cards(c);
        begin.set_joker(joker);
        // The turn and declare times differ on purpose of checking: 15 and 30 cannot be mixed up
        // unnoticed, and round 3 comes back in the group upload.
        begin.set_turn(15);
        begin.set_declareturn(30);
        begin.set_bankerid("r-b");
        begin.set_round(3);
        wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        Frame();
    }
    // `upCard` lies on the open pile, `pileCard` is the next card of the closed pile and `pileNum`
    // the number left there, which a pick from it lowers by one, as from 60 to 59.
    void Turn(const std::string& id, int32_t upCard, int32_t pileCard, int32_t pileNum) {
        PushTurn(*wire, id, upCard, pileCard, pileNum);
        Frame();
    }

    static Gin13Rummy& Game() { return Gin13Rummy::Instance(); }
    // Time moves only through this call, so nothing in a test depends on the real clock.
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }

    // Cards in the order the client shows them, which differs from the dealt order after the
    // shuffle; compare sorted copies when order does not matter.
    static std::vector<int32_t> Hand() { return CardValues(Game().mCards()); }
    // Counts exact card values, and the twin from the other deck has a value of its own, so it is
    // not counted.
    static long Held(int32_t card) {
        const std::vector<int32_t> hand = Hand();
        return std::count(hand.begin(), hand.end(), card);
    }
    static std::vector<std::string> Toasts() { return QueuedToasts(); }
    // The message boxes opened so far.
    static std::vector<Box> Boxes() { return OpenedBoxes(); }
    static int Opened(const std::string& name) { return OpenedCount(name); }
};

}  // namespace poke::test
