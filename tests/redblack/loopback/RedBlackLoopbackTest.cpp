// The whole red/black table against the loopback service's scripted table
// over a real WebSocket: two rounds with the own bets, the totals, the
// settles and the next round on the same connection, the players list, chat,
// emoji and the quit, each request the game server received read field by
// field. The enter also over wss through a TLS front, and a front whose
// certificate is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Config.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/redblack/RedBlackViewFixture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/TestRsa.h"

namespace poke::test {
namespace {

using S = LoopbackService;

constexpr int64_t kTableId = 0x5000 + S::kRedBlackPlayMethod;
constexpr uint16_t kBet = 24615;
constexpr uint16_t kAskPlayers = 24616;
constexpr uint16_t kEmoji = 16438;

// Raja is the richest (slot 0), Lata the top winner (slot 3); three betting
// seconds. Round 1: Raja puts two 50s on blue, then Lata a 100 on red and the
// table three 10s on luck; blue wins. Round 2: nobody else bets; red wins.
constexpr const char* kTable = R"({"login": {"token": "secret-token"},
  "lobby": {"roleId": "me", "gold": 5000},
  "redBlack": {"paced": false, "betSeconds": 3, "chips": [10, 50, 100, 500, 1000], "blueWinRate": 45,
    "rich": [{"id": "30001", "name": "Raja", "gold": 90000}],
    "winners": [{"id": "30004", "name": "Lata", "gold": 40000}],
    "others": [{"id": "30009", "name": "Dev", "gold": 800, "bet": 300, "wins": 2}],
    "rounds": [{"seconds": [[{"slot": 0, "area": "blue", "chip": 1, "count": 2}],
                            [{"slot": 3, "area": "red", "chip": 2}, {"slot": 7, "area": "luck", "chip": 0, "count": 3}]],
                "blue": "AS KS QS", "blueType": 4, "red": "2C 3D 9H", "redType": 0, "redWins": false,
                "goldChange": [100, 0, 0, -100, 0, 0, 0, 0]},
               {"blue": "4C 7D 9S", "blueType": 0, "red": "8H 8D 2S", "redType": 1, "redWins": true}]}})";

class RedBlackLoopback : public RedBlackViewFixture {
protected:
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        RedBlackViewFixture::SetUp();
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        // The real connection.
        rbWeb::SetConnectionMaker(nullptr);
    }
    void TearDown() override {
        if (service) service->Stop();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
        RedBlackViewFixture::TearDown();
    }

    void Start(const std::string& json) {
        auto key = TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
        GinEntryUtil::mMatchInfo()->set_port(service->GamePort());
        GinEntryUtil::mMatchInfo()->set_gameid(kTableId);
    }
    // Frames cross real sockets: the engine steps until `done`, bounded in real time. The stepped clock may
    // run ahead of the real one here: once connected nothing waits on it but the heartbeat's first beat.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The service's next step, and the frames it sent dispatched.
    void Step(const std::function<bool()>& arrived) {
        ASSERT_TRUE(service->RedBlackStep());
        ASSERT_TRUE(StepUntil(arrived));
        Run(0.1);
    }
    std::vector<WsPeerFrame> Sent(uint16_t id = 0) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id != S::kGameKeepAlive && (id == 0 || f.id == id)) out.push_back(f);
        return out;
    }
    bool Received(uint16_t id, size_t count = 1) const { return Sent(id).size() >= count; }
    size_t KeepAlives() const {
        size_t n = 0;
        for (const WsPeerFrame& f : service->GameServer().Frames()) n += f.id == S::kGameKeepAlive;
        return n;
    }
    template <class T>
    static T Parsed(const WsPeerFrame& frame) {
        T out;
        EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
        return out;
    }
    static void ExpectEnter(const WsPeerFrame& frame) {
        const auto enter = Parsed<game::EnterGame>(frame);
        EXPECT_EQ(enter.gameid(), kTableId);
        EXPECT_EQ(enter.gameinfo(), "rb-table-1");
        EXPECT_EQ(enter.token(), "secret-token");
        EXPECT_EQ(enter.name(), "Me Myself");
        EXPECT_EQ(enter.avator(), "https://pics.example/me.png");
        EXPECT_EQ(enter.icon(), 7);
        EXPECT_EQ(enter.gold(), kOwnGold);
        EXPECT_FALSE(enter.has_reconnect());
    }
    // One chip on an area as the chip and area touches place it.
    // The table's button system takes the real touches; these calls stand in for them until it is built.
    static bool Bet(int32_t chip, int32_t area) {
        RedBlackBetRules::ChipNumberOnClick(chip);
        return RedBlackBetRules::AreaOnClick(area);
    }
    static int32_t OwnGold() {
        RedBlackFightData* table = RedBlackFightDataUtil::mData();
        auto own = table ? table->SelfHead() : nullptr;
        return own ? own->mGold : -1;
    }
    // The round from its betting status to its settle: the bets, the three seconds of totals, the settle.
    void PlayRound(const std::function<void()>& bets) {
        BusTap seconds({eMsg::eRBFreshGolds});
        Step([] { return Table() && Table()->mBetEndTime != 0; });
        bets();
        for (int second = 1; second <= 3; ++second) Step([&] { return seconds.Count(eMsg::eRBFreshGolds) == second; });
        Step([] { return Table()->mSettle.goldchange_size() == 8; });
    }
};

TEST_F(RedBlackLoopback, TwoRoundsOverTheSocketWithBetsTheListChatEmojiAndTheQuit) {
    Start(kTable);
    Enter();
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter); })) << "the enter reaches the server";
    ExpectEnter(Sent(S::kGameEnter)[0]);
    // No show yet: the heartbeat waits for it, however long the table waits.
    Run(8.0);
    EXPECT_EQ(KeepAlives(), 0u) << "no keep-alive before the first show";
    ASSERT_TRUE(rbWeb::Current());
    EXPECT_FALSE(rbWeb::Current()->HeartStarted());

    // Round 1: the show fills the heads and the chips; the keep-alives start.
    Step([] { return RedBlackFightData::mShowData != nullptr && OwnGold() >= 0; });
    std::shared_ptr<RedBlackFightData> first = Table();
    EXPECT_EQ(first->mChipNums, (RBChipValues{10, 50, 100, 500, 1000}));
    EXPECT_EQ(first->mPlayers.GetHeadId(0), "30001");
    EXPECT_EQ(first->mPlayers.GetHeadId(3), "30004");
    EXPECT_EQ(first->mPlayers.GetHeadId(6), kSelf);
    EXPECT_EQ(OwnGold(), kOwnGold);
    ASSERT_TRUE(StepUntil([&] { return KeepAlives() > 0; })) << "the heartbeat starts at the first show";

    PlayRound([] {
        EXPECT_TRUE(Bet(0, RedBlackFightData::blueArea));
        EXPECT_TRUE(Bet(1, RedBlackFightData::specalArea));
        EXPECT_FALSE(Bet(4, RedBlackFightData::redArea)) << "the side is blue for the round";
    });
    // The server's totals carry the own chips back: 10 on blue, 50 on luck; Raja's, Lata's and the table's.
    EXPECT_EQ(Table()->mSelfTotalBetCoin, 60);
    const auto& totals = Table()->mNowRaiseInfo->richmanList;
    ASSERT_EQ(totals.size(), 8u);
    EXPECT_EQ(totals[0].roleId, "30001");
    EXPECT_EQ(totals[0].goldList[1], 2) << "Raja's two 50s on blue";
    EXPECT_EQ(totals[3].goldList[5 + 2], 1) << "Lata's 100 on red";
    EXPECT_EQ(totals[6].goldList[0], 1);
    EXPECT_EQ(totals[6].goldList[10 + 1], 1);
    EXPECT_EQ(totals[7].goldList[0], 1);
    EXPECT_EQ(totals[7].goldList[1], 2);
    EXPECT_EQ(totals[7].goldList[10], 3) << "the table's luck 10s: the three of the others";
    // Blue wins: the own 10 comes back twice, the luck chip is lost.
    EXPECT_EQ(Table()->mSettle.goldchange(6), 20);
    EXPECT_EQ(OwnGold(), kOwnGold - 60 + 20);
    EXPECT_EQ(service->Gold(), kOwnGold - 60 + 20) << "the own head shows the service's balance";
    EXPECT_EQ(service->RedBlackRoundsSettled(), 1);

    // The players list (the other players' head asks for it), then chat and emoji on the game connection, as
    // the chat view sends them.
    const size_t listed = Table()->mPlayerList.size();
    Table()->mWeb->SendNetMsg(eMsgId::CMD_C2S_GAME_BLACKRED_REQPLAYERLIST, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Table()->mPlayerList.size() == 3; })) << "was " << listed;
    EXPECT_EQ(Table()->mPlayerList[0].playername(), "Lata");
    EXPECT_EQ(Table()->mPlayerList[1].playername(), "Raja");
    EXPECT_EQ(Table()->mPlayerList[2].playername(), "Dev");
    {
        game::RoomChat chat;
        chat.set_id(kSelf);
        chat.set_enummessage(3);
        chat.set_messagecontext("red next");
        game::DynamicChat emoji;
        emoji.set_id(kSelf);
        emoji.set_item(4);
        emoji.set_isanimation(true);
        auto web = NetMgr::Instance().GetGameWeb();
        ASSERT_TRUE(web);
        web->SendMsg(eMsgId::CMD_C2S_GAME_CHAT, &chat);
        web->SendMsg(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, &emoji);
    }
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameChat) && Received(kEmoji); }));
    {
        const auto chat = Parsed<game::RoomChat>(Sent(S::kGameChat)[0]);
        EXPECT_EQ(chat.id(), kSelf);
        EXPECT_EQ(chat.enummessage(), 3);
        EXPECT_EQ(chat.messagecontext(), "red next");
        const auto emoji = Parsed<game::DynamicChat>(Sent(kEmoji)[0]);
        EXPECT_EQ(emoji.item(), 4);
        EXPECT_TRUE(emoji.isanimation());
    }

    // The lobby session hears the balance the service pushes after the settle (this test has no lobby
    // connection; the road test takes the push over the lobby's own socket).
    {
        role::UpdatePlayerMoney money;
        money.set_gold(service->Gold());
        GameLobby::Instance().UpdateMoney(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_UPDATE_MONEY, money.SerializeAsString(), 0));
    }

    // Round 2 on the same connection: status 5 builds a fresh table, the show fills it.
    const size_t connections = service->GameServer().ConnectionCount();
    Step([&] { return Table() != first && Table()->mChipNums[4] == 1000 && OwnGold() >= 0; });
    EXPECT_EQ(OwnGold(), kOwnGold - 40) << "the next round's own head takes the lobby's balance";
    PlayRound([] { EXPECT_TRUE(Bet(4, RedBlackFightData::redArea)); });
    EXPECT_EQ(Table()->mSelfTotalBetCoin, 1000);
    EXPECT_EQ(Table()->mSettle.goldchange(6), 2000);
    EXPECT_EQ(OwnGold(), kOwnGold - 40 - 1000 + 2000);
    EXPECT_EQ(service->Gold(), OwnGold());
    EXPECT_EQ(service->GameServer().ConnectionCount(), connections) << "no new connection for the next round";

    // The close button's action.
    RunQuit(*Table());
    ASSERT_TRUE(StepUntil([&] { return Received(S::kGameQuit); }));
    EXPECT_FALSE(service->RedBlackSeated());

    // Every request, in order, and each bet's bytes: blue chip 0, luck chip 1, red chip 4.
    std::vector<uint16_t> ids;
    for (const WsPeerFrame& f : Sent()) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{S::kGameEnter, kBet, kBet, kAskPlayers, S::kGameChat, kEmoji, kBet,
                                          S::kGameQuit}));
    const std::vector<WsPeerFrame> bets = Sent(kBet);
    ASSERT_EQ(bets.size(), 3u);
    EXPECT_EQ(bets[0].body, (std::vector<uint8_t>{0x08, 0x00, 0x10, 0x00}));
    EXPECT_EQ(bets[1].body, (std::vector<uint8_t>{0x08, 0x02, 0x10, 0x01}));
    EXPECT_EQ(bets[2].body, (std::vector<uint8_t>{0x08, 0x01, 0x10, 0x04}));
    EXPECT_EQ(S::Describe(bets[2]), "24615 type=1 index=4");
    EXPECT_TRUE(Sent(kAskPlayers)[0].body.empty());
    EXPECT_TRUE(Sent(S::kGameQuit)[0].body.empty()) << "the quit sets no field";
    EXPECT_TRUE(service->Refusals().empty());
}

// Over wss: a front the configured CA signed carries the enter; a front another CA signed fails every attempt as
// a time-out does, and the counted reconnects (two made, the third refused) end in the lobby with nothing sent.
TEST_F(RedBlackLoopback, TheEnterTravelsOverWssAndARefusedCertificateEndsInTheLobby) {
    TestCa ca("cardroom test CA");
    TestCa stranger("some other CA");
    TempTextFile caFile(ca.CertPem());
    struct Case {
        const char* name;
        const TestCa& signer;
        bool trusted;
    };
    for (const Case& c : {Case{"signed by the configured CA", ca, true}, Case{"signed by another CA", stranger, false}}) {
        SCOPED_TRACE(c.name);
        Start(kTable);
        TlsRelay relay(c.signer.Issue("IP:127.0.0.1"), service->GamePort());
        ASSERT_TRUE(relay.Start());
        GinEntryUtil::mMatchInfo()->set_port(relay.Port());
        engine::Config::Set("net.gameScheme", "wss");
        engine::Config::Set("net.tlsCaFile", caFile.Path());
        const int lobbies = OpenedCount("lobby_view_v2");
        Enter();
        ASSERT_TRUE(rbWeb::Current());
        EXPECT_EQ(rbWeb::Current()->GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/game");
        if (c.trusted) {
            ASSERT_TRUE(StepUntil([&] { return Received(S::kGameEnter); })) << "the enter reaches the server";
            EXPECT_EQ(relay.Handshakes(), 1u);
            ExpectEnter(Sent(S::kGameEnter)[0]);
            // The service takes the enter a moment after it arrived: step it until the show is in.
            ASSERT_TRUE(StepUntil([&] {
                service->RedBlackStep();
                return RedBlackFightData::mShowData != nullptr;
            }));
            RunQuit(*Table());
            ASSERT_TRUE(StepUntil([&] { return Received(S::kGameQuit); })) << "the quit goes out before the close";
        } else {
            // The connect waits run on the table's clock.
            ASSERT_TRUE(StepUntil([&] { return !rbWeb::Current() && OpenedCount("lobby_view_v2") > lobbies; },
                                  std::chrono::seconds(30)))
                << "the refused reconnect leaves the table for the lobby";
            Run(1.0);
            EXPECT_FALSE(rbWeb::Current());
            EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
            EXPECT_EQ(relay.Handshakes(), 0u);
            EXPECT_TRUE(service->GameServer().Frames().empty()) << "nothing sent";
        }
        relay.Stop();
        service->Stop();
        service.reset();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
        Run(0.5);
    }
}

}  // namespace
}  // namespace poke::test
