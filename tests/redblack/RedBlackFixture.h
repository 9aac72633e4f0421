/*
 * Sets up a logged-in player at a red/black table without a network and gives the tests short ways
 * to drive it. SetUp prepares the scene, the player, the tables and a connection maker; Enter then
 * runs the lobby's entry flow and opens the wire that the maker handed out. From there a test
 * feeds server messages through Push, which also steps one frame, or posts on the client's bus
 * with Post. Much of the state is static or in singletons, so TearDown has to reset it for the
 * next test. The builders make the wire messages, and BusTap listens to what the client posts.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RedBlackBetRules.h"
#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "client/redblack/rbWeb.h"
#include "client/ui/TipsMessage.h"
#include "common.pb.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/core/role/FakeTables.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

inline constexpr const char* kSelf = "me";
inline constexpr int32_t kOwnGold = 5000;
inline constexpr int32_t kMaxBet = 1000;

inline game::playerInfo Listed(const std::string& id, int32_t gold, const std::string& name = "") {
    game::playerInfo p;
    p.set_roleid(id);
    p.set_gem(3);
    // The name is derived from the id unless one is given, so "r0" is called "name-r0" and a test
    // can tell from a label which player it shows.
    p.mutable_headinfo()->set_name(name.empty() ? "name-" + id : name);
    p.mutable_headinfo()->set_icon(2);
    p.mutable_headinfo()->set_avator("https://pics.example/" + id + ".png");
    p.mutable_headinfo()->set_gold(gold);
    return p;
}

// A show with the given richest and top winners, each with gold 1000 + its index.
inline game::BeginGameShow Show(const std::vector<std::string>& rich, const std::vector<std::string>& win,
                                std::vector<int32_t> chips = {10, 50, 100, 500, 1000}, int32_t rate = 45,
                                int32_t waitBet = 20) {
    game::BeginGameShow show;
    for (size_t i = 0; i < rich.size(); ++i) *show.add_richmanlist() = Listed(rich[i], 1000 + static_cast<int>(i));
    // Winners count from 2000, so the second winner holds 2001 while the second rich player holds
    // 1001. A player in both lists can be traced to the list a value came from.
    for (size_t i = 0; i < win.size(); ++i) *show.add_winmanlist() = Listed(win[i], 2000 + static_cast<int>(i));
    for (int32_t c : chips) show.add_jettonpos(c);
    show.set_bluewinrate(rate);
    show.set_waitbettime(waitBet);
    return show;
}

inline game::Statenotify Status(game::Statenotify::GameStatus status, int64_t betEnd = 0) {
    game::Statenotify s;
    s.set_status(status);
    // With 0 the field stays unset, which is not the same on the wire as an end time sent as zero.
    if (betEnd) s.set_betendtime(betEnd);
    return s;
}

// Records bus posts of the given ids and runs `onPost` for each.
class BusTap : public IMsg {
public:
    BusTap(std::vector<eMsg> ids, std::function<void(eMsg, const std::any&)> onPost = {})
        : mIds(std::move(ids)), mOnPost(std::move(onPost)) {
        // Registered for as long as the object lives. The bus holds a plain pointer to it, so the
        // tap must stay where it was built.
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~BusTap() override {
        // The bus may already be gone at this point, and asking for its instance then could create
        // a new one.
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        seen.push_back(ms);
        // A copy of the payload, so it can be read after the post has ended. extras[i] belongs to
        // seen[i].
        extras.push_back(extra);
        // Runs after the post is recorded, so a callback that calls Count finds its own post
        // included.
        if (mOnPost) mOnPost(ms, extra);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        for (eMsg s : seen) n += s == ms;
        return n;
    }
    std::vector<eMsg> seen;
    std::vector<std::any> extras;

private:
    std::vector<eMsg> mIds;
    std::function<void(eMsg, const std::any&)> mOnPost;
};

// A logged-in player "me" with gold 5000 and a red/black match reply; every
// game connection an in-process wire; single_value's maximum bet 1000; the
// lobby's views recorded. Frames step the engine's clock; server frames run
// at the next frame's dispatch.
class RedBlackFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        // A fixed seed makes anything drawn at random, such as where chips land, the same in every
        // run.
        engine::Random::InitState(34);
        SetUpTableScene(engine::World::Instance(), netTips, {"lobby_view_v2", "comPopWindow_view", "rb_list_view"});
        TipsMessage::Instance().ClearTips();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kSelf);
        RoleInfo::Instance().SetLoginRsp(login);
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.set_gold(kOwnGold);
        own.set_gem(9);
        own.mutable_headinfo()->set_name("Me Myself");
        own.mutable_headinfo()->set_avator("https://pics.example/me.png");
        own.mutable_headinfo()->set_icon(7);
        // If the login fails, the test body is skipped but TearDown still runs, so TearDown has to
        // cope with a half-finished setup.
        ASSERT_TRUE(LogInLobby(own, "secret-token"));
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values = {{"MAX_BET_REDANDBLUE", kMaxBet}};
        RoleInfo::Instance().SetSource(tables);
        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7001);
        match.set_gameid(0x7000 + 7);
        match.set_gameinfo("rb-table-1");
        GinEntryUtil::mMatchInfo() = match;
        // Each connection the game asks for becomes an in-process wire, so nothing is dialled. The
        // wires are kept in order, and a reconnect simply adds another at the end.
        rbWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<TableWire>(owner);
            wires.push_back(wire);
            return wire;
        });
    }

public:
    void TearDown() override {
        // Asking a released manager for its instance could bring it back, so the game link is
        // closed only while the manager still lives.
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().CloseGameWeb();
        rbWeb::DropCurrent();
        // The maker captures this fixture and must not outlive it.
        rbWeb::SetConnectionMaker(nullptr);
        // From here on, hooks and static data go back to their defaults. A thrower switch, a
        // parked round or a selected chip left over would change how the next test starts.
        RedBlackSystemMakers::Set({});
        RedBlackFightPlayer::SetThrowerSwitch({});
        RedBlackBetRules::SetOwnThrow({});
        RedBlackRoundPark::FreeParked();
        RedBlackFightData::mShowData.reset();
        RedBlackFightData::mSelectChipIdx = 0;
        RedBlackFightDataUtil::ClearData();
        RoleInfo::Instance().SetSource(nullptr);
        TipsMessage::Instance().ClearTips();
        TearDownTableScene();
    }

    // The table entered as the lobby's flow enters it, its link opened.
    std::shared_ptr<RedBlackFightData> Enter() {
        RedBlackEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = rbWeb::MakeHandle();
        enter::WarpEntry::EnterGame(entry, *web);
        // The flow may end without making a connection; then there is nothing to open, and the
        // caller gets whatever table exists.
        if (Wire()) Wire()->Open();
        return Table();
    }
    static std::shared_ptr<RedBlackFightData> Table() { return RedBlackFightDataUtil::Shared(); }
    // The newest wire, so after a reconnect Push talks to the current link and not to the old one.
    TableWire* Wire() { return wires.empty() ? nullptr : wires.back().get(); }
    static void Frame(int count = 1) {
        // Time moves only here, by a fixed 1/30 s, so 30 frames are one second however fast the
        // test runs.
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(kFrame);
    }
    // One server frame, dispatched.
    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        // Needs Enter first, since there is no wire before it. The frame that follows dispatches
        // the message, so a test can check the result at once, but it also moves the clock by one
        // step.
        Wire()->Push(id, body, code);
        Frame();
    }
    void PushShow(const game::BeginGameShow& show) { Push(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, show); }
    // Goes straight to the bus without a frame, so timers and flights don't advance.
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    static void RunQuit(RedBlackFightData& table) {
        // Runs the quit step the table has stored under this name and position, as a direct call
        // and without pressing a button.
        SingleActionCallUtil::DoAction(table.mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                       static_cast<int32_t>(RedFightActionPos::eQuitFunc));
    }

    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::vector<std::shared_ptr<TableWire>> wires;
};

}  // namespace poke::test
