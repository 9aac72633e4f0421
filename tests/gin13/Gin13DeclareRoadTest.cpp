// The groups and the declare as the table sends them, played through the real
// table view from server frames: a hand that melds after a few picks, its
// discards from the fan, the banner's declare, the settlement board, and the
// declare a rival's show asks of the own seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/SettleBoardBase.h"
#include "client/gin13/jiesuan_view.h"
#include "client/table/SceneUIInfoMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/gin13/Gin13RoundScene.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// Dealt sorted, the hand's runs lie together; the picks 3D and 3S land
// behind 3H, so after throwing KC and QD the thirteen cards meld in hand
// order, and any third pick is the one card left over.
const std::vector<int32_t> kMeldingDeal = Cards("2C 3C 4C KC 6D 7D 8D 9D QD JS QS KS 3H");

std::string GroupsText(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups) {
    std::string out;
    for (const game::CardGroup& g : groups) {
        if (!out.empty()) out += '|';
        std::string cards;
        for (int32_t c : g.cards()) cards += (cards.empty() ? "" : " ") + test::Text(GinPokeData(c, -1));
        out += cards;
    }
    return out;
}

class Gin13DeclareRoad : public test::Gin13RoundScene {
protected:
    engine::EventSystem* events = nullptr;

    void SetUp() override {
        Gin13RoundScene::SetUp();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A tap where `rt` shows on screen, through the event system, as a player's.
    void Tap(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        ASSERT_TRUE(rt->gameObject()->activeInHierarchy()) << rt->gameObject()->name() << " is hidden";
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* canvas = at->GetComponent<engine::Canvas>()) canvas->UpdateRootTransform();
        auto p = SceneUIInfoMgr::Instance().mUiCamera()->WorldToScreenPoint(rt->TransformPoint({0.f, 0.f, 0.f}));
        ASSERT_TRUE(p.ok());
        events->InjectClick(glm::vec2(*p));
        Frame();
    }
    static bool Shown(const engine::RectTransform* rt) { return rt && rt->gameObject()->activeInHierarchy(); }

    void StartRound() {
        Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>());
        Wait(1.1);
        Announce();
        Deal(kMeldingDeal);
    }
    // The own turn: the closed pile's card picked by a click on the pile and
    // flown into the fan.
    void OwnPick(int32_t card, int32_t pileNum) {
        Turn("me", Card("9C"), card, pileNum);
        game_view::mIns()->GetFunctionModel<GinTableModel>()->ClosedPileClick();
        game::PickCardRsp picked;
        picked.set_card(card);
        picked.set_oddcard(pileNum - 1);
        wire->Push(eMsgId::CMD_S2C_GAME_PICK, picked);
        Frame();
        Wait(0.4);
    }
    // `card` thrown from the fan as the release off the fan throws it, and the server's reply.
    void FanDiscard(int32_t card) {
        GinPokeMono* ob = nullptr;
        for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
            if (c->mData.mValue == card) ob = c;
        ASSERT_NE(ob, nullptr) << test::Text(GinPokeData(card, -1)) << " is in the fan";
        CardOperatorManager::Instance().GetCardOperator(ob)->DiscardCard();
        game::DiscardCardRsp thrown;
        thrown.set_card(card);
        wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, thrown);
        Frame();
        Wait(0.3);
    }
    // Two turns that leave the thirteen melding cards, then the third pick.
    void PlayToDeclarableHand() {
        StartRound();
        OwnPick(Card("3D"), 60);
        FanDiscard(Card("KC"));
        OwnPick(Card("3S"), 58);
        FanDiscard(Card("QD"));
        OwnPick(Card("8S"), 56);
    }
    // What a server answers an own show with: the show, the declare phase,
    // the rivals' declares, the reply, the settlement.
    void ServerSettlesOwnShow(int32_t card) {
        game::RivalDeclareShowTime shown;
        shown.set_id("me");
        shown.set_declarecard(card);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, shown);
        Frame();
        wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
        Frame();
        game::DeclareRsp reply;
        reply.set_succeed(true);
        reply.set_winner("me");
        for (auto [id, misc] : {std::pair<const char*, int>{"r1", 30}, {"r2", 80}}) {
            game::RivalDeclare theirs;
            theirs.set_id(id);
            theirs.set_misc(misc);
            wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, theirs);
            game::PlayerDeclare* d = reply.add_declares();
            d->set_id(id);
            d->set_misc(misc);
        }
        wire->Push(eMsgId::CMD_S2C_GAME_DECLARE, reply);
        Frame();
    }
    static game::PlayerSettle Settle(const std::string& id, int32_t gold, int32_t misc, const std::string& groups) {
        game::PlayerSettle s;
        s.set_id(id);
        s.set_gold(gold);
        s.set_winstate(gold > 0 ? 0 : 1);  // 0 is the win
        s.set_misc(misc);
        s.set_actionstate(static_cast<int32_t>(ePlayerActionState::eDeclared));
        std::string rest = groups;
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            game::CardGroup* g = s.add_groups();
            for (int32_t c : Cards(rest.substr(0, bar))) g->add_cards(c);
            rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
        }
        return s;
    }
};

TEST_F(Gin13DeclareRoad, EachFanDiscardCarriesTheHandsGroupsWithoutTheThrownCard) {
    StartRound();
    OwnPick(Card("3D"), 60);
    FanDiscard(Card("KC"));
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 1u);
    const game::DiscardCard first = wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD);
    EXPECT_EQ(first.discard(), Card("KC"));
    EXPECT_EQ(GroupsText(first.groups()), "2C 3C 4C|6D 7D 8D 9D|QD|JS QS KS|3H 3D")
        << "the hand in its order, split into its melds, without the thrown king";

    OwnPick(Card("3S"), 58);
    FanDiscard(Card("QD"));
    const game::DiscardCard second = wire->Last<game::DiscardCard>(eMsgId::CMD_C2S_GAME_DISCARD);
    EXPECT_EQ(GroupsText(second.groups()), "2C 3C 4C|6D 7D 8D 9D|JS QS KS|3H 3D 3S")
        << "a card that stood alone takes its group with it";
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_UPLOAD_CARD), 1u) << "only the dealt hand's first analysis uploads";
}

TEST_F(Gin13DeclareRoad, TheBannerOfAMeldedHandDeclaresTheLeftoverCardAndTheBoardShowsTheRound) {
    PlayToDeclarableHand();
    game_view* view = game_view::mIns();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(view->GinLock_tr)) << "the pick made a hand that can declare";
    EXPECT_EQ(view->mGinLockImg->sprite(), view->mGenSprite) << "nothing left over but the card to throw";
    EXPECT_EQ(Game().mGroups->mDeclareDiscardCard, Card("8S"));

    Tap(view->GinLock_tr);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DECLARE), 1u);
    const game::Declare declare = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
    EXPECT_EQ(declare.declare(), Card("8S"));
    EXPECT_EQ(GroupsText(declare.groups()), "2C 3C 4C|6D 7D 8D 9D|JS QS KS|3H 3D 3S");
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DISCARD), 2u) << "the declare throws the card itself";

    ServerSettlesOwnShow(Card("8S"));
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Hand().size(), 13u) << "the shown card left the hand";
    EXPECT_FALSE(Shown(view->GinLock_tr));
    EXPECT_FALSE(Shown(view->selfDeclare_tr)) << "the one who showed declares nothing more";
    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("me");
    game::PlayerSettle own = Settle("me", 1100, 0, GroupsText(declare.groups()));
    *over.add_settles() = Settle("r2", -800, 80, "KH QH|2S 9H");
    *over.add_settles() = own;
    *over.add_settles() = Settle("r1", -300, 30, "AH 2H 3H|TC");
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    EXPECT_EQ(Stage(), 6);
    Wait(6.7);
    jiesuan_view* board = jiesuan_view::mIns();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->RowsReady());
    ASSERT_EQ(board->mPlayers().size(), 3u);
    EXPECT_EQ(board->mPlayers()[0].mData.id(), "me") << "the own win first";
    EXPECT_EQ(GroupsText(board->mPlayers()[0].mData.groups()), "2C 3C 4C|6D 7D 8D 9D|JS QS KS|3H 3D 3S");
    for (const auto& row : board->mPlayers()) EXPECT_NE(row.mPlayerItem.Get(), nullptr);
}

TEST_F(Gin13DeclareRoad, ARivalsShowAsksTheOwnGroupsThroughTheDeclarePanel) {
    StartRound();
    OwnPick(Card("3D"), 60);
    FanDiscard(Card("KC"));
    game::RivalDeclareShowTime shown;
    shown.set_id("r1");
    shown.set_declarecard(Card("9H"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, shown);
    Frame();
    const std::vector<int32_t> before = Hand();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
    Frame();
    ASSERT_EQ(Stage(), 5);
    game_view* view = game_view::mIns();
    ASSERT_TRUE(Shown(view->selfDeclare_tr)) << "the own seat is declaring";
    EXPECT_FALSE(Shown(view->GinLock_tr));

    Tap(view->selfDeclare_tr);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DECLARE), 1u);
    const game::Declare declare = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
    EXPECT_EQ(declare.declare(), -1) << "no card is thrown with a submitted hand";
    EXPECT_EQ(GroupsText(declare.groups()), "2C 3C 4C|6D 7D 8D 9D|QD|JS QS KS|3H 3D") << "every card of the hand";
    EXPECT_EQ(Hand(), before);
}

}  // namespace
}  // namespace poke
