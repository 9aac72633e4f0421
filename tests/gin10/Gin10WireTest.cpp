// The gin controller against the loopback gin game over a real WebSocket:
// what each request carries on the wire, decoded as the protocol decodes it
// and read field by field, and the game connection over TLS.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10CardGroupFunctionModel.h"
#include "client/gin10/Gin10SettleHost.h"
#include "client/gin10/GinSettleHost.h"
#include "client/gin10/Gin10ViewHandleModel.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/roundDetail_view.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/RoundInfo.h"
#include "client/table/gamechat_view_v1.h"
#include "common.pb.h"
#include "engine/platform/Config.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/gin10/Gin10Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::LoopbackService;
using test::WsPeerFrame;
using Groups = std::vector<std::vector<int32_t>>;

// One round: the deal, a closed-pile pick of 4C, the rival taking the
// discard and throwing QH, which the open-pile pick takes for a gin.
constexpr const char* kGame = R"({"login": {"token": "tok-77c1-secret"},
  "lobby": {"roleId": "g-own", "gold": 5000},
  "gin": {"gameId": 55001, "point2Gold": 200,
    "rival": {"id": "20001", "name": "Ravi", "gold": 9000},
    "rounds": [
      {"deal": "AC 2C 3C 7H 7S 7D 9D TD JD KS", "upCard": "8C", "pileNum": 31, "picks": "4C",
       "rivalMoves": [{"pick": "open", "discard": "QH"}],
       "settle": {"ownMelds": "AC 2C 3C 4C|7H 7S 7D|9D TD JD", "opMelds": "5H 6H 7C", "opDead": "KH KS",
                  "ownWin": true, "gin": true, "opPoints": 20}}],
    "gameOver": {"game": 500, "jackpot": 0}, "nextRoundMs": 60000}})";

// Frames cross real sockets: step the engine until `done`, bounded in real time.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Instance().Step(0.0);
        std::this_thread::yield();
    }
    return true;
}

template <class T>
T Decoded(const WsPeerFrame& frame) {
    auto body = MsgCodec::Decode<T>(static_cast<eMsgId>(frame.id), std::span<const uint8_t>(frame.body));
    EXPECT_TRUE(body) << frame.id << ": " << body.error().message;
    return body ? std::move(body).value() : T{};
}

Groups GroupsOf(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups) {
    Groups out;
    for (const game::CardGroup& g : groups) out.emplace_back(g.cards().begin(), g.cards().end());
    return out;
}

Groups GroupsOf(std::initializer_list<const char*> groups) {
    Groups out;
    for (const char* g : groups) out.push_back(Cards(g));
    return out;
}

// The waiting room's way to the gin table, as the app installs it.
class GinTableOverController : public ILobbyGinTable {
public:
    int32_t GetPlayerCount() override { return Gin10Rummy::Instance().GetPlayerCount(); }
    std::vector<LobbySeat> Seats() override { return {}; }
    void SendNetMsg(eMsgId id, const google::protobuf::Message* body) override {
        Gin10Rummy::Instance().SendNetMsg(id, body);
    }
    void QuitGame(bool isQuit) override { Gin10Rummy::Instance().QuitGame(isQuit); }
};

struct GinWire : test::Gin10Table {
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        Gin10Table::SetUp();
        Gin10Rummy::SetHooks({});  // the real WebSocket connection
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = stages;
        GlobalData::Instance().SetData(config);
    }
    void TearDown() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        if (service) service->Stop();
        gamechat_view_v1::mWeb = nullptr;
        GinSettleHost::ResetForTests();
        PrivateTableHosts::ResetForTests();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
        Gin10Table::TearDown();
    }

    // Starts the loopback service with `json` and points the gin match at its game server.
    void Start(const std::string& json) {
        auto key = test::TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = test::LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        GinEntryUtil::mGinMatchInfo()->set_ip("127.0.0.1");
        GinEntryUtil::mGinMatchInfo()->set_port(service->GamePort());
    }
    // Entered and seated with the rival, the first deal in hand and the own turn begun.
    void EnterAndDeal() {
        Game().EnterGame();
        ASSERT_TRUE(StepUntil([] { return Game().mWarpPlayers().Count() == 2; })) << "the enter reply seats both";
        ASSERT_TRUE(StepUntil([] { return Hand().size() == 10u && Game().mIsMyTurn(); })) << "dealt, own turn";
    }

    // The requests the game server received with `id`, in order.
    std::vector<WsPeerFrame> Sent(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    bool Received(uint16_t id, std::size_t n) const { return Sent(id).size() >= n; }
    // The `quit` field of each quit request received, as the server reads it
    // (-1: not on the wire).
    std::vector<int> Quits() const {
        std::vector<int> out;
        for (const WsPeerFrame& f : Sent(LoopbackService::kGameQuit)) {
            const auto quit = Decoded<game::Quit>(f);
            out.push_back(quit.has_quit() ? quit.quit() : -1);
        }
        return out;
    }
};

constexpr uint16_t kChat = 16432;
constexpr uint16_t kTrusteeship = 16468;

TEST_F(GinWire, EveryRequestOfAGameReachesTheGameServerFieldByField) {
    test::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Start(kGame));
    // The fan's refresh as the table view runs it: analysis, groups, upload;
    // and the picked card's landing in the fan.
    Gin10ViewHandleModel fan;
    fan.Init(nullptr);
    Gin10CardGroupFunctionModel landing;
    ASSERT_NO_FATAL_FAILURE(EnterAndDeal());

    ASSERT_EQ(Sent(LoopbackService::kGameEnter).size(), 1u);
    const auto enter = Decoded<game::EnterGame>(Sent(LoopbackService::kGameEnter)[0]);
    EXPECT_EQ(enter.gameid(), 55001);
    EXPECT_EQ(enter.gameinfo(), "gin-info");
    EXPECT_EQ(enter.token(), test::kToken);
    EXPECT_EQ(enter.name(), "Bea");
    EXPECT_EQ(enter.avator(), "https://a.example/bea.png");
    EXPECT_EQ(enter.icon(), 4);
    EXPECT_EQ(enter.gold(), 5000);
    EXPECT_FALSE(enter.has_reconnect());
    EXPECT_TRUE(service->Refusals().empty());

    // The play stage's sort: the first order of the hand is told with the deal's round.
    Game().SetCards(test::GinCards("AC 2C 3C 7H 7S 7D 9D TD JD KS"));
    ASSERT_TRUE(StepUntil([&] { return Received(LoopbackService::kGameUpload, 1); }));
    const auto upload = Decoded<game::UploadCard>(Sent(LoopbackService::kGameUpload)[0]);
    EXPECT_TRUE(upload.has_round());
    EXPECT_EQ(upload.round(), 1);
    EXPECT_EQ(GroupsOf(upload.groups()), GroupsOf({"AC 2C 3C", "7H 7S 7D", "9D TD JD", "KS"}));

    // A closed-pile pick, its card landing in the fan, then moved beside its run.
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Game().GetTurnData()->pilecard()));
    ASSERT_TRUE(StepUntil([] { return Game().mPickData.has_value(); }));
    EXPECT_EQ(Hand().back(), Card("4C"));
    landing.PickCard(GinPokeData(Card("4C"), -1));
    Game().ChangeCard(10, 3);
    // A table-chat phrase from the chat panel the gin buttons wire.
    Gin10BtnsListener buttons;
    buttons.Init(nullptr);
    auto* chat = world.CreateObject("chat")->AddComponent<gamechat_view_v1>();
    Frame(gamechat_view_v1::ClickInterTime);  // the panel takes a phrase once its click interval has run
    chat->OnClickPhrase(3);
    // The double click that throws KS: the groups go without it, and the group it empties goes not at all.
    Game().DiscardCard(Card("KS"));
    ASSERT_TRUE(StepUntil([] {
        const game::Turn* turn = Game().GetTurnData();
        return Game().mIsMyTurn() && turn && turn->upcard() == Card("QH");
    })) << "the rival took KS and threw QH";

    // The open-pile pick of QH makes a gin, declared with QH thrown.
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mDiscardPile, Card("QH")));
    ASSERT_TRUE(StepUntil([] { return Game().mPickData && Game().mPickData->card() == Card("QH"); }));
    landing.PickCard(GinPokeData(Card("QH"), -1));
    ASSERT_TRUE(Game().mIsGen);
    Game().DeclareCard(Game().mGinOrKikeDiscardCard.mValue, Game().mCardGroups);
    ASSERT_TRUE(StepUntil([] { return Game().mCurGinJiesuanResultData != nullptr; })) << "the game over came";

    // The result view's new game asks the table again and, the player being
    // under trusteeship, turns it off; the waiting room's ready names the game and the player.
    InstallGin10SettleHost();
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_trusteeship(true);
    world.CreateObject("result")->AddComponent<GinJiesuanResult_view>()->OnClickNewGame();
    PrivateTableHosts::SetGinTable(std::make_shared<GinTableOverController>());
    auto* room = world.CreateObject("room")->AddComponent<roundDetail_view>();
    room->isMatc = true;
    room->MarryGin10Confirm();
    ASSERT_TRUE(StepUntil([&] { return Received(LoopbackService::kGinRoleReady, 2) && Received(kTrusteeship, 1); }));

    const std::vector<WsPeerFrame> picks = Sent(LoopbackService::kGamePick);
    ASSERT_EQ(picks.size(), 2u);
    struct PickCase {
        const char* what;
        int32_t pickType;
    };
    const PickCase pickCases[] = {{"closed pile", 0}, {"open pile", 1}};
    for (std::size_t i = 0; i < picks.size(); ++i) {
        SCOPED_TRACE(pickCases[i].what);
        const auto pick = Decoded<game::PickCard>(picks[i]);
        EXPECT_TRUE(pick.has_picktype());
        EXPECT_EQ(pick.picktype(), pickCases[i].pickType);
    }

    // Each later refresh that grew or reordered the hand was told too.
    const std::vector<WsPeerFrame> uploads = Sent(LoopbackService::kGameUpload);
    struct UploadCase {
        const char* what;
        Groups groups;
    };
    const UploadCase uploadCases[] = {
        {"the sorted deal", GroupsOf({"AC 2C 3C", "7H 7S 7D", "9D TD JD", "KS"})},
        {"4C landed at the end", GroupsOf({"AC 2C 3C", "7H 7S 7D", "9D TD JD", "KS 4C"})},
        {"4C moved beside its run", GroupsOf({"AC 2C 3C 4C", "7H 7S 7D", "9D TD JD", "KS"})},
        {"QH landed", GroupsOf({"AC 2C 3C 4C", "7H 7S 7D", "9D TD JD", "QH"})},
    };
    ASSERT_EQ(uploads.size(), std::size(uploadCases)) << "the discard's shrinking is not told";
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        SCOPED_TRACE(uploadCases[i].what);
        const auto u = Decoded<game::UploadCard>(uploads[i]);
        EXPECT_EQ(u.round(), 1);
        EXPECT_EQ(GroupsOf(u.groups()), uploadCases[i].groups);
    }

    ASSERT_EQ(Sent(LoopbackService::kGameDiscard).size(), 1u);
    const auto discard = Decoded<game::DiscardCard>(Sent(LoopbackService::kGameDiscard)[0]);
    EXPECT_EQ(discard.discard(), Card("KS"));
    EXPECT_EQ(GroupsOf(discard.groups()), GroupsOf({"AC 2C 3C 4C", "7H 7S 7D", "9D TD JD"}));

    ASSERT_EQ(Sent(LoopbackService::kGameDeclare).size(), 1u);
    const auto declare = Decoded<game::Declare>(Sent(LoopbackService::kGameDeclare)[0]);
    EXPECT_TRUE(declare.has_declare());
    EXPECT_EQ(declare.declare(), Card("QH"));
    EXPECT_EQ(GroupsOf(declare.groups()), GroupsOf({"AC 2C 3C 4C", "7H 7S 7D", "9D TD JD"}));

    ASSERT_EQ(Sent(kChat).size(), 1u);
    const auto phrase = Decoded<game::RoomChat>(Sent(kChat)[0]);
    EXPECT_EQ(phrase.id(), test::kOwnId);
    EXPECT_EQ(phrase.enummessage(), 3);
    EXPECT_FALSE(phrase.has_messagecontext());

    // The two bodies of the ready request: the result view's is empty.
    const std::vector<WsPeerFrame> readies = Sent(LoopbackService::kGinRoleReady);
    ASSERT_EQ(readies.size(), 2u);
    EXPECT_TRUE(readies[0].body.empty());
    const auto ready = Decoded<game::GinRummyRoleReady>(readies[1]);
    EXPECT_EQ(ready.game_id(), 55001);
    EXPECT_EQ(ready.role_id(), test::kOwnId);

    ASSERT_EQ(Sent(kTrusteeship).size(), 1u);
    // Off is the field's default, which the encoder leaves off the wire.
    EXPECT_FALSE(Decoded<game::C2SChangeTrusteeShip>(Sent(kTrusteeship)[0]).state());
    EXPECT_TRUE(Sent(kTrusteeship)[0].body.empty());

    EXPECT_TRUE(service->Refusals().empty());
    EXPECT_EQ(service->RoundsSettled(), 1);
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(test::kToken), std::string::npos) << line;
}

// Every way of leaving sends its quit before the connection closes: the
// table's exit with `quit` true; the result view's leave with it false, which
// the encoder leaves off the wire as the field's default (the server reads
// false); the private host's leaving an unset one before the true one.
TEST_F(GinWire, EachWayOfLeavingSendsItsQuitOnTheWire) {
    struct Case {
        const char* what;
        std::function<void(LoopbackService&)> leave;
        std::vector<int> quits;  // the `quit` field of each request (-1 unset)
    };
    const Case cases[] = {
        {"the table's exit", [](LoopbackService&) { Game().QuitGame(true); }, {1}},
        {"the result view's leave after the game", [](LoopbackService&) { Game().QuitGame(false); }, {-1}},
        {"the private host left",
         [](LoopbackService& s) { s.PushGame(16443, common::EmptyMessage()); },
         {-1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Start(kGame));
        ASSERT_NO_FATAL_FAILURE(EnterAndDeal());
        const uint64_t controller = Gin10Rummy::InstanceGeneration();
        c.leave(*service);
        ASSERT_TRUE(StepUntil([&] { return Received(LoopbackService::kGameQuit, c.quits.size()); }));
        EXPECT_EQ(Quits(), c.quits);
        EXPECT_NE(Gin10Rummy::InstanceGeneration(), controller) << "the table was left";
        EXPECT_FALSE(Gin10Rummy::mIsInGame);
        service->Stop();
        service.reset();
    }
}

// With net.gameScheme "wss" the gin table reaches the loopback game server
// through a TLS front whose certificate the configured CA signed: one for
// 127.0.0.1 seats the player; one for another host is refused, nothing
// reaches the server, and once the connect attempts run out the stay ends on
// the time-out box with nothing of the table left behind.
TEST_F(GinWire, OverWssTheCertificateMustNameTheTablesHost) {
    test::TestCa ca("cardroom test CA");
    test::TempTextFile caFile(ca.CertPem());
    struct Case {
        const char* what;
        const char* names;
        bool trusted;
    };
    for (const Case& c : {Case{"the certificate names 127.0.0.1", "IP:127.0.0.1", true},
                          Case{"the certificate names another host", "DNS:other.example", false}}) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Start(kGame));
        test::TlsRelay relay(ca.Issue(c.names), service->GamePort());
        ASSERT_TRUE(relay.Start());
        engine::Config::Set("net.gameScheme", "wss");
        engine::Config::Set("net.tlsCaFile", caFile.Path());
        GinEntryUtil::mGinMatchInfo()->set_port(relay.Port());
        test::OpenedViews().clear();

        EXPECT_EQ(Game().GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/game");
        Game().EnterGame();
        const uint64_t controller = Gin10Rummy::InstanceGeneration();
        if (c.trusted) {
            ASSERT_TRUE(StepUntil([] { return Game().mWarpPlayers().Count() == 2; })) << "the enter reply seats both";
            EXPECT_EQ(relay.Handshakes(), 1u);
            ASSERT_EQ(Sent(LoopbackService::kGameEnter).size(), 1u);
            EXPECT_EQ(Decoded<game::EnterGame>(Sent(LoopbackService::kGameEnter)[0]).token(), test::kToken);
            EXPECT_TRUE(Boxes().empty());
            Game().QuitGame(true);
        } else {
            // The connect waits run on the table's clock: 10 s an attempt.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (Boxes().empty() && std::chrono::steady_clock::now() < end) {
                engine::Engine::Instance().Step(0.25);
                std::this_thread::yield();
            }
            const std::vector<test::Box> boxes = Boxes();
            ASSERT_EQ(boxes.size(), 1u) << "the time-out path ran";
            EXPECT_EQ((std::vector<std::string>{boxes[0].title, boxes[0].text, boxes[0].button}),
                      (std::vector<std::string>{"NET_6", "NET_8", "TUT_MSG_BUTTON_2"}));
            EXPECT_FALSE(Gin10Rummy::mIsInGame);
            EXPECT_EQ(Opened(GinEntryUtil::kMainLobbyView), 1) << "back to the lobby";
            EXPECT_EQ(relay.Handshakes(), 0u);
            EXPECT_TRUE(log.Has("failed to verify the server's certificate for 127.0.0.1")) << "refused for its host";
            EXPECT_TRUE(service->GameServer().Frames().empty()) << "nothing sent";
            // Nothing of the table stays: its controller, handlers, registry entry and socket object.
            Frame();
            EXPECT_NE(Gin10Rummy::InstanceGeneration(), controller);
            EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_GAME_ENTER), 0u);
            EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_GAME_TURN), 0u);
            EXPECT_EQ(GlobalData::Instance().GetData(static_cast<int32_t>(eGlobalData::eGameData)), nullptr);
            EXPECT_EQ(world.FindByName("gin10rummy", true), nullptr);
        }
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(test::kToken), std::string::npos) << line;
        service->Stop();
        service.reset();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
    }
}

}  // namespace
}  // namespace poke
