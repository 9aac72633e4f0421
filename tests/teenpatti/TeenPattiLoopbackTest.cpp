// The Teen Patti table against the loopback service's scripted table over a
// real WebSocket: hands played through the table view's presses, each request
// the game server received decoded as the protocol decodes it and read field
// by field, and the answers landing on the table; a reconnect mid-hand, a
// watcher's enter and a table switch.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/GinPokeCache.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiHooks.h"
#include "client/teenpatti/TeenPattiInstall.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/core/role/FakeTables.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/TestRsa.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/teenpatti/TeenPattiViewFixture.h"

namespace poke::test {
namespace {

using S = LoopbackService;
using N = TeenPattiViewNodes;

constexpr const char* kToken = "tok-tp-wire";

// Own server seat 2 between Ravi (0), Asha (3) and Dev (4); Dev deals, so
// Ravi opens. Hand 1: Ravi blind; own see and chaal; Asha asks the own player
// for a side show and loses it; Dev chaal; Ravi chaal; own chaal at rate 2;
// Dev packs; Ravi chaal; the own show wins. Hand 2 is dealt after it.
constexpr const char* kTable = R"({"login": {"token": "tok-tp-wire"},
  "lobby": {"roleId": "me", "gold": 50000},
  "teenPatti": {"ownSeat": 2, "ownGender": 1, "boot": 100, "turnTime": 15, "nextHandMs": 200,
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000, "gender": 0, "seat": 0},
               {"id": "20003", "name": "Asha", "gold": 8000, "gender": 1, "seat": 3},
               {"id": "20004", "name": "Dev", "gold": 7000, "gender": 0, "seat": 4}],
    "switchRivals": [{"id": "30001", "name": "Kiran", "gold": 6000, "seat": 1}],
    "hands": [{"dealer": 4, "cards": ["2C 7D 9H", "TD JD 2H", "AS KS QS", "5C 5D 8H", "3S 4S 6D"], "types": [0, 0, 5, 1, 0],
               "acts": [{"act": "blind"}, {"act": "sideShow", "askerWins": false}, {"act": "chaal"},
                        {"act": "chaal"}, {"act": "pack"}, {"act": "chaal"}],
               "winner": 2},
              {"dealer": 4, "cards": ["2C 7D 9H", "TD JD 2H", "AS KS QS", "5C 5D 8H", "3S 4S 6D"], "types": [0, 0, 5, 1, 0],
               "acts": [{"act": "chaal"}, {"act": "blind"}, {"act": "blind"}], "ownSideShows": [{"askerWins": true}],
               "winner": 2, "forceAfter": 4}]}})";

template <class T>
T Decoded(const WsPeerFrame& frame) {
    auto body = MsgCodec::Decode<T>(static_cast<eMsgId>(frame.id), std::span<const uint8_t>(frame.body));
    EXPECT_TRUE(body) << frame.id << ": " << body.error().message;
    return body ? std::move(body).value() : T{};
}

class TeenPattiLoopback : public TeenPattiViewScene {
protected:
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        TeenPattiViewScene::SetUp();
        UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
            if (engine::GameObject* ob =
                    engine::Template::Instantiate("Assets/client_res/prefab/ui/" + name + ".prefab", nullptr))
                return ob;
            auto* blank = engine::World::Instance().CreateObject(name);
            blank->AddComponent<engine::RectTransform>();
            blank->AddComponent<engine::Canvas>();
            return blank;
        });
        OpenedViews().clear();
        UIManager::RegisterView<RecordedView>("lobby_view_real2");
        common::PlayerInfo own;
        own.set_roleid(kSelf);
        own.set_gold(50000);
        own.mutable_headinfo()->set_name("Me Myself");
        own.mutable_headinfo()->set_avator("https://pics.example/me.png");
        own.mutable_headinfo()->set_icon(7);
        ASSERT_TRUE(LogInLobby(own, kToken));
        role::LoginRsp login;
        *login.mutable_playeinfo() = own;
        RoleInfo::Instance().SetLoginRsp(login);
        // The strip's limits as the Lua tables give them.
        mTables->single = std::make_shared<FakeSingleValue>();
        mTables->single->values = {{"MAX_CHAAL", 128}, {"MAX_POT", 1024}, {"BLINDS", 100}};
        RoleInfo::Instance().SetSource(mTables);
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        InstallTeenPattiTable({});
        // The real connection.
        TeenpattiWeb::SetConnectionMaker(nullptr);
        GinPokeCache::Instance().InitCache(15);
        mCached = GinPokeCache::Instance().Count();
    }
    void TearDown() override {
        if (TeenPattiDataUtil::mData() && TeenPattiDataUtil::mData()->mIsInGame) Stage(eTeenPattiStage::eBack2Lobby);
        Frame(3);
        if (service) service->Stop();
        TeenpattiWeb::DropCurrent();
        TeenpattiWeb::SetConnectionMaker(nullptr);
        TeenPattiSystemMakers::Set({});
        TeenPattiFreshHooks::Set({});
        TeenPattiHooks::Set({});
        TeenPattiRoundPark::FreeParked();
        TipsMessage::Instance().ClearTips();
        MainThreadActionHandle::ClearForTest();
        RoleInfo::Instance().SetSource(nullptr);
        TeenPattiViewScene::TearDown();
    }

    void Start(const std::string& json, const std::function<void(LoopbackScript&)>& edit = {}) {
        auto key = TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        if (edit) edit(*script);
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        role::MatchRsp match;
        match.set_ip("127.0.0.1");
        match.set_port(service->GamePort());
        match.set_gameid(0x5000 + S::kTeenPattiPlayMethod);
        match.set_gameinfo("tp-info");
        GinEntryUtil::mMatchInfo() = match;
    }
    static void Enter() {
        TeenPattiEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TeenpattiWeb::MakeHandle();
        enter::WarpEntry::EnterGame(entry, *web);
    }
    // Frames cross real sockets: the engine steps 1/30 s at a time until `done`, bounded in real time.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }
    static void Stage(eTeenPattiStage id) { MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, id); }
    static TeenPattiData* Table() { return TeenPattiDataUtil::mData(); }
    static bool OwnTurn() { return Table() && Table()->mTurn.mIsMyTurn; }
    static void Press(const std::string& path) {
        engine::GameObject* ob = TeenPattiViewNodes::Find(path);
        ASSERT_NE(ob, nullptr) << path;
        engine::PointerEventData ev;
        EventListener::get(ob)->OnPointerClick(ev);
        Frame();
    }
    // The requests the game server received, keep-alives left out.
    std::vector<WsPeerFrame> Sent(uint16_t id = 0) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id != S::kGameKeepAlive && (id == 0 || f.id == id)) out.push_back(f);
        return out;
    }
    size_t Requests() const { return Sent().size(); }
    bool Received(uint16_t id, size_t count = 1) const { return Sent(id).size() >= count; }
    // Waits for the own turn, then lets the turn's frames settle.
    static bool AwaitOwnTurn() {
        const bool turned = StepUntil(OwnTurn);
        Run(0.5);
        return turned;
    }

    int mCached = 0;
    std::shared_ptr<FakeRoleSource> mTables = std::make_shared<FakeRoleSource>();
};

TEST_F(TeenPattiLoopback, AHandOverTheSocketWithSeeChaalSideShowAndShowThenTheNextHand) {
    Start(kTable);
    const size_t tweensBefore = engine::Tweens::ActiveCount();
    Enter();
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter); })) << "the enter reaches the server";
    {
        const auto enter = Decoded<game::EnterGame>(Sent(S::kGameEnter)[0]);
        EXPECT_EQ(enter.gameid(), 0x5000 + S::kTeenPattiPlayMethod);
        EXPECT_EQ(enter.gameinfo(), "tp-info");
        EXPECT_EQ(enter.token(), kToken);
        EXPECT_EQ(enter.name(), "Me Myself");
        EXPECT_EQ(enter.avator(), "https://pics.example/me.png");
        EXPECT_EQ(enter.icon(), 7);
        EXPECT_EQ(enter.gold(), 50000);
        EXPECT_FALSE(enter.has_reconnect());
    }
    ASSERT_TRUE(StepUntil([&] { return Table() && Table()->mUiId2HeadId.size() >= 4; }));
    TeenPattiData* first = Table();
    // Seats relative to the own server seat 2: Asha 1, Dev 2, Ravi 3.
    EXPECT_EQ(first->mUiId2HeadId[0], kSelf);
    EXPECT_EQ(first->mUiId2HeadId[1], "20003");
    EXPECT_EQ(first->mUiId2HeadId[2], "20004");
    EXPECT_EQ(first->mUiId2HeadId[3], "20001");

    // Ravi's blind, then the own turn: see, then chaal at rate 1.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(first->mBasicBets, 100);
    EXPECT_EQ(first->mTableBets, 500);
    Press(TeenPattiViewNodes::SeatGroup(0, "btnSee"));
    ASSERT_TRUE(StepUntil([&] { return first->mPanel.mIsSee; })) << "the server's see answer marks the own hand seen";
    ASSERT_EQ(Sent(S::kTpSee).size(), 1u);
    EXPECT_EQ(Decoded<game::WatchPoker>(Sent(S::kTpSee)[0]).role(), kSelf);
    Press(N::BtnBlind_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpRaise); }));
    {
        const auto bet = Decoded<game::Raise>(Sent(S::kTpRaise)[0]);
        EXPECT_EQ(bet.role(), kSelf);
        EXPECT_EQ(bet.multiple(), 1);
    }
    // Asha asks the own player for a side show: accepted, and she loses it.
    ASSERT_TRUE(StepUntil([&] { return first->mPanel.mIsSelThanCard; })) << "the server asks the own player";
    Run(0.5);
    Press(N::btn_yes_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpShowAnswer); }));
    EXPECT_TRUE(Decoded<game::AgreeStatua>(Sent(S::kTpShowAnswer)[0]).status());
    // Dev and Ravi chaal; the own chaal at rate 2.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(first->mLoseId, "20003") << "the side show's loser";
    Press(N::btnAdd_tr);
    Press(N::BtnBlind_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpRaise, 2); }));
    {
        const auto bet = Decoded<game::Raise>(Sent(S::kTpRaise)[1]);
        EXPECT_EQ(bet.role(), kSelf);
        EXPECT_EQ(bet.multiple(), 2);
    }
    // Dev packs, Ravi chaals: two left, so the own show ends the hand.
    ASSERT_TRUE(AwaitOwnTurn());
    Press(N::btnShow_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpShow); }));
    EXPECT_EQ(Decoded<game::RatioCard>(Sent(S::kTpShow)[0]).multiple(), 1);
    ASSERT_TRUE(StepUntil([&] { return first->mPanel.mIsGameEnd; }));
    EXPECT_EQ(first->mWinnerId, kSelf);
    EXPECT_EQ(service->TeenPattiHandsEnded(), 1);

    // The next hand: a fresh round on the same connection, no second enter.
    ASSERT_TRUE(StepUntil([&] { return Table() != first && Table() && Table()->mIsInPlayGame; }));
    EXPECT_EQ(Sent(S::kGameEnter).size(), 1u);
    // The begin marks the hand in play a frame or more before the deal brings its boot: read the stake on the
    // own turn, which comes after both.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(Table()->mBasicBets, 100) << "the next hand's stake is its boot";
    // Leaving on the own turn, the ring running: nothing the table started goes on after it.
    Stage(eTeenPattiStage::eBack2Lobby);
    Run(5.0);
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore) << "a tween of the table outlived it";
    // Everything the client sent, in order, names only the table's requests.
    std::vector<uint16_t> ids;
    for (const WsPeerFrame& f : Sent()) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{S::kGameEnter, S::kTpSee, S::kTpRaise, S::kTpShowAnswer, S::kTpRaise,
                                          S::kTpShow, S::kGameQuit}));
}

TEST_F(TeenPattiLoopback, ACutMidFrameAtTheOwnBetReentersAndTheReplayRestoresTheHand) {
    // The own blind's answer is cut mid-frame and the connection closed.
    Start(kTable, [](LoopbackScript& s) { s.teenPatti.cutAtBet = 1; });
    Enter();
    ASSERT_TRUE(AwaitOwnTurn());
    Press(N::BtnBlind_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter, 2); })) << "the lost connection enters again";
    // The replay brings the hand to where the server has it: the own bet, then Asha's side show asked of the own player.
    ASSERT_TRUE(StepUntil([&] { return Table() && Table()->mPanel.mIsSelThanCard; }));
    TeenPattiData* back = Table();
    EXPECT_EQ(back->mTableBets, 600) << "the boot of four, Ravi's blind and the own one";
    EXPECT_EQ(back->mBasicBets, 100);
    EXPECT_TRUE(back->mPanel.mIsMarchGame);
    EXPECT_FALSE(back->mIsReBuild) << "the replay has ended";
    const auto again = Decoded<game::EnterGame>(Sent(S::kGameEnter)[1]);
    EXPECT_EQ(again.gameid(), 0x5000 + S::kTeenPattiPlayMethod);
    EXPECT_EQ(again.token(), kToken);
    EXPECT_FALSE(again.has_reconnect());
    // Nothing went out while the replay ran: the requests are the first stay's and the second enter.
    EXPECT_EQ(Requests(), 3u);
    // The hand goes on.
    Run(0.5);
    Press(N::btn_no_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpShowAnswer); }));
    EXPECT_FALSE(Decoded<game::AgreeStatua>(Sent(S::kTpShowAnswer)[0]).status());
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(Table(), back);
    // The own pack; the rivals play the hand out, and the service keeps what the hand cost: the boot and the blind.
    Press(N::BtnPack_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpPack); }));
    EXPECT_EQ(Decoded<game::DropCurRound>(Sent(S::kTpPack)[0]).id(), kSelf);
    ASSERT_TRUE(StepUntil([&] { return service->TeenPattiHandsEnded() == 1; }));
    EXPECT_EQ(service->TeenPattiMoney(), 50000 - 100 - 100);
}

TEST_F(TeenPattiLoopback, AWatcherSeesTheRunningHandThenIsDealtTheNext) {
    Start(kTable, [](LoopbackScript& s) { s.teenPatti.watcher = true; });
    BusLog observed({eMsg::eObserver});
    Enter();
    ASSERT_TRUE(StepUntil([&] { return !observed.extras.empty(); })) << "the enter tells the own player it watches";
    TeenPattiData* watched = Table();
    EXPECT_FALSE(watched->mPanel.mIsMarchGame) << "a watcher takes no part in the hand";
    // The rivals play the watched hand out; the next one deals the own player in.
    ASSERT_TRUE(StepUntil([&] { return Table() != watched && Table() && Table()->mPanel.mIsMarchGame; }));
    EXPECT_EQ(service->TeenPattiHandsEnded(), 1);
    ASSERT_TRUE(AwaitOwnTurn());
    // Only the enter went out while watching.
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(TeenPattiLoopback, ASwitchSeatsTheNewTableThenChatAndQuitGoOut) {
    Start(kTable);
    Enter();
    ASSERT_TRUE(AwaitOwnTurn());
    TeenPattiData* old = Table();
    // The last switch lies well past the button's ten seconds.
    TeenPattiData::mSwitchBtnNowTime = -100.f;
    Press(N::BtnSwitchTable_tr);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kTpSwitchTable); }));
    EXPECT_TRUE(Sent(S::kTpSwitchTable)[0].body.empty()) << "the switch request is empty";
    ASSERT_TRUE(StepUntil([&] { return Table() != old && Table() && Table()->mUiId2HeadId.size() >= 2; }));
    // Kiran at server seat 1 sits at relative seat 4; the later enter names the new table.
    EXPECT_EQ(Table()->mUiId2HeadId[4], "30001");
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 0x5000 + S::kTeenPattiPlayMethod + 1000);
    ASSERT_TRUE(StepUntil([&] { return Table()->mIsInPlayGame; })) << "the new table deals its hand";
    EXPECT_EQ(Sent(S::kGameEnter).size(), 1u);

    game::RoomChat chat;
    chat.set_id(kSelf);
    chat.set_enummessage(3);
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameChat); }));
    {
        const auto sent = Decoded<game::RoomChat>(Sent(S::kGameChat)[0]);
        EXPECT_EQ(sent.id(), kSelf);
        EXPECT_EQ(sent.enummessage(), 3);
        EXPECT_FALSE(sent.has_messagecontext());
    }
    Stage(eTeenPattiStage::eBack2Lobby);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameQuit); }));
    EXPECT_FALSE(Decoded<game::Quit>(Sent(S::kGameQuit)[0]).has_quit()) << "the quit sets no field";
    Frame(3);
    EXPECT_EQ(GinPokeCache::Instance().Count(), mCached) << "every card view back in the cache";
}

}  // namespace
}  // namespace poke::test
