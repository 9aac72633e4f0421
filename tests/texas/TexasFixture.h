/*
 * Lets a test play a hold'em table from the client's side with no server. SetUp fills in the
 * login, the match data and the hooks; Enter then runs the real entry code, which asks the
 * connection maker for a wire. From there a test pushes protobuf messages into the newest wire,
 * and a stepped frame lets the client act on them. Results are read back from the table data, the
 * view's nodes and the recorded requests and sounds. Much of the state sits in statics, so it is
 * cleared between tests as well as in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/GameObjectPool.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/ITexasTableView.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasTablePark.h"
#include "client/texas/TexasWeb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

// SetUp logs in under this role id, so a Seat made with it is the player's own seat; another id
// makes an opponent.
inline constexpr const char* kSelf = "me";

// Being inline, the variable is one object for the whole program, so the reset is registered once
// however many test files include this header.
inline const bool kTexasReset = AlsoResetBetweenTests([] {
    TexasWeb::ResetForTests();
    // SetUp's freshRequest hook captures the fixture, so empty hooks must replace it before a
    // later test could call into a destroyed object.
    TexasNetSystem::SetHooks({});
    TexasSystemMakers::Set({});
    TexasTablePark::FreeParked();
    TexasData::mPlayerDatas.clear();
    TexasData::mAutoBuyInCache.Clear();
    GameObjectPool<TexasCardSingleGet>::ResetForTest();
});

// Every sound id asked for is written down; no clip is ever found.
class TexasHeardSounds : public lua_table_interface {
public:
    std::vector<int> ids;
    // Claims to hold every key, so a caller that checks first still goes on to GetStr, where the
    // id is recorded.
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    // Records the row key whatever column is asked for, so an id whose strings are read twice
    // counts twice in Heard().
    std::string GetStr(int key1, const std::string&) override {
        ids.push_back(key1);
        return {};
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
};

// A table view of plain nodes: a bet label, a dealer mark and two dealt cards per screen seat, and the pot.
class TexasTestView : public ITexasTableView {
public:
    explicit TexasTestView(engine::World& world) : mWorld(world) {
        // The root has to exist before the loops below, because Node() parents what it makes to
        // it.
        root = world.CreateObject("poker_view");
        root->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 5; ++i) {
            labels[i] = Node("turnState" + std::to_string(i));
            bars[i] = Node("bar" + std::to_string(i));
            // Head bars start at zero scale, so one that shows later was scaled up by the code
            // under test.
            engine::RectTransform::Of(bars[i])->localScale = glm::vec3(0.f);
        }
        for (int i = 0; i < 10; ++i) deal[i] = Node("deal" + std::to_string(i));
        pot = Node("betTotal1_tr");
        // The pot gets a place of its own, so a node that arrived there can be told from one that
        // stayed at its start.
        engine::RectTransform::Of(pot)->SetLocalPosition({300.f, 200.f, 0.f});
    }
    // A seat outside 0 to 4 yields null instead of reading past the array: -1 and 5 both give
    // null. GetDealCard does the same for 0 to 9.
    engine::GameObject* GetTurnState(int32_t s) override { return s >= 0 && s < 5 ? labels[s] : nullptr; }
    engine::GameObject* GetHeadBar(int32_t s) override { return s >= 0 && s < 5 ? bars[s] : nullptr; }
    engine::GameObject* GetDealCard(int32_t i) override { return i >= 0 && i < 10 ? deal[i] : nullptr; }
    engine::GameObject* GetPotNode() override { return pot; }

    // Plain pointers to nodes that the world creates; destroying the view does not destroy them.
    engine::GameObject* root;
    std::array<engine::GameObject*, 5> labels{}, bars{};
    std::array<engine::GameObject*, 10> deal{};
    engine::GameObject* pot;

private:
    engine::World& mWorld;
    engine::GameObject* Node(const std::string& name) {
        auto* go = mWorld.CreateObject(name, root);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

// A logged-in lobby ("me", 5000 gold, 2000 of it at the table) and a hold'em table entered as the lobby
// enters it: its connections in-process TableWires (one per connection made), frames fed through them on
// the stepped clock, every head refresh request and sound recorded, the lobby and the boxes recorded.
struct TexasTable : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    std::shared_ptr<TexasHeardSounds> heard = std::make_shared<TexasHeardSounds>();
    // Grows by one per connection, so after a reconnect the earlier wires can still be inspected
    // and the last one is current.
    std::vector<std::shared_ptr<TableWire>> wires;
    // (screen seat, mask) of each head refresh request, in order.
    std::vector<std::pair<int32_t, int32_t>> freshes;
    std::unique_ptr<TexasTestView> view;

    void SetUp() override {
        SetUpTableScene(world, netTips, {"comPopWindow_view", "lobby_view_v2", "poker_view"});
        AudioMgr::SetSoundTable([this] { return heard; });
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.set_gold(5000);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(7);
        own.mutable_headinfo()->set_avator("pic-7");
        own.mutable_headinfo()->set_gold(5000);
        // A failed login ends SetUp here; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(LogInLobby(own, "tok-secret"));
        role::MatchRsp match;
        match.set_gameid(0x7001);
        match.set_gameinfo("holdem-table-3");
        match.set_ip("127.0.0.1");
        match.set_port(9300);
        GinEntryUtil::mMatchInfo() = match;
        // The wire is shared between this vector and the caller, so a test can still use it after
        // the client lets go of its copy.
        TexasWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<TableWire>(owner);
            wires.push_back(wire);
            return wire;
        });
        TexasNetSystem::Hooks hooks;
        hooks.freshRequest = [this](int32_t seat, int32_t mask) { freshes.emplace_back(seat, mask); };
        TexasNetSystem::SetHooks(std::move(hooks));
    }

    void TearDown() override {
        view.reset();
        TexasWeb::ResetForTests();
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
        // Gives work left over from the resets above a frame to run in while the scene still
        // stands.
        Frame();
        // The sound table function captures this fixture, so it has to be replaced before the
        // fixture is destroyed.
        AudioMgr::SetSoundTable({});
        GinEntryUtil::ResetForTests();
        TearDownTableScene();
    }

    // The lobby's way in: the entry, then the connection owner's EntryConnect; the link opens.
    void Enter() {
        TexasEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
        enter::WarpEntry::EnterGame(entry, *web);
        // Wire() takes the last element, which needs at least one wire to have been made.
        ASSERT_FALSE(wires.empty());
        Wire().Open();
    }
    // Entered, with a view and the seats of the enter reply.
    void Seated(const std::vector<game::GamePlayer>& players) {
        Enter();
        // The view goes in before the reply is pushed, so the handler that seats the players
        // already finds its nodes.
        AttachView();
        game::EnterGameRsp reply;
        for (const auto& p : players) *reply.add_players() = p;
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }
    void AttachView() {
        view = std::make_unique<TexasTestView>(world);
        // Needs an entered table, as the table data is used directly. The data gets a plain
        // pointer; the fixture keeps ownership.
        Data()->SetView(view.get(), view->root);
    }
    // A hand announced with blind unit `oneBet` and the listed players, then dealt with `banker`.
    void Begin(const std::vector<game::GamePlayer>& players, int32_t oneBet, const std::string& banker,
               std::vector<int32_t> cards = {0x11, 0x21}) {
        game::NotifyBegin notice;
        notice.set_gameid(77);
        notice.set_countdown(5);
        notice.set_point2gold(oneBet);
        notice.set_round(1);
        for (const auto& p : players) *notice.add_players() = p;
        // The notice and the deal are pushed separately, so each gets its own frame, and the
        // players are known before the cards come.
        Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice);
        game::Begin begin;
        // In a card value the high hex digit is the suit and the low one the rank, both from 1, so
        // the default 0x11 and 0x21 are two aces.
        for (int32_t c : cards) begin.add_cards(c);
        begin.set_turn(15);
        begin.set_bankerid(banker);
        Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    }
    void Turn(const std::string& id) {
        game::Turn turn;
        turn.set_id(id);
        Push(eMsgId::CMD_S2C_GAME_TURN, turn);
    }
    void Raise(const std::string& id, int32_t gold) {
        game::RetRaise raise;
        raise.set_role(id);
        raise.set_gold(gold);
        Push(eMsgId::CMD_S2C_GAME_RAISE, raise);
    }
    void Draw(std::vector<int32_t> cards) {
        game::DrawCard draw;
        // The whole list travels in one message: a flop is one call with three cards, the next
        // street a call with one.
        for (int32_t c : cards) draw.add_cards(c);
        Push(eMsgId::CMD_S2C_GAME_DRAW_CARD, draw);
    }

    static game::GamePlayer Seat(const std::string& id, int32_t pos, int32_t gold = 2000, bool watcher = false) {
        game::GamePlayer p;
        p.mutable_info()->set_roleid(id);
        p.mutable_info()->set_gold(gold);
        p.mutable_info()->set_iswatcher(watcher);
        p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
        p.mutable_info()->mutable_headinfo()->set_icon(3);
        p.mutable_info()->mutable_headinfo()->set_avator("av-" + id);
        // Differs from the table gold on purpose of telling them apart: a seat with 2000 shows
        // 3000 here, so a test can see which field was read.
        p.mutable_info()->mutable_headinfo()->set_gold(gold + 1000);
        p.set_pos(pos);
        return p;
    }

    TableWire& Wire() { return *wires.back(); }
    static TexasData* Data() { return TexasDataUtil::mData(); }
    static TexasPlayerRecord Record(const std::string& id) {
        // Gives null while there is no table data, so a test can ask before entering or after
        // leaving.
        return Data() ? Data()->mPlayer.GetPlayerDataById(id) : nullptr;
    }
    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        Wire().Push(id, body, code);
        // Stepping here means the client has had a frame to handle the message before the test
        // checks anything.
        Frame();
    }
    void PushEmpty(eMsgId id, uint16_t code = 0) {
        Wire().PushEmpty(id, code);
        Frame();
    }
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }
    int Heard(int id) const { return static_cast<int>(std::count(heard->ids.begin(), heard->ids.end(), id)); }
};

}  // namespace poke::test
