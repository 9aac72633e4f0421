// A whole four-seat Malay round against the loopback service's scripted
// table over a real WebSocket: played through the hand, the tipped slots and
// the joker page as a person plays it, each request the game server received
// decoded as the protocol decodes it and read field by field, then the next
// round on the same connection, a connection cut mid-frame with its re-entry
// and replay, and the leave.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/EventListener.h"
#include "tests/malay/MalayEntryFixture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/TestRsa.h"

namespace poke::test {
namespace {

constexpr int64_t kFourSeatGame = 0x5000 + 10;

// Own seat 2 of four. Round one: 5H 6H X1 through the joker page (the server
// takes the joker as the other card), QS behind the spades refused and then
// accepted, 8S in front of them, 9C 9D X2 a set; nothing is left to play, so
// the client folds. The rivals lay, extend with a boom, fold with a chat and
// an emoji, go into trusteeship and out; the own seat is put into
// trusteeship after the second accepted play. Round two deals after the board
// and its first own play's answer is cut mid-frame.
constexpr const char* kTable = R"({"login": {"token": "tok-secret"},
  "lobby": {"roleId": "me", "gold": 4200},
  "malay": {"point2Gold": 10, "turnTime": 20, "ownSeat": 2, "nextRoundMs": 300, "closeAtStick": 6,
    "rivals": [{"id": "r1", "name": "Ravi", "gold": 9000}, {"id": "r2", "name": "Asha", "gold": 8000},
               {"id": "r3", "name": "Dev", "gold": 7000}],
    "rounds": [{"deal": "5H 6H X1 QS 8S 9C 9D X2 KD QD TD 2S 5S 7C 3D 8D 6C 4S JH KH",
                "answers": [{"cards": "5H 6H X1=7H"}, {"accept": false}, {}, {}, {}],
                "rivalMoves": [{"stick": {"index": -1, "cards": "9S TS JS"}},
                               {"stick": {"index": 0, "cards": "4H", "front": true, "boom": 1}},
                               {"fold": true, "chat": "well played", "emoji": 3},
                               {"stick": {"index": -1, "cards": "2C 3C 4C"}},
                               {"stick": {"index": 0, "cards": "3H", "front": true}, "trustee": 1},
                               {"stick": {"index": 1, "cards": "KS"}},
                               {"trustee": 0},
                               {"out": true}],
                "ownTrusteeAfter": 2, "boom": 1,
                "settles": [{"id": "r1", "cards": "", "gold": 300, "score": 0, "winFlag": 1, "rank": 0},
                            {"id": "r2", "cards": "KC", "gold": -100, "score": 10, "winFlag": 3, "rank": 1, "point": 10},
                            {"id": "me", "cards": "KD QD", "gold": -100, "score": 20, "winFlag": 3, "rank": 2, "point": 20},
                            {"id": "r3", "cards": "AS AD", "gold": -100, "score": 30, "winFlag": 3, "rank": 3, "point": 30}]},
               {"deal": "7D 8D 9D 2S 5S 7C 3C KD QD TD 2H 5H 7S 3D 8C 6C 4S JH KH AS",
                "rivalMoves": [{"stick": {"index": -1, "cards": "TC JC QC"}}]}]}})";

template <class T>
T Decoded(const WsPeerFrame& frame) {
    auto body = MsgCodec::Decode<T>(static_cast<eMsgId>(frame.id), std::span<const uint8_t>(frame.body));
    EXPECT_TRUE(body) << frame.id << ": " << body.error().message;
    return body ? std::move(body).value() : T{};
}

template <class R>
std::string CardsOf(const R& repeated) {
    return MText(std::vector<int32_t>(repeated.begin(), repeated.end()));
}

class MalayLoopbackRound : public MalayEntryTable {
protected:
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        MalayEntryTable::SetUp();
        // The real game connection: the WebSocket to the loopback game server.
        MalayRyWeb::SetConnectionMaker(nullptr);
        auto key = TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = LoopbackScript::FromJson(kTable);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        role::MatchRsp match;
        match.set_ip("127.0.0.1");
        match.set_port(service->GamePort());
        match.set_gameid(kFourSeatGame);
        match.set_gameinfo("malay-info");
        GinEntryUtil::mMatchInfo() = match;
        // Counts the own turns the table took, live or replayed: frames of one
        // server batch may land over several engine frames.
        MalayRyNetSystem::Hooks hooks = MalayRyNetSystem::GetHooks();
        hooks.setTurnInfo = [this, inner = hooks.setTurnInfo](const game::Turn& turn) {
            if (turn.id() == "me") ++ownTurns;
            if (inner) inner(turn);
        };
        MalayRyNetSystem::SetHooks(std::move(hooks));
        // As the app installs it: the replay switches the sound setting off and back.
        ReBuildGameUtil::SetSoundSwitch({[this] { return soundOn; }, [this](bool on) { soundOn = on; }});
        UiSound::SetPlayer([this](int) {
            if (Table() && Table()->mIsReBuild && soundOn) ++replaySounds;
        });
    }
    int ownTurns = 0;
    // The sound setting as the app's switch holds it, and what was heard while a replay ran.
    bool soundOn = true;
    int replaySounds = 0;
    void TearDown() override {
        UiSound::SetPlayer(nullptr);
        ReBuildGameUtil::SetSoundSwitch({});
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        Frame(3);
        if (service) service->Stop();
        MalayEntryTable::TearDown();
    }

    // Frames cross real sockets: the engine steps 1/30 s at a time until
    // `done`, bounded in real time.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) Frame();
    }
    static void Press(engine::GameObject* ob) {
        ASSERT_NE(ob, nullptr);
        for (engine::GameObject* at = ob; at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, ob);
                Frame();
                return;
            }
        ADD_FAILURE() << ob->name() << " takes no clicks";
    }
    static engine::GameObject* Node(const std::string& path) {
        MalayRyData* table = Table();
        return table && table->mView ? table->mView->gameObject()->Find(path) : nullptr;
    }
    static void Select(const char* cards) {
        for (int32_t v : Cards(cards)) {
            MalayRyCardController* card = MalayRyHandCardsManager::Instance().GetCard(v);
            ASSERT_NE(card, nullptr) << MText(v);
            Press(card->gameObject());
        }
    }
    static void PressSlot(int slot) {
        Press(Node("contentNode/tableNode_tr/tableContent_tr/tabItem_" + std::to_string(slot) + "/frame"));
    }
    static size_t Hand() { return MalayRyHandCardsManager::Instance().CardsList().size(); }
    static bool OwnTurn() { return Table() && Table()->mTurn.mIsMyTurn; }
    static std::string Slot(int slot) {
        const MalayRyData* table = Table();
        if (!table) return "-";
        auto it = table->mTable.mServerDatas.find(slot);
        return it == table->mTable.mServerDatas.end() ? "-" : MText(it->second->Cards());
    }

    std::vector<WsPeerFrame> Sent(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    bool Received(uint16_t id, std::size_t n) const { return Sent(id).size() >= n; }
    game::C2SStickCard Stick(std::size_t i) const {
        auto sticks = Sent(static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_STICK));
        EXPECT_GT(sticks.size(), i);
        return sticks.size() > i ? Decoded<game::C2SStickCard>(sticks[i]) : game::C2SStickCard{};
    }
    // The `turns`-th own turn has come, with no play of its own awaiting its answer.
    bool Answered(int turns) const {
        return ownTurns >= turns && OwnTurn() &&
               Table()->mTable.mClientDatas.size() == Table()->mTable.mServerDatas.size();
    }
};

constexpr auto kStickId = static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_STICK);
constexpr auto kFoldId = static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_FOLD);

TEST_F(MalayLoopbackRound, AFourSeatRoundsRequestsReachTheServerFieldByFieldToTheNextRoundTheReplayAndTheLeave) {
    EnterFromLobby(true);
    ASSERT_TRUE(StepUntil([] { return OwnTurn() && Hand() == 20u; })) << "entered, dealt and the own turn begun";
    Run(3.0);  // the deal's flight

    ASSERT_EQ(Sent(LoopbackService::kGameEnter).size(), 1u);
    const auto enter = Decoded<game::EnterGame>(Sent(LoopbackService::kGameEnter)[0]);
    EXPECT_EQ(enter.token(), "tok-secret");
    EXPECT_EQ(enter.gameid(), kFourSeatGame);
    EXPECT_EQ(enter.gameinfo(), "malay-info");
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "pic-7");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4200);
    EXPECT_FALSE(enter.has_reconnect());
    // Own seat 2 of four: the rivals at 3, 0 and 1 sit right, top and left.
    EXPECT_EQ(Table()->mPlayer.GetPlayerByID("r1")->mPos, 1);
    EXPECT_EQ(Table()->mPlayer.GetPlayerByID("r2")->mPos, 2);
    EXPECT_EQ(Table()->mPlayer.GetPlayerByID("r3")->mPos, 3);

    // A new group with a printed joker: the page offers both ends, the first is played.
    Select("5H 6H X1");
    PressSlot(0);
    ASSERT_NE(Node("selPage_tr/selCont_tr/selItem_0"), nullptr);
    Press(Node("selPage_tr/selCont_tr/selItem_0"));
    ASSERT_TRUE(StepUntil([&] { return Answered(2); })) << "the rivals' lap and the own turn again";
    {
        const auto s = Stick(0);
        EXPECT_EQ(s.index(), 0);
        EXPECT_EQ(CardsOf(s.pickcards()), "X1=4H 5H 6H") << "the joker carries the card it stands for";
        EXPECT_EQ(s.role(), "me");
        EXPECT_FALSE(s.leftorright());
    }
    EXPECT_EQ(Slot(0), "4H 5H 6H X1=7H") << "taken as the other card, then a rival's 4H in front";
    EXPECT_EQ(Slot(1), "9S TS JS");
    EXPECT_EQ(Hand(), 17u);
    Run(2.0);

    // QS behind the spades: refused and rolled back, then accepted.
    for (std::size_t n : {2u, 3u}) {
        Select("QS");
        PressSlot(1);
        ASSERT_TRUE(StepUntil([&] { return Received(kStickId, n); }));
        if (n == 2u) {
            ASSERT_TRUE(StepUntil([] { return Hand() == 17u && Table()->mTable.mClientDatas.size() == 2u; }))
                << "the refusal gives the card back";
        }
        Run(2.0);
    }
    ASSERT_TRUE(StepUntil([&] { return Answered(3) && Received(kStickId, 3); }));
    for (std::size_t i : {1u, 2u}) {
        const auto s = Stick(i);
        EXPECT_EQ(s.index(), 1);
        EXPECT_EQ(CardsOf(s.pickcards()), "QS");
        EXPECT_FALSE(s.leftorright()) << "behind the group";
    }
    EXPECT_EQ(Slot(1), "9S TS JS QS");
    EXPECT_EQ(Slot(2), "2C 3C 4C");
    // The second accepted play put the own seat into trusteeship; its banner's cancel asks it off.
    ASSERT_TRUE(StepUntil([] { return Table()->mIsAuto; }));
    Press(Table()->mView->trusteCancel_tr->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Received(LoopbackService::kGameTrusteeship, 1) && !Table()->mIsAuto; }));
    {
        const auto change = Decoded<game::C2SChangeTrusteeShip>(Sent(LoopbackService::kGameTrusteeship)[0]);
        EXPECT_FALSE(change.state()) << "trusteeship off";
    }
    Run(2.0);

    // 8S in front of the spades.
    Select("8S");
    PressSlot(1);
    ASSERT_TRUE(StepUntil([&] { return Answered(4); }));
    {
        const auto s = Stick(3);
        EXPECT_EQ(s.index(), 1);
        EXPECT_EQ(CardsOf(s.pickcards()), "8S");
        EXPECT_TRUE(s.leftorright()) << "in front of the group";
    }
    Run(2.0);

    // A set with the second joker in the next free slot; nothing is left to
    // play, so the next own turn folds by itself and the round is settled.
    Select("9C 9D X2");
    PressSlot(3);
    if (Node("selPage_tr/selCont_tr/selItem_0") && Node("selPage_tr/selCont_tr/selItem_0")->activeInHierarchy())
        Press(Node("selPage_tr/selCont_tr/selItem_0"));
    ASSERT_TRUE(StepUntil([&] { return Received(kStickId, 5); }));
    {
        const auto s = Stick(4);
        EXPECT_EQ(s.index(), 3);
        EXPECT_EQ(s.pickcards_size(), 3) << "a new group sends all its cards";
        EXPECT_GT(s.pickcards(2), 511) << "the joker carries the card it stands for: " << CardsOf(s.pickcards());
    }
    ASSERT_TRUE(StepUntil([&] { return Received(kFoldId, 1); })) << "no play left: the client folds";
    EXPECT_TRUE(Sent(kFoldId)[0].body.empty()) << "the fold request is empty";
    ASSERT_TRUE(StepUntil([] { return Table()->mUiData.mSettlementData != nullptr; })) << "the settlement";

    // The next round on the same connection: a new table, no second enter.
    const MalayRyData* first = Table();
    ASSERT_TRUE(StepUntil([&] { return Table() != first && OwnTurn() && Hand() == 20u; }));
    EXPECT_EQ(Sent(LoopbackService::kGameEnter).size(), 1u);
    Run(3.0);

    // Its first own play's answer is cut mid-frame: the client enters again
    // and the replay brings the table back, the play on it.
    Select("7D 8D 9D");
    PressSlot(0);
    ASSERT_TRUE(StepUntil([&] { return Received(kStickId, 6); }));
    ASSERT_TRUE(StepUntil([&] { return Sent(LoopbackService::kGameEnter).size() == 2u; }, std::chrono::seconds(15)))
        << "the re-entry";
    ASSERT_TRUE(StepUntil([] { return Table() && OwnTurn() && Slot(0) == "7D 8D 9D" && Slot(1) == "TC JC QC"; }))
        << "replayed: the own group, the rival's and the own turn";
    EXPECT_EQ(Sent(kFoldId).size(), 1u) << "the replay sends no fold";
    EXPECT_FALSE(Table()->mIsReBuild);
    EXPECT_EQ(replaySounds, 0) << "the replay is heard with the sound off";
    EXPECT_TRUE(soundOn) << "and the sound is back after it";
    for (int32_t v : Cards("7D 8D 9D TC JC QC"))
        EXPECT_FALSE(Table()->mTable.mIsCardMoving(v)) << MText(v) << ": the replay lays its groups at once, no flight";

    // Chat and emoji from the chat view's sender, then the leave.
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    game::RoomChat chat;
    chat.set_id("me");
    chat.set_enummessage(2);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    game::DynamicChat emoji;
    emoji.set_id("me");
    emoji.set_item(4);
    emoji.set_isanimation(true);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, emoji);
    ASSERT_TRUE(StepUntil([&] {
        return Received(LoopbackService::kGameChat, 1) && Received(static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT), 1);
    }));
    {
        const auto said = Decoded<game::RoomChat>(Sent(LoopbackService::kGameChat)[0]);
        EXPECT_EQ(said.id(), "me");
        EXPECT_EQ(said.enummessage(), 2);
        EXPECT_FALSE(said.has_messagecontext());
        const auto shown = Decoded<game::DynamicChat>(Sent(static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT))[0]);
        EXPECT_EQ(shown.id(), "me");
        EXPECT_EQ(shown.item(), 4);
        EXPECT_TRUE(shown.isanimation());
    }
    Stage(5);
    ASSERT_TRUE(StepUntil([&] { return Received(LoopbackService::kGameQuit, 1); }));
    const auto quit = Decoded<game::Quit>(Sent(LoopbackService::kGameQuit)[0]);
    EXPECT_FALSE(quit.has_quit()) << "an empty quit";
    EXPECT_TRUE(service->Refusals().empty());
    // The process tests' record names the Malay requests in card notation.
    EXPECT_EQ(LoopbackService::Describe(Sent(kStickId)[0]), "24629 index=0 leftOrRight=0 role=me pickCards=X1>4H 5H 6H");
    EXPECT_EQ(LoopbackService::Describe(Sent(kStickId)[3]), "24629 index=1 leftOrRight=1 role=me pickCards=8S");
    EXPECT_EQ(LoopbackService::Describe(Sent(kFoldId)[0]), "24632 fold");
    EXPECT_EQ(LoopbackService::Describe(Sent(static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT))[0]),
              "16438 id=me item=4 isAnimation=1");
}

// A mistyped Malay script fails instead of playing something else.
TEST(MalayLoopbackScript, AScriptTheTableCannotPlayIsRefusedWithItsReason) {
    const std::string rivals = R"("rivals": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}])";
    const std::string deal = R"("deal": "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 5D 6D 7D X1")";
    struct Case {
        const char* name;
        std::string malay;
        const char* says;
    } cases[] = {
        {"unknown member", "{" + rivals + R"(, "rounds": [{)" + deal + R"(}], "seats": 4})", "unknown malay member"},
        {"one rival", R"({"rivals": [{"id": "a"}], "rounds": [{)" + deal + "}]}", "two or three rivals"},
        {"a short deal", "{" + rivals + R"(, "rounds": [{"deal": "2C 3C"}]})", "not 20 cards"},
        {"an unknown card", "{" + rivals + R"(, "rounds": [{)" + deal + R"(, "answers": [{"cards": "X1=ZZ"}]}]})",
         "does not know"},
        {"a move of two kinds", "{" + rivals + R"(, "rounds": [{)" + deal + R"(, "rivalMoves": [{"fold": true, "out": true}]}]})",
         "one of them"},
        {"no rounds", "{" + rivals + "}", "no rounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = LoopbackScript::FromJson(R"({"malay": )" + c.malay + "}");
        ASSERT_FALSE(script);
        EXPECT_NE(script.error().message.find(c.says), std::string::npos) << script.error().message;
    }
    auto played = LoopbackScript::FromJson(R"({"malay": {)" + rivals + R"(, "rounds": [{)" + deal + "}]}}");
    ASSERT_TRUE(played) << played.error().message;
    EXPECT_TRUE(played->malay.given);
    EXPECT_FALSE(played->rummy500.given) << "the other tables are untouched";
}

}  // namespace
}  // namespace poke::test
