// The whole hold'em table against the loopback service's scripted table over
// a real WebSocket: two hands played through the table's buttons, the bar
// and the raise panel, trusteeship ended, the connection cut at a move and
// the hand brought back by the replay, a switch, the auto buy-in, chat,
// emoji and the quit; each request the game server received read field by
// field. The enter also over wss through a TLS front.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Config.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game.pb.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/TestRsa.h"
#include "tests/texas/TexasViewFixture.h"

namespace poke::test {
namespace {

using S = LoopbackService;

constexpr int64_t kTableId = 0x5000 + S::kTexasPlayMethod;
constexpr uint16_t kRaise = 20486;
constexpr uint16_t kFold = 16416;
constexpr uint16_t kAutoBuy = 24627;
constexpr uint16_t kTrustee = 16468;
constexpr uint16_t kSwitch = 16448;
constexpr uint16_t kEmoji = 16438;

// Own server seat 0 between Ravi (1) and Asha (3), blinds 50/100.
// Hand 1, Asha deals, so the own seat pays the small blind: Asha calls, the
// own call, Ravi checks; on the flop the own check, Ravi bets 200, Asha
// calls, the own raise from the panel (its minimum, 400), Ravi calls, Asha
// folds; on the turn the own seat is put into trusteeship before its turn;
// the own check, Ravi checks; on the river both check and the own hand
// takes the pot of 1,300.
// Hand 2, the own seat deals: the own call (the sixth own move, whose answer
// is cut mid-frame), Ravi and Asha complete and check; on the flop both
// check and the own seat folds: Ravi takes the 300 alone.
// A switch seats Kiran at server seat 2.
constexpr const char* kTable = R"({"login": {"token": "tok-secret"},
  "lobby": {"roleId": "me", "gold": 5000},
  "texas": {"point2Gold": 100, "turnTime": 15, "ownSeat": 0, "nextHandMs": 1000, "trusteeMs": 60000,
    "autoBuy": false, "minBetChip": 100,
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000, "seat": 1},
               {"id": "20003", "name": "Asha", "gold": 8000, "seat": 3}],
    "switchRivals": [{"id": "30002", "name": "Kiran", "gold": 6000, "seat": 2}],
    "hands": [{"dealer": 3, "cards": ["AS KS", "2C 7D", "3C 3D", "9H 9D", ""], "desk": "QS JS TS 4D 2H",
               "streets": [[{"id": "20003", "bet": 100}, {"own": true}, {"id": "20001", "bet": 0}],
                           [{"own": true}, {"id": "20001", "bet": 200}, {"id": "20003", "bet": 200}, {"own": true},
                            {"id": "20001", "bet": 200}, {"id": "20003", "fold": true}],
                           [{"trustee": true}, {"own": true}, {"id": "20001", "bet": 0}],
                           [{"own": true}, {"id": "20001", "bet": 0}]],
               "pots": [{"settles": [{"id": "me", "win": true, "score": "0x0a0e0d0c0b0a0000", "best": "AS KS QS JS TS"},
                                     {"id": "20001", "score": "0x0202020c0b0a0000", "best": "2C 2H QS JS TS"},
                                     {"id": "20003", "score": "0x0209090c0b0a0000", "best": "9H 9D QS JS TS"}]}]},
              {"dealer": 0, "cards": ["AH 2D", "KC KD", "3C 3D", "8S 8C", ""], "desk": "5H 6H 7C 9S TD",
               "streets": [[{"own": true}, {"id": "20001", "bet": 50}, {"id": "20003", "bet": 0}],
                           [{"id": "20001", "bet": 0}, {"id": "20003", "bet": 0}, {"own": true}]]}],
    "cutAtMove": 6}})";

class TexasLoopback : public TexasViewTable {
protected:
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        TexasViewTable::SetUp();
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        // The real connection.
        TexasWeb::SetConnectionMaker(nullptr);
        TexasData::mSwitchTableClickTime = 0.f;
    }
    void TearDown() override {
        if (service) service->Stop();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
        TexasData::mSwitchTableClickTime = 0.f;
        TexasViewTable::TearDown();
    }

    void Start(const std::string& json, uint16_t port = 0) {
        auto key = TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        role::MatchRsp match;
        match.set_ip("127.0.0.1");
        match.set_port(port ? port : service->GamePort());
        match.set_gameid(kTableId);
        match.set_gameinfo("holdem-info");
        GinEntryUtil::mMatchInfo() = match;
    }
    static void EnterTable() {
        TexasEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
        enter::WarpEntry::EnterGame(entry, *web);
    }
    // Frames cross real sockets: the engine steps until `done`, bounded in real time, its clock never
    // ahead of the real one (a connection's time-outs run on it: a TLS handshake must not outlast a
    // connect time-out the stepped clock ran through in a few milliseconds).
    static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        auto last = std::chrono::steady_clock::now();
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now > end) return false;
            Frame(std::min(1.0 / 30, std::chrono::duration<double>(now - last).count()));
            last = now;
            std::this_thread::yield();
        }
        return true;
    }
    engine::GameObject* Node(const std::string& path) const {
        poker_view* view = View();
        return view ? view->gameObject()->Find(path) : nullptr;
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* ob = Node(path);
        return ob && engine::RectTransform::Of(ob)->localScale.x == 1.f;
    }
    // A press on the node (or, for the bar's buttons, on its first child).
    void Press(const std::string& path, bool face = false) {
        engine::GameObject* ob = Node(path);
        ASSERT_NE(ob, nullptr) << path;
        if (face) ob = ob->GetChild(0);
        auto* relay = ob->GetComponent<EventListener>();
        ASSERT_TRUE(relay && relay->onClick) << path << " takes no click";
        engine::PointerEventData press;
        relay->onClick(press, ob);
        Frame();
    }
    // The own turn with its bar up, then a few frames for what came with it.
    bool AwaitOwnTurn() {
        const bool turned = StepUntil([&] { return Data() && Data()->mTurnId == kSelf && Shown("fold_tr"); });
        Run(0.2);
        return turned;
    }
    // The requests the game server received, keep-alives left out.
    std::vector<WsPeerFrame> Sent(uint16_t id = 0) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id != S::kGameKeepAlive && (id == 0 || f.id == id)) out.push_back(f);
        return out;
    }
    bool Received(uint16_t id, size_t count = 1) const { return Sent(id).size() >= count; }
    template <class T>
    static T Parsed(const WsPeerFrame& frame) {
        T out;
        EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
        return out;
    }
    std::vector<int32_t> Raises() const {
        std::vector<int32_t> out;
        for (const WsPeerFrame& f : Sent(kRaise)) {
            const auto raise = Parsed<game::Raise>(f);
            EXPECT_EQ(raise.role(), kSelf);
            out.push_back(raise.multiple());
        }
        return out;
    }
    static void ExpectEnter(const WsPeerFrame& frame) {
        const auto enter = Parsed<game::EnterGame>(frame);
        EXPECT_EQ(enter.token(), "tok-secret");
        EXPECT_EQ(enter.gameid(), kTableId);
        EXPECT_EQ(enter.gameinfo(), "holdem-info");
        EXPECT_EQ(enter.name(), "Ann");
        EXPECT_EQ(enter.avator(), "pic-7");
        EXPECT_EQ(enter.icon(), 7);
        EXPECT_EQ(enter.gold(), 5000);
        EXPECT_FALSE(enter.has_reconnect());
    }
};

TEST_F(TexasLoopback, TwoHandsOverTheSocketWithEveryActionTrusteeshipAReconnectAndASwitch) {
    Start(kTable);
    EnterTable();
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter); })) << "the enter reaches the server";
    ExpectEnter(Sent(S::kGameEnter)[0]);

    // Hand 1, pre-flop: Asha's call, then the own call of the 50 the small blind lacks.
    ASSERT_TRUE(AwaitOwnTurn());
    TexasData* first = Data();
    EXPECT_EQ(first->oneBet, 100);
    EXPECT_EQ(first->mAutoBuyIn.minbetchip(), 100) << "the auto buy-in state follows the enter";
    EXPECT_EQ(first->mPlayer.GetUiPosById("20003"), 3);
    EXPECT_EQ(Record(kSelf)->mTurnBet, 50);
    Press("call_tr", true);
    // The flop, the own check.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(Data()->mCards, Cards("QS JS TS"));
    Press("check_tr", true);
    // Ravi bets 200 and Asha calls: the own raise from the panel at its minimum.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(Data()->mTurnMaxBet, 200);
    Press("add_tr", true);
    Press("commonBtns_tr/addCoinRoot_tr/confire_tr", true);
    // The turn: the server put the own seat into trusteeship; its button ends it.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_EQ(Data()->mCards.size(), 4u);
    ASSERT_TRUE(StepUntil([&] { return Record(kSelf) && Record(kSelf)->mIsRobot; }));
    Press("commonBtns_tr/robot_tr/robotBtn_tr");
    ASSERT_TRUE(StepUntil([&] { return !Record(kSelf)->mIsRobot; })) << "the server's answer ends trusteeship";
    Press("check_tr", true);
    // The river: the own check, Ravi's, and the pot.
    ASSERT_TRUE(AwaitOwnTurn());
    Press("check_tr", true);
    ASSERT_TRUE(StepUntil([&] { return Data() == first && first->mServerOverData.poolsettles_size() == 1; }))
        << "the pots reach the table";
    {
        const game::Over& pot = first->mServerOverData.poolsettles(0);
        EXPECT_EQ(pot.totalwin(), 1300);
        ASSERT_EQ(pot.settles_size(), 3);
        EXPECT_EQ(pot.settles(0).id(), kSelf);
        EXPECT_EQ(pot.settles(0).gold(), 1300);
        EXPECT_EQ(pot.settles(0).texasscore(), 0x0a0e0d0c0b0a0000u);
        EXPECT_EQ(pot.settles(1).winstate(), 1);
    }
    EXPECT_EQ(service->TexasHandsEnded(), 1);
    EXPECT_EQ(Raises(), (std::vector<int32_t>{50, 0, 400, 0, 0}));
    EXPECT_EQ(service->Gold(), 5000 - 500 + 1300);

    // Hand 2 on the same connection: the own call's answer is cut and the table enters again.
    ASSERT_TRUE(StepUntil([&] { return Data() != first && Data() && Data()->mTurnId == kSelf && Shown("fold_tr"); }));
    Run(0.2);
    EXPECT_EQ(Sent(S::kGameEnter).size(), 1u) << "the next hand needs no enter";
    Press("call_tr", true);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter, 2); })) << "the lost connection enters again";
    ExpectEnter(Sent(S::kGameEnter)[1]);
    // The replay brings the hand to the own turn on the flop.
    ASSERT_TRUE(AwaitOwnTurn());
    EXPECT_FALSE(Data()->mRebuildGame) << "the replay has ended";
    EXPECT_EQ(Data()->mCards, Cards("5H 6H 7C"));
    EXPECT_EQ(Data()->mTotalBet, 300) << "the three calls of the pre-flop";
    EXPECT_EQ(Record(kSelf)->mCoins, 5800 - 100);
    EXPECT_EQ(Raises(), (std::vector<int32_t>{50, 0, 400, 0, 0, 100})) << "nothing went out during the replay";
    Press("fold_tr", true);
    ASSERT_TRUE(StepUntil([&] { return Received(kFold); }));
    EXPECT_TRUE(Sent(kFold)[0].body.empty()) << "the fold request is empty";
    ASSERT_TRUE(StepUntil([&] { return service->TexasHandsEnded() == 2; }));
    EXPECT_EQ(service->Gold(), 5800 - 100);

    // The switch: the new table seats Kiran; a later enter would name it.
    TexasData::mSwitchTableClickTime = static_cast<float>(engine::Time::realtimeSinceStartup()) - 100.f;
    ASSERT_TRUE(StepUntil([&] { return View() != nullptr; }));
    TexasData* before = Data();
    Press("commonBtns_tr/Down_tr/BtnSwitchTable_tr");
    ASSERT_TRUE(StepUntil([&] { return Received(kSwitch); }));
    EXPECT_TRUE(Sent(kSwitch)[0].body.empty()) << "the switch request is empty";
    ASSERT_TRUE(StepUntil([&] {
        return Data() != before && Data() && Data()->mPlayer.GetPlayerDataById("30002") != nullptr;
    }));
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), kTableId + 1000);
    ASSERT_TRUE(AwaitOwnTurn()) << "the new table deals its hand";

    // The auto buy-in toggle asks for the opposite of the server's state, then back.
    Run(1.0);
    Press("commonBtns_tr/AutoBuy_tr");
    ASSERT_TRUE(StepUntil([&] { return Received(kAutoBuy) && Data()->mAutoBuyIn.changedstate(); }));
    Run(1.0);
    Press("commonBtns_tr/AutoBuy_tr");
    ASSERT_TRUE(StepUntil([&] { return Received(kAutoBuy, 2); }));
    EXPECT_TRUE(Parsed<game::C2STexasAutoBuyGold>(Sent(kAutoBuy)[0]).changedstate());
    EXPECT_TRUE(Sent(kAutoBuy)[1].body.empty()) << "the state false travels as an empty body";

    // Chat and emoji through the chat view's sender.
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    game::RoomChat chat;
    chat.set_id(kSelf);
    chat.set_enummessage(3);
    chat.set_messagecontext("nice hand");
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    game::DynamicChat emoji;
    emoji.set_id(kSelf);
    emoji.set_item(4);
    emoji.set_isanimation(true);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, emoji);
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameChat) && Received(kEmoji); }));
    {
        const auto sent = Parsed<game::RoomChat>(Sent(S::kGameChat)[0]);
        EXPECT_EQ(sent.id(), kSelf);
        EXPECT_EQ(sent.enummessage(), 3);
        EXPECT_EQ(sent.messagecontext(), "nice hand");
        const auto face = Parsed<game::DynamicChat>(Sent(kEmoji)[0]);
        EXPECT_EQ(face.id(), kSelf);
        EXPECT_EQ(face.item(), 4);
        EXPECT_TRUE(face.isanimation());
    }

    // The quit.
    Press("commonBtns_tr/Down_tr/BtnClose_tr");
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameQuit); }));
    EXPECT_TRUE(Sent(S::kGameQuit)[0].body.empty()) << "the quit sets no field";
    EXPECT_FALSE(service->TexasSeated());
    // Trusteeship's end was asked for with the state false: an empty body.
    ASSERT_EQ(Sent(kTrustee).size(), 1u);
    EXPECT_TRUE(Sent(kTrustee)[0].body.empty());
    // Everything the client sent, in order.
    std::vector<uint16_t> ids;
    for (const WsPeerFrame& f : Sent()) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{S::kGameEnter, kRaise, kRaise, kRaise, kTrustee, kRaise, kRaise, kRaise,
                                          S::kGameEnter, kFold, kSwitch, kAutoBuy, kAutoBuy, S::kGameChat, kEmoji,
                                          S::kGameQuit}));
    EXPECT_TRUE(service->Refusals().empty());
}

TEST_F(TexasLoopback, TheEnterTravelsOverWssThroughATlsFront) {
    TestCa ca("cardroom test CA");
    TempTextFile caFile(ca.CertPem());
    Start(kTable);
    TlsRelay relay(ca.Issue("IP:127.0.0.1"), service->GamePort());
    ASSERT_TRUE(relay.Start());
    GinEntryUtil::mMatchInfo()->set_port(relay.Port());
    engine::Config::Set("net.gameScheme", "wss");
    engine::Config::Set("net.tlsCaFile", caFile.Path());
    EnterTable();
    ASSERT_NE(TexasWeb::Current(), nullptr);
    EXPECT_EQ(TexasWeb::Current()->GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/game");
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter); })) << "the enter reaches the server";
    EXPECT_EQ(relay.Handshakes(), 1u);
    ExpectEnter(Sent(S::kGameEnter)[0]);
    // The hand comes back through the front.
    ASSERT_TRUE(AwaitOwnTurn());
    Press("commonBtns_tr/Down_tr/BtnClose_tr");
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameQuit); })) << "the quit goes out before the close";
}

}  // namespace
}  // namespace poke::test
