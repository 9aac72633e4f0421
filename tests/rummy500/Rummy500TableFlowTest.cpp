// A Rummy 500 table as the lobby enters it: the entry, every system and the
// installed seams together, driven by server frames on an in-process
// connection and by presses on the table view from its template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500CardsGroup.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500Install.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/EventSystem.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {
namespace {

// Enters a table through Rummy500Entry and plays one draw and one discard against a scripted
// server. Frames go in through Push, and the client's requests are read back from wire->sent. The
// installer fills the hooks first, then the net system's connection hook is replaced so that the
// entry connects to the in-process wire. The role id here is used for the login, the seat, the
// turn and the draw alike, which is what makes the table treat them as the player's own.
constexpr const char* kMe = "me";

// Sets up what the lobby would leave behind before a table opens: a logged-in player, a match and
// a card pool.
class Rummy500TableFlow : public Rummy500ViewScene {
protected:
    // Null until the net system asks for its connection during EnterGame. Push and SentIds use it
    // unchecked, so a test asserts it first.
    std::shared_ptr<TableWire> wire;
    std::shared_ptr<TipsLog> netTips = std::make_shared<TipsLog>();

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        // The source has to be in place before the language changes, because the texts are loaded
        // from it then.
        Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        NetUi::SetTips(netTips);
        common::PlayerInfo own;
        own.set_roleid(kMe);
        own.set_gold(52000);
        own.mutable_headinfo()->set_name("Ann");
        own.mutable_headinfo()->set_icon(1);
        own.mutable_headinfo()->set_avator("");
        ASSERT_TRUE(LogInLobby(own, "secret-token"));
        role::LoginRsp login;
        *login.mutable_playeinfo() = own;
        RoleInfo::Instance().SetLoginRsp(login);
        role::MatchRsp match;
        match.set_ip("10.1.2.3");
        match.set_port(7301);
        // The begin message in the test carries this same game id.
        match.set_gameid(99201);
        match.set_gameinfo("");
        GinEntryUtil::mMatchInfo() = match;
        MainThreadActionHandle::Instance();
        // The table's cards from the shipped card template.
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        // The first function makes a card and gives null when the template cannot be read or
        // parsed. The second takes a card back: it leaves its parent, so it no longer counts among
        // the fan's children, and it is hidden.
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                auto text = ReadContent(RummyCardSingleGet::kTemplate);
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        InstallRummy500Table({});
        // Taken after the install and changed in one place only, so the other net hooks stay as
        // the installer set them. Installing after this would put the installer's connection back.
        Rummy500NetSystem::Hooks net = Rummy500NetSystem::GetHooks();
        net.connection = [this](IWebConfig* owner) {
            wire = std::make_shared<TableWire>(owner);
            return wire;
        };
        Rummy500NetSystem::SetHooks(std::move(net));
    }
    void TearDown() override {
        // The table is left while the hooks are still set, so the systems can use them as they
        // shut down. The three frames give deferred work time to finish before the hooks are
        // emptied.
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        Frame(3);
        // Every seam the installer filled goes back to unset for the next test.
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
    // Steps one frame after the message, so that work queued for the main thread is done before
    // the caller checks anything.
    void Push(eMsgId id, const google::protobuf::Message& body) {
        wire->Push(id, body);
        Frame();
    }
    // Counts time in frames of 1/30 s, so 3.5 s is about 105 frames.
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) Frame();
    }
    // Climbs from the pressed object to the nearest ancestor with a click handler, as a real click
    // would, but hands that handler the object pressed at first. If nothing on the way up takes
    // clicks, the test is marked failed.
    static void Press(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, rt->gameObject());
                Frame();
                return;
            }
        ADD_FAILURE() << rt->gameObject()->name() << " takes no clicks";
    }
    std::vector<eMsgId> SentIds() const {
        std::vector<eMsgId> out;
        for (const auto& s : wire->sent) out.push_back(s.ms);
        return out;
    }
    static game::GamePlayer SeatOf(const std::string& id, int32_t pos) {
        game::GamePlayer p;
        p.mutable_info()->set_roleid(id);
        p.mutable_info()->mutable_headinfo()->set_name(id);
        p.set_pos(pos);
        return p;
    }
    Rummy500Data* Table() const { return Rummy500DataUtil::mData(); }
    // The cards in the fan are the children of its container. Gives 0 while the table view is not
    // open, so a missing view shows up as a wrong count and not as a crash.
    size_t FanCards() const {
        rummy500_view* view = rummy500_view::mIns();
        return view && view->HandCards_tr ? view->HandCards_tr->gameObject()->children().size() : 0;
    }
};

// Each step depends on the state left by the one before: the seats open the view, the begin
// message deals, the turn allows the draw, and the server's answer to the draw allows the discard.
TEST_F(Rummy500TableFlow, TheEnteredTableDealsAndPlaysADrawAndADiscard) {
    Rummy500Entry entry;
    entry.EnterGame();
    ASSERT_NE(wire, nullptr) << "the net system connects when the entry makes it";
    // Opening the connection triggers the enter request, and the comparison of the whole list
    // shows that nothing else was sent.
    wire->Open();
    ASSERT_EQ(SentIds(), std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_ENTER});

    game::EnterGameRsp seats;
    *seats.add_players() = SeatOf(kMe, 0);
    // Seats r1, r2 and r3 at positions 1 to 3, beside the player at 0.
    for (int i = 1; i < 4; ++i) *seats.add_players() = SeatOf("r" + std::to_string(i), i);
    Push(eMsgId::CMD_S2C_GAME_ENTER, seats);
    rummy500_view* view = rummy500_view::mIns();
    ASSERT_NE(view, nullptr) << "the enter stage opens the table view";
    EXPECT_EQ(Table()->mView, view);
    EXPECT_TRUE(Table()->mIsInGame);

    // Thirteen cards without AS, so the ace drawn later is new to the hand and brings the fan to
    // fourteen.
    const std::vector<int32_t> hand = Cards("JC JD JH 2C 3C 4C 9D 9S KD QH 5S 6S 7H");
    game::Begin begin;
    begin.set_gameid(99201);
    for (int32_t c : hand) begin.add_cards(c);
    begin.set_joker(-1);
    begin.set_turn(20);
    begin.set_bankerid("r1");
    begin.set_firstcardid(Card("8C"));
    begin.set_jackpot(30);
    Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    // Long enough for the dealing animation to end and the hand to reach the fan.
    Run(3.5);
    EXPECT_EQ(FanCards(), hand.size()) << "the deal ends with the hand in the fan";

    game::TurnPersianRummy turn;
    turn.set_turn(1);
    turn.set_id(kMe);
    Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
    EXPECT_TRUE(Table()->IsCanBePack());
    Press(view->pilecard_tr);
    // Guards the back() call on the next line, which must not run on an empty list.
    ASSERT_FALSE(wire->sent.empty());
    ASSERT_EQ(wire->sent.back().ms, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK) << "a tap on the stock draws";
    const auto ask = wire->Last<game::PickCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK);
    EXPECT_EQ(ask.picktype(), 0);

    // The request alone does not complete the draw; the card comes with this answer, which repeats
    // pick type 0 and names the player.
    game::PickCardPersianRummyS2C drawn;
    drawn.set_picktype(0);
    drawn.add_pickcards(Card("AS"));
    drawn.set_role(kMe);
    drawn.set_pilenum(29);
    drawn.set_status(true);
    drawn.set_playercardnum(14);
    drawn.set_playertotalscore(0);
    Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, drawn);
    // Gives the drawn card time to fly into the fan before the children are counted.
    Run(1.0);
    EXPECT_TRUE(Table()->IsCanBeOperator());
    EXPECT_EQ(FanCards(), hand.size() + 1);

    // The drawn card selected, then the discard area: one discard goes out.
    engine::GameObject* ace = TableCardSingleGet::Instance().GetSingleCard(Card("AS"), nullptr);
    ASSERT_NE(ace, nullptr);
    CardsControlManager::Instance().AddCardToSelectedList(CardController::Get(ace));
    Frame();
    Press(engine::RectTransform::Of(view->discardHigh_img->gameObject()));
    ASSERT_EQ(wire->sent.back().ms, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD);
    // The card in the request shows that the selected card went out, not merely some card of the
    // hand.
    EXPECT_EQ(wire->Last<game::DisCardPersianRummyC2S>(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD).card(), Card("AS"));
}

}  // namespace
}  // namespace poke::test
