/*
 * Lets a test play the server to MalayRyNetSystem and read back all that the system does. SetUp
 * installs the wire, the sound recorder and the hooks; Open, Seated or Dealt then creates the
 * round's data and the system, each going one stage further than the one before. Push hands over a
 * message and steps one frame, after which the data, the recorded calls and the wire's sent
 * messages can be checked. TearDown undoes the global installations.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/net/NetMgr.h"
#include "client/ui/UiSound.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "tests/malay/MalayFixture.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

// A Malay round around its network system: the lobby logged in as kSelf, the
// game connection an in-process TableWire installed in NetMgr, the sounds and
// every hook recorded, the random source seeded and the clock stepped by hand.
struct MalayNetTable : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    std::shared_ptr<MalayRyData> data;
    std::unique_ptr<MalayRyNetSystem> net;
    std::shared_ptr<TableWire> wire;
    std::vector<int> sounds;
    // What the hooks were asked, in order ("turn:id", "selfHint:1", "fold:b:1", ...).
    std::vector<std::string> calls;
    // Answers of the hooks, read at the moment of the call, so a test can change them between two
    // messages.
    bool tutorial = false, playRemains = false, pointTip = false, lapFirst = false;
    // One inner list for each call. These calls leave no entry in calls, so comparing calls alone
    // doesn't show them.
    std::vector<std::vector<int32_t>> removed, confirmed;
    // Owns the address behind the round-end token. The pointer built in makeRoundEnd shares this
    // ownership, so the address stays valid while a copy is held, and the memory is still released
    // as an int.
    std::shared_ptr<int> lapToken = std::make_shared<int>(0);

    void SetUp() override {
        // A fixed seed gives each test the same random sequence on every run.
        engine::Random::InitState(77);
        SetUpTableScene(world, netTips, {"comPopWindow_view", "store_view"});
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(7);
        own.mutable_headinfo()->set_avator("");
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so it has to
        // cope with a net that was never created.
        ASSERT_TRUE(LogInLobby(own, "tok-secret"));
        UiSound::SetPlayer([this](int id) { sounds.push_back(id); });
        wire = std::make_shared<TableWire>(nullptr);
        NetMgr::Instance().SetGameWeb(wire);

        MalayRyNetSystem::Hooks hooks;
        hooks.isInTutorial = [this] { return tutorial; };
        // Does more than record: it also keeps mIsMyTurn, true only when the id is kSelf. An empty
        // id therefore clears it. The check on data covers a call before a round is open.
        hooks.setTurnInfo = [this](const game::Turn& t) {
            calls.push_back("turn:" + t.id());
            if (data) data->mTurn.mIsMyTurn = t.id() == kSelf;
        };
        hooks.selfTurnHint = [this](bool first) {
            calls.push_back("selfHint:" + std::to_string(first));
            return playRemains;
        };
        hooks.otherTurnHint = [this](bool first) { calls.push_back("otherHint:" + std::to_string(first)); };
        hooks.pointTipPossible = [this] { return pointTip; };
        hooks.askFoldOperator = [this] {
            calls.push_back("askFold");
            return std::make_shared<IDiscardMidder>();
        };
        // A comma follows each id, the last one too, so four seats read "lap:me,b,c,d,".
        hooks.makeRoundEnd = [this](const std::vector<std::string>& ids) {
            std::string s = "lap:";
            for (const auto& id : ids) s += id + ",";
            calls.push_back(s);
            // An opaque token: only the recording hooks below receive it, and they never read it.
            return std::shared_ptr<MalayRyRoundEndMidder>(lapToken, reinterpret_cast<MalayRyRoundEndMidder*>(lapToken.get()));
        };
        // The status is recorded as its enum number: Out is 0, Fold is 1 and Faild is 2.
        hooks.roundEndFold = [this](MalayRyRoundEndMidder&, const std::string& id, game::S2CFold::FoldStatus s) {
            calls.push_back("lapFold:" + id + ":" + std::to_string(static_cast<int>(s)));
        };
        hooks.roundEndCheck = [this](MalayRyRoundEndMidder&, const std::string& id) {
            calls.push_back("lapCheck:" + id);
            return lapFirst;
        };
        hooks.roundEndNewPass = [this](MalayRyRoundEndMidder&) { calls.push_back("lapNew"); };
        hooks.removeHandCards = [this](const std::vector<int32_t>& c) { removed.push_back(c); };
        hooks.confirmHand = [this](const std::vector<int32_t>& c) { confirmed.push_back(c); };
        hooks.rollBackHand = [this] { calls.push_back("handBack"); };
        hooks.closeJokerPage = [this] { calls.push_back("jokerClose"); };
        hooks.showTrusteeship = [this](bool on) { calls.push_back("banner:" + std::to_string(on)); };
        MalayRyNetSystem::SetHooks(std::move(hooks));
    }

    void TearDown() override {
        // The system goes first, while its hooks and wire are still in place. The hooks and the
        // sound player hold a pointer to this fixture, so they have to be replaced before it is
        // destroyed, or a later call would reach a dead object.
        net.reset();
        MalayRyNetSystem::SetHooks({});
        NetMgr::Instance().SetGameWeb(nullptr);
        UiSound::SetPlayer(nullptr);
        TearDownTableScene();
    }

    // A fresh round's data in the registry and its network system.
    void Open(bool four = true) {
        data = EnterTable(four);
        net = SystemBase::Create<MalayRyNetSystem>();
    }
    // Open, and seated: the own player at absolute seat 0, rivals b, c and d after it.
    void Seated() {
        Open();
        // The own player is added last although it has seat 0, so the order in the message differs
        // from the order of the seats.
        game::EnterGameRsp reply;
        *reply.add_players() = Named("b", 1);
        *reply.add_players() = Named("c", 2);
        *reply.add_players() = Named("d", 3);
        *reply.add_players() = Named(kSelf, 0);
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }
    // Seats the four players first, then deals the given cards to the own hand with a turn time of
    // 20.
    void Dealt(const char* hand) {
        Seated();
        game::Begin begin;
        for (int32_t c : Cards(hand)) begin.add_cards(c);
        begin.set_turn(20);
        Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    }

    static game::GamePlayer Named(const std::string& id, int32_t pos) {
        game::GamePlayer p = Seat(id, pos);
        p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
        return p;
    }
    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        wire->Push(id, body, code);
        // The frame lets the system handle the message, so the caller can check its effects as
        // soon as Push returns.
        Frame();
    }
    // Takes the body as plain bytes and queues the frame in NetMgr directly, so a test can send a
    // body that no protobuf message would produce.
    void PushRaw(eMsgId id, const std::string& bytes, uint16_t code = 0) {
        NetMgr::Instance().AddServerMsg(TableWire::Frame(id, bytes, code));
        Frame();
    }
    void Turn(const std::string& id) {
        game::Turn turn;
        turn.set_id(id);
        turn.set_turn(20);
        Push(eMsgId::CMD_S2C_GAME_TURN, turn);
    }
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
};

}  // namespace poke::test
