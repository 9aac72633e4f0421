// The gin view handle model: the refresh after every hand change (analysis,
// tints, declare groups, the gin/knock button, the upload decision), the
// pile clicks and the leave question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/cards/GinPokeUtil.h"
#include "client/gin10/Gin10ViewHandleModel.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/RoundInfo.h"
#include "engine/ui/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin10/Gin10TableScene.h"

namespace poke {
namespace {

// Drives the gin table's view through Game().SetCards and posted bus events, then reads what came
// out: messages recorded on the test connection, bus events, toasts, sounds and the state of scene
// objects. Four of the tests seat both players and open the table first, so that a view is there
// to react; the grouping test calls the static BuildGroups directly. The controller, the card
// operators and the tips are singletons, so the tests that loop over cases set or clear that
// shared state between one case and the next.
constexpr int32_t C(int32_t suit, int32_t rank) { return GinPokeUtil::SuitRank2Value(suit, rank); }
constexpr int32_t kClubs = GinPokeData::Club, kDiamonds = GinPokeData::Diamond, kSpades = GinPokeData::Spade,
                  kHearts = GinPokeData::Heart;

std::vector<GinPokeData> Cards(const std::vector<int32_t>& values) {
    std::vector<GinPokeData> out;
    for (int32_t v : values) out.emplace_back(v, -1);
    return out;
}

// Ten cards: a run of four, a set of three and three unmatched cards.
const std::vector<int32_t> kTen = {C(kSpades, 3), C(kSpades, 4),   C(kSpades, 5), C(kSpades, 6), C(kDiamonds, 9),
                                   C(kHearts, 9), C(kClubs, 9),    C(kClubs, 7),  C(kHearts, 2), C(kClubs, 13)};

class Gin10ViewHandleTest : public test::Gin10TableScene {
protected:
    void SetUp() override {
        Gin10TableScene::SetUp();
        game::Begin begin;
        // The upload test reads this round back from the message, so the 4 here and the 4 expected
        // there belong together. Being non-zero, it also differs from a field nobody filled in.
        begin.set_round(4);
        Gin10Rummy::Instance().mGameBeginInfo = begin;
    }
    // A running total over everything the wire has recorded, so a step that sends nothing shows as
    // an unchanged number.
    size_t Uploads() const { return wire->Count(eMsgId::CMD_C2S_GAME_UPLOAD_CARD); }
};

// Upload and analysis are counted apart because they follow different rules: each changed hand is
// analysed again, but the server is told just when the hand is new, reordered or grown, and not
// during a replay.
TEST_F(Gin10ViewHandleTest, TheHandIsToldOnTheFirstRefreshAfterAPickAndAReorderNeverAfterADiscard) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    test::BusLog calced({eMsg::eCalcedGin10Groups});
    std::vector<int32_t> reordered = kTen;
    // Swapping the first and last card keeps the same ten cards, so a comparison of contents alone
    // would miss the change; the order has to count.
    std::swap(reordered[0], reordered[9]);
    std::vector<int32_t> picked = reordered;
    picked.push_back(C(kDiamonds, 1));
    // Both numbers are running totals after the step, not amounts for the step itself.
    struct Step {
        const char* name;
        std::vector<int32_t> hand;
        bool replay;
        size_t uploads;
        int analyses;
    };
    // The steps build on each other, since each hand is judged against the one before. The discard
    // goes from eleven cards to ten: uploads stay at 3 while analyses rise from 3 to 4. Moving or
    // inserting a step changes the totals of those after it.
    const Step steps[] = {
        {"first refresh of the round", kTen, false, 1, 1},
        {"the same order again: nothing at all", kTen, false, 1, 1},
        {"reordered", reordered, false, 2, 2},
        {"grown by a pick", picked, false, 3, 3},
        {"shrunk by a discard", reordered, false, 3, 4},
        {"reordered during a replay", kTen, true, 3, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The replay flag has to be set before SetCards, because the refresh has already run when
        // that call returns, as the checks right after it show.
        Game().mIsRebuild_ = s.replay;
        Game().SetCards(Cards(s.hand));
        EXPECT_EQ(Uploads(), s.uploads);
        EXPECT_EQ(calced.Count(eMsg::eCalcedGin10Groups), s.analyses);
    }
    Game().mIsRebuild_ = false;
    // The discard and replay steps send nothing, so the last upload is still the one for the
    // picked hand. That is why 11 cards are expected below and not 10.
    const auto upload = wire->Last<game::UploadCard>(eMsgId::CMD_C2S_GAME_UPLOAD_CARD);
    EXPECT_EQ(upload.round(), 4);
    int cards = 0;
    for (const auto& g : upload.groups()) cards += g.cards_size();
    EXPECT_EQ(cards, 11) << "every card of the fan in some group";
}

TEST_F(Gin10ViewHandleTest, NeighbouringCardsWithOneTagMakeOneDeclareGroupDeadwoodIncluded) {
    // Tag 0 marks the deadwood. Reading neighbours with equal tags as one group gives 1,1,1 then
    // 2,2,2 then 0,0 then 3,3,3, hence the sizes 3, 3, 2, 3.
    const int tags[] = {1, 1, 1, 2, 2, 2, 0, 0, 3, 3, 3};
    PokeList analysis;
    for (int i = 0; i < 11; ++i) {
        auto card = PokeData::Create();
        // Suit and rank both change from one card to the next, so no group here is a real run or
        // set. The grouping can therefore come from the tags alone and not from the card values.
        card->mValue = C(1 + i % 4, 1 + i);
        card->mTag = tags[i];
        analysis.push_back(std::move(card));
    }
    std::vector<int> sizes;
    for (const auto& g : Gin10ViewHandleModel::BuildGroups(analysis)) sizes.push_back(g.cards_size());
    EXPECT_EQ(sizes, (std::vector<int>{3, 3, 2, 3}));
    EXPECT_TRUE(Gin10ViewHandleModel::BuildGroups(PokeList{}).empty());
    // The cards came from PokeData::Create and are given back here, after the last use of the
    // list.
    PokeData::ReleaseAll(analysis);
}

// The hand has eleven cards, one of which is thrown to knock. Throwing the king leaves the 2 of
// hearts, so 2 points; throwing the 2 would leave the king's 10. The expected 2 shows that the
// better discard is chosen.
TEST_F(Gin10ViewHandleTest, TheGinKnockButtonShowsWithTheDeadwoodOfAHandThatMayKnock) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    test::BusLog offered({eMsg::eShowGinKnock});
    // Run, set, run and the 2 of hearts: 2 points of deadwood.
    Game().SetCards(Cards({C(kSpades, 3), C(kSpades, 4), C(kSpades, 5), C(kDiamonds, 9), C(kHearts, 9), C(kClubs, 9),
                           C(kClubs, 5), C(kClubs, 6), C(kClubs, 7), C(kHearts, 2), C(kClubs, 13)}));
    EXPECT_TRUE(Game().mIsKike);
    EXPECT_EQ(Game().mKikeNum, 2);
    EXPECT_TRUE(view->GinLock_tr->gameObject()->activeSelf());
    EXPECT_GE(offered.Count(eMsg::eShowGinKnock), 1);
}

TEST_F(Gin10ViewHandleTest, TheKnockButtonStandsOnTheScreensLowerRightClearOfThePiles) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    // The table laid out on its scene poses, as the enter stage's end does.
    Post(eMsg::eEnterGameStageEnd);
    Game().SetCards(Cards({C(kSpades, 3), C(kSpades, 4), C(kSpades, 5), C(kDiamonds, 9), C(kHearts, 9), C(kClubs, 9),
                           C(kClubs, 5), C(kClubs, 6), C(kClubs, 7), C(kHearts, 2), C(kClubs, 13)}));
    // The position is worth measuring just while the button is shown, so a hidden button ends the
    // test here.
    ASSERT_TRUE(view->GinLock_tr->gameObject()->activeSelf());
    engine::Camera* cam = view->Parts().uiCamera.Get();
    ASSERT_NE(cam, nullptr);
    // The box starts inside out, so the first projected corner sets both ends and later corners
    // can only widen it.
    struct Box {
        glm::vec2 lo{1e9f}, hi{-1e9f};
    };
    // Taking the minimum and maximum over the corners gives an upright screen rectangle even if
    // the element is rotated. The depth of the projected point is dropped, and a corner the camera
    // cannot project is skipped.
    auto onScreen = [cam](engine::RectTransform* rt) {
        Box box;
        for (const glm::vec3& corner : rt->GetWorldCorners()) {
            auto p = cam->WorldToScreenPoint(corner);
            if (!p) continue;
            box.lo = glm::min(box.lo, glm::vec2(*p));
            box.hi = glm::max(box.hi, glm::vec2(*p));
        }
        return box;
    };
    // Two upright boxes are clear of each other when a gap exists along x or along y. Shared edges
    // count as clear: one ending at x 800 and another starting at 800 pass.
    auto apart = [](const Box& a, const Box& b) {
        return a.hi.x <= b.lo.x || b.hi.x <= a.lo.x || a.hi.y <= b.lo.y || b.hi.y <= a.lo.y;
    };
    const Box button = onScreen(view->GinLock_tr);
    // The limits assume a 1280 by 720 screen with y growing upwards. The button's left edge must
    // lie beyond 640 and its top edge below 360, so the whole button is in the quarter, not just
    // its centre.
    EXPECT_GT(button.lo.x, 1280.f / 2) << "on the right";
    EXPECT_LE(button.hi.x, 1280.f);
    EXPECT_LT(button.hi.y, 720.f / 2) << "in the lower half";
    EXPECT_GE(button.lo.y, 0.f);
    EXPECT_TRUE(apart(button, onScreen(view->pileCard_tr))) << "over the closed pile";
    EXPECT_TRUE(apart(button, onScreen(view->Table_tr))) << "over the open pile";
    EXPECT_TRUE(apart(button, onScreen(view->GinHelpBtn_tr))) << "over the rules button";
}

TEST_F(Gin10ViewHandleTest, PileClicksPlayThePickSoundThrowTheSelectedCardOrSayWhyNot) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    test::BusLog thrown({eMsg::eThrowCardClick});
    std::vector<int32_t> eleven = kTen;
    eleven.push_back(C(kDiamonds, 1));
    // The confirmed count tells whether the pick has happened: 10 cards before, 11 after. Pile 0
    // is the closed one and 1 the open one; a null tip means that no toast may appear.
    struct Case {
        const char* name;
        bool ownTurn;
        size_t confirmed;
        int selected, pile;
        const char* tip;
        bool sound, throws;
    };
    const Case cases[] = {
        {"rival's turn", false, 10, 0, 0, "TIPS_PJ_001", false, false},
        {"before the pick, closed pile", true, 10, 0, 0, nullptr, true, false},
        {"before the pick, open pile", true, 10, 0, 1, nullptr, false, false},
        {"picked, open pile, one selected", true, 11, 1, 1, nullptr, false, true},
        {"picked, open pile, two selected", true, 11, 2, 1, "TIPS_PJ_018", false, false},
        {"picked, closed pile", true, 11, 1, 0, "TIPS_PJ_003", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(1.5);  // the last case's sound has ended
        // Cleared after the wait, so anything posted while the last case ran out is not counted
        // for this one.
        thrown.Clear();
        TurnOf(c.ownTurn ? "me" : "riv");
        // The confirmed hand is set directly and separately from the displayed hand, which
        // SetCards fills on the next line. Both must have the same size for the case to describe
        // one moment of play.
        Game().mOriCards_ = std::vector<int32_t>(eleven.begin(), eleven.begin() + static_cast<long>(c.confirmed));
        Game().SetCards(Cards(c.confirmed == 11 ? eleven : kTen));
        // The operators are rebuilt for the new hand, so the list tapped below matches the cards
        // now in the fan.
        view->InitCardOperatorAndGroupOperator(&Game(), CardOperatorManager::Instance().IntervalDistance());
        CardOperatorManager::Instance().ClearSelectedList();
        const auto& ops = CardOperatorManager::Instance().CardsList();
        // Guards the indexing in the tap loop below.
        ASSERT_GE(ops.size(), static_cast<size_t>(c.selected));
        engine::PointerEventData tap;
        for (int i = 0; i < c.selected; ++i) ops[static_cast<size_t>(i)]->OnClick(tap, nullptr);
        ASSERT_EQ(CardOperatorManager::Instance().GetSelectedCardsCount(), c.selected);
        // Tips raised while the case was being set up would otherwise be read as the answer to the
        // click.
        TipsMessage::Instance().ClearTips();

        Post(eMsg::ePickCardClick, c.pile);
        EXPECT_EQ(Toasts(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        const std::vector<std::string> playing = Playing();
        EXPECT_EQ(std::count(playing.begin(), playing.end(), "12"), c.sound ? 1 : 0);
        EXPECT_EQ(thrown.Count(eMsg::eThrowCardClick), c.throws ? 1 : 0);
        CardOperatorManager::Instance().ClearSelectedList();
    }
}

TEST_F(Gin10ViewHandleTest, LeavingAsksWithTheStakeUnlessTheRivalIsGone) {
    // The back key's box stands on the scene's UI camera.
    auto* config = world.CreateObject("SceneConfig");
    world.CreateObject("UICamera", world.CreateObject("UGUI", config))->AddComponent<engine::Camera>();
    struct Case {
        const char* name;
        bool rivalGone;
    };
    for (const Case& c : {Case{"rival seated", false}, Case{"rival gone", true}}) {
        SCOPED_TRACE(c.name);
        SeatBoth(0);
        if (c.rivalGone) Game().GetPlayerById("riv")->mActionState(ePlayerActionState::eLeaveTable);
        ASSERT_NE(OpenTable(), nullptr);
        // The test keeps its own reference to this connection, so the messages sent can still be
        // read once the controller that used it is gone.
        std::shared_ptr<test::TableWire> link = std::make_shared<test::TableWire>(&Game());
        Game().mWeb = link;
        Post(eMsg::eClickExitGame);
        AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
        if (c.rivalGone) {
            // No answer is needed on this path: the same event that would open the box has already
            // left the table, and the checks after the branch expect its quit message.
            EXPECT_EQ(box, nullptr) << "nobody to play against: no question";
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title_txt->text(), "GV_11");
            EXPECT_EQ(box->content_txt->text(), "GV_18");
            EXPECT_EQ(link->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "nothing is sent before the answer";
            box->OkOnClick();
            Frame();
        }
        view = nullptr;  // the table is left and its views closed
        ASSERT_EQ(link->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
        EXPECT_TRUE(link->Last<game::Quit>(eMsgId::CMD_C2S_GAME_QUIT).quit());
        // This has to be asked before Instance() is called again below, since that call brings a
        // new controller into being.
        EXPECT_FALSE(Gin10Rummy::HasInstance());
        if (AndroidBackMessageBox* open = AndroidBackMessageBox::Current()) open->Close();
        Frame(2);
        // A fresh controller for the next case, linked and seen by the view.
        wire = std::make_shared<test::TableWire>(&Gin10Rummy::Instance());
        Gin10Rummy::Instance().mWeb = wire;
        GlobalData::Instance().AddOrFreshGlobalData(
            std::static_pointer_cast<IGlobalData>(Gin10Rummy::Instance().shared_from_this()));
    }
}

}  // namespace
}  // namespace poke
