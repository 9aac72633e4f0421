// The Rummy 500 table against the loopback service's scripted table over a
// real WebSocket: a round played through the table view's presses, each
// request the game server received decoded as the protocol decodes it and
// read field by field, and the replies it sent back landing on the table.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500CardsGroup.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/Rummy500Entry.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500Install.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "client/rummy500/ry500jiesuan_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/time/Engine.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/TestRsa.h"
#include "tests/support/table/TableSession.h"

namespace poke::test {
namespace {

// Has to equal the token in the script below, where it is spelled out because a raw string cannot
// take in a constant.
constexpr const char* kToken = "tok-r500-wire";

// One round: the stock's joker runs with 5H 6H (the panel's first row, 4H),
// KD goes; the rival draws and throws 9C; the pile take of 9C lays the nines;
// QS ends the round. The robot is asked once, after the first discard.
constexpr const char* kTable = R"({"login": {"token": "tok-r500-wire"},
  "lobby": {"roleId": "r5-own", "gold": 52000},
  "rummy500": {"gameId": 99201, "point2Gold": 10, "turnTime": 20,
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}],
    "rounds": [{"deal": "5H 6H 9D 9S 2C 3C 4C KD QS 7S 8D TC AS", "upCard": "8C", "pileNum": 30, "stock": "X1",
                "rivalMoves": [{"pick": "stock", "discard": "9C"}],
                "ai": {"after": 1, "hand": "5C 6C 7C KH", "needUp": false, "id": 41},
                "endAfter": 2,
                "settles": [{"id": "r5-own", "gold": 120, "resultType": 0, "win": "5H 6H X1 9C 9D 9S", "winScore": 60,
                             "final": 60},
                            {"id": "20001", "gold": -120, "resultType": 1, "lost": "QH", "lostScore": 10, "final": -10}]}]}})";

// Decodes a recorded frame under its own message id. A frame that does not decode is reported as a
// failure and gives an empty message, so the caller can go on to its field checks.
template <class T>
T Decoded(const WsPeerFrame& frame) {
    auto body = MsgCodec::Decode<T>(static_cast<eMsgId>(frame.id), std::span<const uint8_t>(frame.body));
    EXPECT_TRUE(body) << frame.id << ": " << body.error().message;
    return body ? std::move(body).value() : T{};
}

// Copies a repeated protobuf field into a plain vector that can be compared with a list of cards.
template <class R>
std::vector<int32_t> Values(const R& repeated) {
    return {repeated.begin(), repeated.end()};
}

// Logs a player in, installs the table and fills the card pool; a test then calls Start with its
// script and plays through presses. The engine is stepped by hand while the server answers over
// real sockets, so a reply is waited for with StepUntil and not with a fixed number of frames.
class Rummy500Wire : public Rummy500ViewScene {
protected:
    std::unique_ptr<LoopbackService> service;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        common::PlayerInfo own;
        // The id matches the script's lobby and settlement rows. The name, icon, avatar and gold
        // set here are compared later with what the enter request carries.
        own.set_roleid("r5-own");
        own.set_gold(52000);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(3);
        own.mutable_headinfo()->set_avator("https://a.example/ann.png");
        ASSERT_TRUE(LogInLobby(own, kToken));
        role::LoginRsp login;
        *login.mutable_playeinfo() = own;
        RoleInfo::Instance().SetLoginRsp(login);
        // The results are dropped: the two calls are made so that both instances exist before the
        // table goes online.
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                auto text = ReadContent(RummyCardSingleGet::kTemplate);
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                // A template that cannot be read or parsed gives a null card, not a crash in the
                // maker.
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        // The installed table with its live connection: no connection hook.
        InstallRummy500Table({});
    }
    void TearDown() override {
        // The game over goes out while the table and its connection still stand, and the frames
        // let it take effect before the service stops and the hooks are emptied.
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        Frame(3);
        // The service is null when Start was not reached or failed early.
        if (service) service->Stop();
        // The hooks are static and would otherwise carry this test's table into the next one.
        Rummy500StageHooks::Set({});
        Rummy500BtnListenerSystem::SetHooks({});
        Rummy500ExtensionSystem::SetHooks({});
        Rummy500DiscardSystem::SetHandFan({});
        Rummy500FreshHooks::Set({});
        Rummy500CardsGroup::SetHooks({});
        Rummy500NetSystem::SetHooks({});
        CardsControlManager::SetTutorialHooks({});
        rummy500_view::SetRewardCheck(nullptr);
        Rummy500PlayerSystem::SetTutorialCheck(nullptr);
        Rummy500BoardViews::SetHooks({});
        Rummy500EntryBase::SetWifiMaker(nullptr);
        MainThreadActionHandle::ClearForTest();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        NetUi::ResetForTests();
        Rummy500ViewScene::TearDown();
    }

    // Generates a key, parses the script, starts the service and writes the match info that the
    // entry connects by. A failed ASSERT leaves only this helper, so the caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Start(const std::string& json) {
        auto key = TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(std::move(key).value(), std::move(script).value());
        ASSERT_TRUE(service->Start());
        role::MatchRsp match;
        match.set_ip("127.0.0.1");
        // The port is asked for after the service has started.
        match.set_port(service->GamePort());
        // The game id repeats the script's gameId, and the enter request is checked for it.
        match.set_gameid(99201);
        match.set_gameinfo("r500-info");
        GinEntryUtil::mMatchInfo() = match;
    }
    // Frames cross real sockets: the engine steps 1/30 s at a time until
    // `done`, bounded in real time.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the time limit, so one that already holds costs no frame
        // and is never reported as a timeout.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            // Gives the socket threads a chance to run between frames.
            std::this_thread::yield();
        }
        return true;
    }
    static void Run(double seconds) {
        // Steps about 30 frames for each second asked, so 0.5 s is some 15 frames, without regard
        // to real time.
        for (double t = 0; t < seconds; t += 1.0 / 30) Frame();
    }
    static void Press(engine::GameObject* ob) {
        ASSERT_NE(ob, nullptr);
        // Climbs from the pressed object to the nearest ancestor with a click handler, so pressing
        // a child works like pressing the part that holds it. The handler still receives the
        // object first pressed. If none is found up to the root, the test fails.
        for (engine::GameObject* at = ob; at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, ob);
                Frame();
                return;
            }
        ADD_FAILURE() << ob->name() << " takes no clicks";
    }
    // A null part goes on as a null object, so the other overload reports it.
    static void Press(engine::RectTransform* rt) { Press(rt ? rt->gameObject() : nullptr); }
    static engine::GameObject* MeldNode(int slot) {
        rummy500_view* view = rummy500_view::mIns();
        // Null when the view, its meld area or the slot is missing; Press then reports it.
        return view && view->melds_tr ? view->melds_tr->gameObject()->Find("meld" + std::to_string(slot)) : nullptr;
    }
    static void Select(const char* cards) {
        // Cards are tapped in the order written. A card missing from the hand ends the selection
        // there, but the calling test goes on.
        for (int32_t v : Cards(cards)) {
            CardController* card = CardsControlManager::Instance().GetCard(v);
            ASSERT_NE(card, nullptr) << v;
            // A tap, as a person selects: the hints and the meld slots' tips follow it.
            Press(card->gameObject());
        }
        Run(0.3);
    }
    static size_t Hand() {
        // Gives 0 while there is no card manager, so a wait can ask for the hand size from its
        // first frame.
        return CardsControlManager::HasInstance() ? CardsControlManager::Instance().CardsList().size() : 0;
    }
    static Rummy500Data* Table() { return Rummy500DataUtil::mData(); }

    // Copies the frames with this id in the order the server recorded them, so index 0 is the
    // first such request. The service must have been created.
    std::vector<WsPeerFrame> Sent(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->GameServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    // True from the n-th such request on; further ones do not turn it false again.
    bool Received(uint16_t id, std::size_t n) const { return Sent(id).size() >= n; }
};

using S = LoopbackService;

TEST_F(Rummy500Wire, ARoundsRequestsReachTheGameServerFieldByFieldAndItsRepliesLand) {
    ASSERT_NO_FATAL_FAILURE(Start(kTable));
    Rummy500Entry entry;
    entry.EnterGame();
    // The script deals 13 cards. Table() is tested first because there may be no table data yet
    // while the entry is still connecting.
    ASSERT_TRUE(StepUntil([] { return Table() && Table()->IsCanBePack() && Hand() == 13u; }))
        << "entered, dealt and the own turn begun";

    ASSERT_EQ(Sent(S::kGameEnter).size(), 1u);
    const auto enter = Decoded<game::EnterGame>(Sent(S::kGameEnter)[0]);
    EXPECT_EQ(enter.gameid(), 99201);
    EXPECT_EQ(enter.gameinfo(), "r500-info");
    EXPECT_EQ(enter.token(), kToken);
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "https://a.example/ann.png");
    EXPECT_EQ(enter.icon(), 3);
    EXPECT_EQ(enter.gold(), 52000);
    EXPECT_FALSE(enter.has_reconnect());
    // The dealt hand's order as the fan lays it out, once the deal ends.
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500MoveCard, 1); }));
    const auto order = Decoded<game::MoveCard>(Sent(S::kR500MoveCard)[0]);
    // The expected order is read from the fan and not from the script's deal, since the request
    // reports how the fan arranged the cards.
    std::vector<int32_t> fan;
    for (const auto& card : CardsControlManager::Instance().CardsList()) fan.push_back(card->cardValue());
    EXPECT_EQ(std::vector<int32_t>(order.card().begin(), order.card().end()), fan);

    // A stock draw: the joker comes into the fan.
    rummy500_view* view = rummy500_view::mIns();
    ASSERT_NE(view, nullptr);
    Press(view->pilecard_tr);
    // 13 cards plus the drawn joker make 14.
    ASSERT_TRUE(StepUntil([] { return Hand() == 14u; }));
    const auto draw = Decoded<game::PickCardPersianRummyC2S>(Sent(S::kR500Pick).at(0));
    // A stock draw names no card, so poker is 0; the take from the pile further down has type 1
    // and names its card.
    EXPECT_EQ(draw.picktype(), 0);
    EXPECT_EQ(draw.poker(), 0);
    // The script's pile of 30 less the card just drawn.
    EXPECT_EQ(view->remaincard_txt->text(), "29");

    // 5H 6H and the joker on the new-meld node: the panel's first row places it as 4H.
    Run(0.5);
    Select("5H 6H X1");
    Press(MeldNode(0));
    // The joker can stand below the five as 4H or above the six as 7H, so the client has to ask
    // before it sends the meld.
    ASSERT_TRUE(view->jokerChose_tr->gameObject()->activeInHierarchy()) << "two places: the panel asks";
    Press(view->jokerChose_tr->gameObject()->Find("jokerChoseBg/chose_0"));
    // Three cards leave the hand: 14 - 3 = 11.
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500Stick, 1) && Hand() == 11u; }));
    const auto meld = Decoded<game::StickCardPersianRummyC2S>(Sent(S::kR500Stick)[0]);
    EXPECT_EQ(meld.index(), 18) << "a new meld";
    // The joker keeps its own value in the low bits and carries the card it stands for from bit 9
    // upwards, so X1 placed as 4H is sent as one number.
    EXPECT_EQ(Values(meld.pickcards()), (std::vector<int32_t>{Card("5H"), Card("6H"), Card("X1") | (Card("4H") << 9)}));
    // The highest slot in use is 0, the first one.
    ASSERT_TRUE(StepUntil([] { return Table()->mTableGroupData->mMaxIds == 0; })) << "the reply lays slot 0";

    Run(0.5);
    Select("KD");
    // With one card selected, a press on the discard area throws it; the hand is then 10.
    Press(engine::RectTransform::Of(view->discardHigh_img->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500Discard, 1); }));
    EXPECT_EQ(Decoded<game::DisCardPersianRummyC2S>(Sent(S::kR500Discard)[0]).card(), Card("KD"));

    // The robot request after the discard is answered with its message id and a meld of its hand.
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500AiAnswer, 1); }));
    const auto ai = Decoded<game::AiC2SStickCards>(Sent(S::kR500AiAnswer)[0]);
    EXPECT_EQ(ai.onlymessageid(), 41);
    // KH fits no run with the clubs and is left out of the answer.
    EXPECT_EQ(Values(ai.handcards()), Cards("5C 6C 7C")) << "the run its hand holds";
    EXPECT_EQ(ai.index(), 18);

    // The rival's turn; then the pile window: its 9C takes the nines' meld.
    ASSERT_TRUE(StepUntil([] { return Table()->IsCanBePack(); }));
    Run(0.5);
    Press(view->disArea_tag_tr);
    ASSERT_TRUE(view->discardPile_tr->gameObject()->activeInHierarchy());
    // Picks the card inside the open pile window by its value.
    Press(DiscardPileSingleGet::Instance().GetSingleCard(Card("9C"), nullptr));
    // The discard of KD left 10 cards and the take adds one. The 9C lies on top of the pile, so no
    // other card comes with it.
    ASSERT_TRUE(StepUntil([] { return Hand() == 11u; }));
    // Index 1, because the stock draw was the first pick request.
    const auto take = Decoded<game::PickCardPersianRummyC2S>(Sent(S::kR500Pick).at(1));
    EXPECT_EQ(take.picktype(), 1);
    EXPECT_EQ(take.poker(), Card("9C"));
    Run(0.5);
    Select("9C 9D 9S");
    // Slot 0 already holds the hearts, so the nines go to the next one.
    Press(MeldNode(1));
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500Stick, 2) && Hand() == 8u; }));
    const auto nines = Decoded<game::StickCardPersianRummyC2S>(Sent(S::kR500Stick)[1]);
    // The index sent is again 18 for a new meld, although slot 1 was pressed.
    EXPECT_EQ(nines.index(), 18);
    EXPECT_EQ(Values(nines.pickcards()), Cards("9C 9D 9S"));

    // The last discard ends the round: the board opens with its two rows.
    Run(0.5);
    Select("QS");
    Press(engine::RectTransform::Of(view->discardHigh_img->gameObject()));
    // The script ends the round after 2 discards, and this is the second.
    ASSERT_TRUE(StepUntil([&] { return Received(S::kR500Discard, 2); }));
    EXPECT_EQ(Decoded<game::DisCardPersianRummyC2S>(Sent(S::kR500Discard)[1]).card(), Card("QS"));
    ASSERT_TRUE(StepUntil([] { return Table()->mSettleView != nullptr; })) << "the round board";
    // One row for each of the two settlement entries in the script.
    EXPECT_EQ(Table()->mSettleData.items_size(), 2);
    // The service turned down none of the requests sent during the round.
    EXPECT_TRUE(service->Refusals().empty());
}

}  // namespace
}  // namespace poke::test
