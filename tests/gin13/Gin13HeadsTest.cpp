/*
 * Seats five players in different states at a six-seat table, opens a table view through one of
 * three creators (points, tournament or pool) and checks what the heads show. Player records are
 * prepared before the view opens, because the first fill reads them; after that a test changes a
 * record or sends a message through MsgMgr and reads the heads straight away. Money lives in two
 * places, the player's record and the rolling number on the head, and the money checks follow
 * both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <glm/common.hpp>

#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/gin13/PoolPointData.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ViewScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The tint expected on the head picture of a dropped player and of a watcher; undimmed pictures
// are compared with white.
constexpr engine::Color kGrey{0.4f, 0.4f, 0.4f, 1.f};

// Whether two parts' rectangles meet on the screen plane.
bool Overlap(engine::RectTransform* a, engine::RectTransform* b) {
    // Both corners go through the part's own transform, so parts under different parents can be
    // compared. The min and max put the corners back in order if a negative scale swaps them.
    auto box = [](engine::RectTransform* rt) {
        const engine::Rect r = rt->rect();
        const glm::vec3 lo = rt->TransformPoint({r.x, r.y, 0.f});
        const glm::vec3 hi = rt->TransformPoint({r.x + r.width, r.y + r.height, 0.f});
        return std::pair{glm::min(glm::vec2(lo), glm::vec2(hi)), glm::max(glm::vec2(lo), glm::vec2(hi))};
    };
    const auto [aLo, aHi] = box(a);
    const auto [bLo, bHi] = box(b);
    // The comparisons are strict, so parts that only share an edge do not meet: with x spans 0..10
    // and 10..20 the test 10 < 10 fails.
    return aLo.x < bHi.x && bLo.x < aHi.x && aLo.y < bHi.y && bLo.y < aHi.y;
}

// The players take server seats 2, 3, 4, 5 and 0, which leaves seat 1 empty for the checks on an
// unused head. The members keep the records so a test can alter one before or after the view
// opens.
class Gin13HeadsTest : public test::Gin13ViewScene {
protected:
    std::shared_ptr<WarpPlayer> me, winner, left, watcher, dropped;
    void SetUp() override {
        Gin13ViewScene::SetUp();
        me = Sit("me", 2, 4000);
        winner = Sit("w", 3, 900);
        winner->mWinState = ePlayerWinState::eWin;
        // Win state and action state are separate values. The winner is marked dropped as well,
        // and so is the watcher below, so the tests can tell which mark prevails on the head.
        winner->mActionState(ePlayerActionState::eDroped);
        left = Sit("l", 4, 900);
        left->mActionState(ePlayerActionState::eLeaveTable);
        watcher = Sit("v", 5, 900);
        watcher->mGamePlayer->mutable_info()->set_iswatcher(true);
        watcher->mActionState(ePlayerActionState::eDroped);
        dropped = Sit("d", 0, 600);
        dropped->mActionState(ePlayerActionState::eDroped);
    }
    template <class Seat>
    std::shared_ptr<Seat> HeadOf(game_view* view, const std::string& id) {
        // The cast gives null when the creator built another head class, so the Seat asked for has
        // to match the creator. An unknown id does not give null, because the lookup falls back to
        // the head of server seat 0.
        return std::dynamic_pointer_cast<Seat>(view->mGameHead->GetHeadInfoById(id));
    }
};

TEST_F(Gin13HeadsTest, PointsHeadsShowTheSeatsStatesFromTheController) {
    game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    // Server seat p sits on view head (p - own seat) mod 6.
    EXPECT_EQ(HeadOf<GameView13HeadInfo>(view, "w"), view->mHeadInfo[1]);
    // The own seat is 2, so "w" on seat 3 gets head 1, while "d" on seat 0 wraps round: 0 - 2 =
    // -2, which is 4 mod 6.
    EXPECT_EQ(HeadOf<GameView13HeadInfo>(view, "d"), view->mHeadInfo[4]);

    // The win outranks the drop: the badge sits 70 higher than a dropped player's and the picture
    // stays white.
    auto w = HeadOf<GameView13HeadInfo>(view, "w");
    EXPECT_EQ(w->mStateRoot->localScale, glm::vec3(1.f));
    EXPECT_EQ(w->mState->rectTransform()->anchoredPosition, glm::vec2(0.f, 70.f));
    EXPECT_EQ(w->mHead()->color(), engine::Color::White());

    auto d = HeadOf<GameView13HeadInfo>(view, "d");
    EXPECT_EQ(d->mStateRoot->localScale, glm::vec3(1.f));
    EXPECT_EQ(d->mState->rectTransform()->anchoredPosition, glm::vec2(0.f, 0.f));
    EXPECT_EQ(d->mHead()->color(), kGrey);

    auto l = HeadOf<GameView13HeadInfo>(view, "l");
    EXPECT_EQ(l->mStateRoot->localScale, glm::vec3(0.f));

    // Watching outranks the drop as far as the badge goes: it is scaled away and the observer mark
    // shows instead, yet the picture is still grey.
    auto v = HeadOf<GameView13HeadInfo>(view, "v");
    EXPECT_EQ(v->mStateRoot->localScale, glm::vec3(0.f));
    EXPECT_EQ(v->mObserver->localScale, glm::vec3(1.f));
    EXPECT_EQ(v->mHead()->color(), kGrey);

    // The first fill shows the money at once.
    EXPECT_EQ(d->CoinNumber()->GetFromNum(), Decimal::FromInt(600));
    EXPECT_EQ(d->mCoinTex->text(), "600");
    // The first fill clears the flag, which is why the refresh below rolls the number instead of
    // setting it.
    EXPECT_FALSE(dropped->mInitGold);
    // A later fill only aims the number.
    dropped->mGamePlayer->mutable_info()->set_gold(700);
    // No frame runs between the message and the checks, so the number still starts from 600 while
    // its target is already 700.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    EXPECT_EQ(d->CoinNumber()->GetFromNum(), Decimal::FromInt(600));
    EXPECT_EQ(d->CoinNumber()->GetToNum(), Decimal::FromInt(700));

    // An empty seat: no badge, no money, a white empty-seat picture.
    auto empty = std::dynamic_pointer_cast<GameView13HeadInfo>(view->mHeadInfo[5]);
    // Head 5 belongs to server seat 1, since (1 - 2) mod 6 = 5, and nobody was seated there.
    EXPECT_EQ(empty->mStateRoot->localScale, glm::vec3(0.f));
    EXPECT_EQ(empty->mCoinRoot->localScale, glm::vec3(0.f));
    EXPECT_EQ(empty->mHead()->color(), engine::Color::White());
}

TEST_F(Gin13HeadsTest, LookupsOutsideTheTableFallBackToTheFirstHeadAndLog) {
    game_view* view = OpenWith(std::make_shared<GinPRIX13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    // Position 0 is server seat 0, where "d" sits.
    for (int32_t pos : {-1, 6}) {
        // A new capture for each position, so the error logged for -1 cannot satisfy the check for
        // 6.
        test::LogCapture log;
        EXPECT_EQ(view->mGameHead->GetHeadInfoByPos(pos), HeadOf<GameViewHeadInfo>(view, "d"));
        EXPECT_TRUE(log.Has(engine::LogType::Error, "position"));
    }
    test::LogCapture log;
    EXPECT_EQ(view->mGameHead->GetHeadInfoById("nobody"), HeadOf<GameViewHeadInfo>(view, "d"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "nobody"));
    // Tournament badges switch the badge image itself.
    auto d = HeadOf<GameViewPRIX13HeadInfo>(view, "d");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->mState->gameObject()->activeSelf());
    EXPECT_FALSE(HeadOf<GameViewPRIX13HeadInfo>(view, "l")->mState->gameObject()->activeSelf());
}

TEST_F(Gin13HeadsTest, PoolHeadsShowLostAndTotalPoolPoints) {
    auto points = std::make_shared<PoolPointData>();
    // The pool points are registered and filled before the view opens, so its first fill finds
    // them. Only "d" gets a row; "w" has none and must come out as 0.
    GlobalData::Instance().AddOrFreshGlobalData(points);
    game::AllPoolPoint all;
    auto* row = all.add_list();
    row->set_role_id("d");
    row->set_pool_point(64);
    points->SetPoint(all);
    dropped->mLostPoint = 20;
    for (const auto& seat : {me, winner, dropped})
        seat->mGamePlayer->mutable_info()->mutable_headinfo()->set_name("N-" + seat->mGamePlayer->info().roleid());
    game_view* view = OpenWith(std::make_shared<GinPool13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    auto d = HeadOf<GameViewPool13HeadInfo>(view, "d");
    EXPECT_EQ(d->mLostPointTxt->text(), "20");
    EXPECT_EQ(d->pointTxt->text(), Localization::GetStr("GV_21") + "64");
    EXPECT_TRUE(d->mState->gameObject()->activeSelf());
    auto w = HeadOf<GameViewPool13HeadInfo>(view, "w");
    // No lost points leave the text empty, whereas a missing pool total is written as 0.
    EXPECT_EQ(w->mLostPointTxt->text(), "");
    EXPECT_EQ(w->pointTxt->text(), Localization::GetStr("GV_21") + "0");
    // Every seated bar names its player, the own one too, and the own pool
    // points stand clear of the own bar.
    for (const char* id : {"me", "w", "d"}) {
        auto head = HeadOf<GameViewPool13HeadInfo>(view, id);
        EXPECT_EQ(head->mBar()->localScale, glm::vec3(1.f)) << id;
        EXPECT_EQ(head->mBar()->gameObject()->Find("name")->GetComponent<engine::Text>()->text(), std::string("N-") + id);
    }
    auto own = HeadOf<GameViewPool13HeadInfo>(view, "me");
    EXPECT_FALSE(Overlap(own->pointRoot, own->mBar())) << "the own pool points lie on the own name";
    EXPECT_FALSE(Overlap(w->pointRoot, w->mBar()));
    // Both offsets are relative to the head's own parts, so equal values would mean the own head
    // uses the rivals' placing.
    EXPECT_NE(own->pointRoot->localPosition().y, w->pointRoot->localPosition().y) << "the own head places its own";
}

// A drop or a declare takes the loss from the record once and rolls the
// head's number down; neither copy goes below zero.
TEST_F(Gin13HeadsTest, DropNumbersTakeTheLossOnceAndStopAtZero) {
    // The loss is misc times 50 in these rows: 20 takes 1000 and 10 takes 500. A balance of 600
    // against 1000 ends at 0, not -400. Gold is shown in whole units and gems in thousandths, so
    // 2000 gems show as 2.
    struct Case {
        const char* name;
        PlayMethodType table;
        int32_t gold, gem, misc;
        eMsg event;
        int32_t goldAfter, gemAfter;
        Decimal shownAfter;
    };
    const Case cases[] = {
        {"gold drop", Play_13, 5000, 0, 20, eMsg::ePlayerDroped, 4000, 0, Decimal::FromInt(4000)},
        {"gold below the loss", Play_13, 600, 0, 20, eMsg::ePlayerDroped, 0, 0, Decimal()},
        {"rival declare", Play_13, 5000, 0, 10, eMsg::eRivalDeclaredShowChipDown, 4500, 0, Decimal::FromInt(4500)},
        {"gem drop", Play_13Gem, 0, 3000, 20, eMsg::ePlayerDroped, 0, 2000, Decimal::FromThousandths(2000)},
        {"gem below the loss", Play_13Gem, 0, 600, 20, eMsg::ePlayerDroped, 0, 0, Decimal()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayMethod(c.table);
        dropped->mGamePlayer->mutable_info()->set_gold(c.gold);
        dropped->mGamePlayer->mutable_info()->set_gem(c.gem);
        // The same player record serves all the rows, and an earlier view's first fill has cleared
        // this flag. Setting it again makes the new view show the row's starting balance at once.
        dropped->mInitGold = true;
        dropped->mMisc = c.misc;
        game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
        ASSERT_NE(view, nullptr);
        MsgMgr::Instance().SendMsg(0, c.event, std::string("d"));
        const common::PlayerInfo& info = dropped->mGamePlayer->info();
        EXPECT_EQ(info.gold(), c.goldAfter);
        EXPECT_EQ(info.gem(), c.gemAfter);
        // This reads the target of the roll, not the number on display, so no frames need to pass.
        EXPECT_EQ(HeadOf<GameView13HeadInfo>(view, "d")->CoinNumber()->GetToNum(), c.shownAfter);
        // The view is closed before the next row opens its own, so a row's event is meant for one
        // view alone.
        Close();
    }
}

TEST_F(Gin13HeadsTest, TheWinnerIsPaidOnItsHead) {
    game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    game::Over over;
    over.set_gameid(1);
    over.set_winerid("w");
    over.set_totalwin(250);
    // The message carries no result, so the game-over data has to be in place before it is sent.
    // The winner starts with 900 and 900 + 250 gives the 1150 expected in the record and on the
    // head.
    Gin13Rummy::Instance().mGameOverData = over;
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOverCallback);
    EXPECT_EQ(winner->mGamePlayer->info().gold(), 1150);
    EXPECT_EQ(HeadOf<GameView13HeadInfo>(view, "w")->CoinNumber()->GetToNum(), Decimal::FromInt(1150));
}

}  // namespace
}  // namespace poke
