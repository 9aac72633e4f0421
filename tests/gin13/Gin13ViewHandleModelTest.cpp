/*
 * Drives an open points table through its message bus and checks what the view does in return:
 * evaluating and uploading the hand's groups, tinting cards, answering pile clicks, opening the
 * declare panel and showing the gin or knock banner. Tests feed cards with Hand and the turn with
 * TurnOf, then read bus logs, the recorded wire, toasts and widgets. The controller and the card
 * operator manager are singletons, so state that one step sets on them carries into the next until
 * it is put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13ViewHandleModel.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/RoundInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ModelsScene.h"

namespace poke {
namespace {

using test::BusLog;
using test::Card;
using test::Gin13ModelsScene;

class Gin13ViewHandleTest : public Gin13ModelsScene {
protected:
    void SetUp() override {
        Gin13ModelsScene::SetUp();
        game::Begin begin;
        // The upload test expects this same round number back in the frame it reads from the wire.
        begin.set_round(3);
        Gin13Rummy::Instance().mBeginInfo = begin;
    }
    // The fan over the controller's hand, as the deal leaves it.
    static void Fan(game_view* view) {
        // Needed before a test taps cards or counts hand objects: CardsList and mCardsOb are read
        // only after this call.
        view->InitCardOperatorAndGroupOperator(&Gin13Rummy::Instance(), CardOperatorManager::Instance().IntervalDistance());
    }
};

// Thirteen cards in five groups by position: 0-2 clubs run, 3 the lone king, 4-6 hearts run, 7-9
// spades run, 10-12 jacks. The king is the one card that fits no meld.
constexpr const char* kHand = "AC 2C 3C KD 4H 5H 6H 7S 8S 9S JC JD JH";

TEST_F(Gin13ViewHandleTest, UploadsAfterTheFirstEvaluationAndEveryReorderButNeverForAPickOrADiscard) {
    game_view* view = OpenPoints();
    ASSERT_NE(Model<Gin13ViewHandleModel>(view), nullptr);
    // Created after the table opens, so the counts below start with the first Hand call.
    BusLog calced({eMsg::eCalcedGin13Groups});

    Hand(kHand);
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 1);
    ASSERT_EQ(Uploads(), 1u) << "the round's first evaluation uploads";
    const auto upload = wire->Last<game::UploadCard>(eMsgId::CMD_C2S_GAME_UPLOAD_CARD);
    EXPECT_EQ(upload.round(), 3);
    EXPECT_EQ(upload.groups_size(), static_cast<int>(Gin13Rummy::Instance().mServerGroups.size()));
    EXPECT_GT(upload.groups_size(), 0);

    Hand(kHand);
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 1) << "the same order again does nothing at all";
    EXPECT_EQ(Uploads(), 1u);

    // The same thirteen cards with the first two swapped, so only the order differs from the hand
    // before.
    Hand("2C AC 3C KD 4H 5H 6H 7S 8S 9S JC JD JH");
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 2);
    EXPECT_EQ(Uploads(), 2u) << "a new order at the same count uploads once";

    // The count goes from 13 to 14 with the queen, then back to 13 when the king leaves. Both
    // steps are evaluated (counts 3 and 4) while the upload count stays at 2.
    Hand("2C AC 3C KD 4H 5H 6H 7S 8S 9S JC JD JH QS");
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 3) << "a pick is evaluated";
    Hand("2C AC 3C 4H 5H 6H 7S 8S 9S JC JD JH QS");
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 4) << "so is a discard";
    EXPECT_EQ(Uploads(), 2u) << "a change of count never uploads";

    // The next hand swaps the first two cards at an unchanged count of 13, the kind of change that
    // uploaded above. The flag is therefore what holds the upload back, and it is cleared at once
    // because the controller is shared.
    Gin13Rummy::Instance().mIsRebuild = true;
    Hand("AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH QS");
    Gin13Rummy::Instance().mIsRebuild = false;
    EXPECT_EQ(calced.Count(eMsg::eCalcedGin13Groups), 5) << "a replay evaluates as usual";
    EXPECT_EQ(Uploads(), 2u) << "but never uploads";
}

TEST_F(Gin13ViewHandleTest, ValidGroupsTakeTheThreeColoursInTurnAndAnInvalidOneUsesNone) {
    OpenPoints();
    std::vector<GinPokeMono*> cards;
    // Card objects are fetched before the hand is set, so the tints read later come from the
    // evaluation that Hand starts.
    for (const GinPokeData& c : test::GinCards(kHand)) cards.push_back(GinPokeMono::GetSingleCard(c, nullptr));
    ASSERT_EQ(cards.size(), 13u);
    // Card 3 is the lone king. White is expected for it below, so an invalid group has to reset an
    // old tint and not just skip the card.
    cards[3]->SetGroupColor({0.2f, 0.2f, 0.2f, 1.f});  // a tint left from before
    Hand(kHand);

    const GinPokeGroups& groups = *Gin13Rummy::Instance().mGroups;
    // Five groups, four of them valid. The colour index advances on valid groups only: clubs 0,
    // hearts 1, spades 2, then the jacks wrap round to 0. Counting the king's group would give the
    // hearts colour 2.
    ASSERT_EQ(groups.GetGroups().size(), 5u);
    // Only r, g and b are taken from the table; the expected tint is fully opaque.
    auto colour = [](size_t i) {
        const GinPokeColor c = GinPokeGroups::mGroupColors[i];
        return engine::Color{c.r, c.g, c.b, 1.f};
    };
    // Clubs run, the lone king, hearts run, spades run, the jacks: colours 0, none, 1, 2 and 0 again.
    const engine::Color none{1.f, 1.f, 1.f, 1.f};
    const engine::Color expected[13] = {colour(0), colour(0), colour(0), none,      colour(1), colour(1), colour(1),
                                        colour(2), colour(2), colour(2), colour(0), colour(0), colour(0)};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->mSavedGroupCol(), expected[i]) << "card " << i;
        ASSERT_NE(cards[i]->mCircleColor(), nullptr);
        // The circle marker follows the same rule as the tint: visible on melded cards, fully
        // transparent on the king.
        EXPECT_EQ(cards[i]->mCircleColor()->color().a > 0.f, i != 3) << "marker of card " << i;
    }
}

TEST_F(Gin13ViewHandleTest, PileClicksPlayThePickSoundDiscardTheSelectedCardOrExplainWhyNot) {
    game_view* view = OpenPoints();
    BusLog thrown({eMsg::eThrowCardClick});
    // One click on a pile and its outcome. "dropped" fills the controller's drop data, "selected"
    // is how many cards are tapped first, "pile" is 0 for closed and 1 for open, and a null "tip"
    // means no toast may appear.
    struct Case {
        const char* name;
        bool ownTurn, dropped;
        const char* hand;
        int selected, pile;
        const char* tip;
        bool sound, discards;
    };
    // The hand size tells the two phases of a turn apart: 13 cards may still pick, 14 have already
    // picked.
    const char* k13 = kHand;
    const char* k14 = "AC 2C 3C KD 4H 5H 6H 7S 8S 9S JC JD JH QS";
    // The rows show which rule wins. Having dropped comes first: the second row has 14 cards, one
    // selected and the open pile, which would discard in the fifth row, yet it only gets the
    // dropped tip. A discard needs exactly one selected card; none and two give the same tip.
    const Case cases[] = {
        {"dropped, own turn, closed pile", true, true, k13, 0, 0, "TIPS_PJ_005", false, false},
        {"dropped, open pile", true, true, k14, 1, 1, "TIPS_PJ_005", false, false},
        {"may pick, closed pile", true, false, k13, 0, 0, nullptr, true, false},
        {"may pick, open pile", true, false, k13, 0, 1, nullptr, false, false},
        {"picked, open pile, one selected", true, false, k14, 1, 1, nullptr, false, true},
        {"picked, open pile, two selected", true, false, k14, 2, 1, "TIPS_PJ_018", false, false},
        {"picked, open pile, none selected", true, false, k14, 0, 1, "TIPS_PJ_018", false, false},
        {"picked, closed pile", true, false, k14, 1, 0, "TIPS_PJ_003", false, false},
        {"rival's turn", false, false, k13, 0, 0, "TIPS_PJ_001", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipsMessage::Instance().ClearTips();
        // Without this wait the pick sound of the third row could still be playing in the fourth,
        // which expects none.
        engine::Engine::Instance().Step(1.5);  // the last case's sound has ended
        thrown.Clear();
        // Drop data set by an earlier row would otherwise make the following rows count as
        // dropped.
        Gin13Rummy::Instance().mDropData.reset();
        if (c.dropped) {
            game::DropCurRoundRsp drop;
            drop.set_dropstate(1);
            Gin13Rummy::Instance().mDropData = drop;
        }
        TurnOf(c.ownTurn ? "me" : "r4");
        Hand(c.hand);
        Fan(view);
        const auto& ops = CardOperatorManager::Instance().CardsList();
        ASSERT_GE(ops.size(), static_cast<size_t>(c.selected));
        engine::PointerEventData tap;
        // Each tap selects one more card; the count is asserted before the click so that a failed
        // selection is not mistaken for a wrong pile answer.
        for (int i = 0; i < c.selected; ++i) ops[static_cast<size_t>(i)]->OnClick(tap, nullptr);
        ASSERT_EQ(CardOperatorManager::Instance().GetSelectedCardsCount(), c.selected);
        // Cleared a second time so that only toasts raised by the pile click itself are compared.
        TipsMessage::Instance().ClearTips();

        Post(eMsg::ePickCardClick, c.pile);
        // The whole list is compared, so an extra toast fails the row as well as a wrong one.
        EXPECT_EQ(Toasts(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        const std::vector<std::string> playing = Playing();
        EXPECT_EQ(std::count(playing.begin(), playing.end(), "12"), c.sound ? 1 : 0);
        EXPECT_EQ(thrown.Count(eMsg::eThrowCardClick), c.discards ? 1 : 0);
        // The selection lives in the manager, and leftovers would add to the next row's count.
        CardOperatorManager::Instance().ClearSelectedList();
    }
}

TEST_F(Gin13ViewHandleTest, TheDeclareTurnOpensTheOwnPanelExceptForAWatcher) {
    game_view* view = OpenPoints();
    std::shared_ptr<WarpPlayer> self = Gin13Rummy::Instance().mSelfPlayer();
    ASSERT_NE(self, nullptr);
    Post(eMsg::eDeclaringTime);
    EXPECT_FALSE(view->MaskImge_tr->gameObject()->activeSelf()) << "not declaring: nothing";
    EXPECT_FALSE(view->selfDeclare_tr->gameObject()->activeSelf());

    // Both posts from here on use the declaring state; only the watcher flag differs, so it alone
    // decides whether the panel opens. The mask shows for a watcher too.
    self->mActionState(ePlayerActionState::eDeclaring);
    self->mGamePlayer->mutable_info()->set_iswatcher(true);
    Post(eMsg::eDeclaringTime);
    EXPECT_TRUE(view->MaskImge_tr->gameObject()->activeSelf());
    EXPECT_FALSE(view->selfDeclare_tr->gameObject()->activeSelf()) << "a watcher gets no panel";
    EXPECT_EQ(view->Declare2_txt->text(), "GV_8");

    self->mGamePlayer->mutable_info()->set_iswatcher(false);
    Post(eMsg::eDeclaringTime);
    EXPECT_TRUE(view->selfDeclare_tr->gameObject()->activeSelf());
}

// The banner's text is looked up only when it shows; each showing still
// writes the groups' own text over whatever the banner held.
TEST_F(Gin13ViewHandleTest, TheBannerShowsTheGroupsTextAfterBeingHidden) {
    game_view* view = OpenPoints();
    // Every card melded, then the same melds with a card to throw.
    for (const char* hand : {"AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH JS", "AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH JS KD"}) {
        SCOPED_TRACE(hand);
        // The hand is set during the rival's turn and the text spoiled afterwards, so the change
        // of turn to "me" is the step that has to write the banner text.
        TurnOf("r4");
        Hand(hand);
        view->declareTime_txt->SetText("stale");
        TurnOf("me");
        const GinPokeGroups& groups = *Gin13Rummy::Instance().mGroups;
        ASSERT_TRUE(groups.mCanGin || groups.mCanKike);
        // A gin shows the gin text; a knock the deadwood count's.
        const std::string want = groups.mInvalidNum != 0 ? "GV_14" : groups.mIsNormalGen() ? "GV_8" : "GV_13";
        EXPECT_EQ(view->declareTime_txt->text(), want);
    }
}

TEST_F(Gin13ViewHandleTest, TheBannerFollowsTheOwnTurnAndHidesWhenTheOwnDeclareTakesTheCard) {
    game_view* view = OpenPoints();
    BusLog banner({eMsg::eShowGinKnock});
    // Reads the flag carried by the latest banner event. No event yet, or an extra that is not a
    // bool, gives a null pointer and counts as hidden.
    auto lastShown = [&] {
        const std::any* extra = banner.LastExtra(eMsg::eShowGinKnock);
        const bool* shown = extra ? std::any_cast<bool>(extra) : nullptr;
        return shown && *shown;
    };
    // Four melds and the card to throw: the hand can declare.
    const char* gin = "AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH JS KD";
    TurnOf("r4");
    Hand(gin);
    ASSERT_TRUE(Gin13Rummy::Instance().mGroups->mCanGin || Gin13Rummy::Instance().mGroups->mCanKike);
    EXPECT_FALSE(lastShown()) << "not the own turn";
    TurnOf("me");
    EXPECT_TRUE(lastShown()) << "the own turn before the discard";
    // The flag is changed directly, so the turn event is posted after it to have the banner
    // decided again.
    GlobalDataUtil::Instance().mRoundInfo()->isDiscard = true;
    Post(eMsg::eFreshTurn);
    EXPECT_FALSE(lastShown()) << "after the own discard";

    // Brings the banner back, so that the hiding checked at the end is caused by the declare.
    GlobalDataUtil::Instance().mRoundInfo()->isDiscard = false;
    Post(eMsg::eFreshTurn);
    ASSERT_TRUE(lastShown());
    // The fan supplies the 14 hand objects that the declare must then cut to 13.
    Fan(view);
    ASSERT_EQ(view->mCardsOb.size(), 14u);
    // The own declare is shown: the controller takes the thrown card out of the hand.
    game::RivalDeclareShowTime show;
    // The id "me" makes this the own declare, and the king is the card it takes from the hand.
    show.set_id("me");
    show.set_declarecard(Card("KD"));
    // Comparing with this count shows that the declare call itself sent a banner event.
    const int before = banner.Count(eMsg::eShowGinKnock);
    Gin13Rummy::Instance().GameDeclareShowTime(
        test::TableWire::Frame(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show.SerializeAsString(), 0));
    EXPECT_EQ(test::Text(Gin13Rummy::Instance().mCards()), "AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH JS");
    EXPECT_GT(banner.Count(eMsg::eShowGinKnock), before);
    EXPECT_FALSE(lastShown()) << "the banner hides once the hand changed";
    EXPECT_EQ(view->mCardsOb.size(), 13u) << "the hand objects were rebuilt";
}

}  // namespace
}  // namespace poke
