/*
 * Checks the chip piles that show what players lost, and the player's own balance text, on an
 * opened table. A test first records a seat's loss and action state with Lost, then posts the
 * message that announces it, since the message names at most the player. The chip model answers
 * with a pile at the seat, which for a drop flies to a shared drop pile that adds up the amounts.
 * Run moves the clock through the animations, so many checks depend on how much time has passed.
 * Losses are points times 50 on these tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13CoinModel.h"
#include "client/gin13/Gin13DeskChipShowModel.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13MoneyScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Gin13MoneyScene;

class Gin13DeskChipsTest : public Gin13MoneyScene {
protected:
    std::shared_ptr<WarpPlayer> me, r4, r0, r1;
    game_view* view = nullptr;

    void SetUp() override {
        Gin13MoneyScene::SetUp();
        me = Sit("me", 3, 4000);
        r4 = Sit("r4", 4, 900);
        r0 = Sit("r0", 0, 5000);
        r1 = Sit("r1", 1, 7000);
    }
    // Keeps the opened view in the fixture. SeatChipPos, Balance and PilesOnTable read it, so a
    // table must be open before they are called.
    game_view* OpenPoints() { return view = OpenWith(std::make_shared<Gin13GameViewCreator>()); }
    glm::vec3 DropAnchor() const { return scenePoses->mPoses[static_cast<size_t>(e3DPos::drop)]->pos; }
    glm::vec3 SeatChipPos(const std::string& id) const {
        return view->mGameHead->GetHeadInfoById(id)->mChipPos();
    }
    std::string Balance() const { return view->Coin_txt->text(); }
    // The piles' chip objects on the table.
    size_t PilesOnTable() const {
        engine::GameObject* parent = view->m3DPoses->M3DParent_();
        size_t n = 0;
        // A destroyed object can stay attached to its parent until the frame ends, so those
        // already being destroyed are left out of the count.
        for (engine::GameObject* ob : parent->children()) n += !ob->IsDestroying();
        return n;
    }
};

TEST_F(Gin13DeskChipsTest, DropsFlyToTheDropPileWhichKeepsTheRunningTotal) {
    ASSERT_NE(OpenPoints(), nullptr);
    Lost(r4, 20, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("r4"));
    auto chips = Chips();
    ASSERT_TRUE(chips->mDropNum);
    ASSERT_EQ(chips->mEachChips.size(), 1u);
    const engine::Handle<ChipNumber> drop = chips->mDropNum;
    EXPECT_NEAR(glm::distance(ChipAt(drop), SeatChipPos("r4")), 0.f, 1e-4f);
    // The full loss is shown even though r4 sat down with 900. The cap at the balance, tested
    // further down, applies to declare piles.
    EXPECT_EQ(Label(drop), "1,000");  // 20 points at 50 a point
    // Drop-in 0.3 s, a 1 s pause, then 0.5 s to the drop anchor.
    Run(1.5);
    // After 1.5 s the flight, which starts at 1.3 s, is 0.2 s under way. The next 0.4 s bring the
    // clock to 1.9 s, past the landing at 1.8 s.
    EXPECT_NE(ChipAt(drop), DropAnchor());
    Run(0.4);
    EXPECT_NEAR(glm::distance(ChipAt(drop), DropAnchor()), 0.f, 1e-4f);

    Lost(r0, 40, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("r0"));
    EXPECT_EQ(PilesOnTable(), 2u);
    // The second pile lands 1.8 s after its message, so 1.7 s is just before and 2.0 s just after.
    // Its 40 points are worth 2,000, which takes the total from 1,000 to 3,000.
    Run(1.7);
    EXPECT_EQ(Label(drop), "1,000") << "the total waits until the second pile has arrived";
    Run(0.3);
    EXPECT_EQ(Label(drop), "3,000");
    // One more frame lets the merged pile's object go before the table is counted again.
    Frame();
    EXPECT_EQ(PilesOnTable(), 1u) << "the second pile went into the drop pile";
    EXPECT_EQ(chips->mEachChips.size(), 1u);
    EXPECT_NEAR(glm::distance(ChipAt(chips->mEachChips[0]), DropAnchor()), 0.f, 1e-4f);
}

TEST_F(Gin13DeskChipsTest, AReplayedDropLiesOnTheDropPileAtOnce) {
    ASSERT_NE(OpenPoints(), nullptr);
    // While the controller is rebuilding a round, piles are placed without the flight, so a single
    // frame is enough below.
    Gin13Rummy::Instance().mIsRebuild = true;
    Lost(r4, 20, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("r4"));
    Lost(r0, 10, ePlayerActionState::eLeaveTable);
    Post(eMsg::ePlayerLevelGame, std::string("r0"));
    Frame();
    auto chips = Chips();
    ASSERT_TRUE(chips->mDropNum);
    EXPECT_NEAR(glm::distance(ChipAt(chips->mDropNum), DropAnchor()), 0.f, 1e-4f);
    // The dropped 20 points and the 10 of the player who left share one pile: 30 times 50 is
    // 1,500.
    EXPECT_EQ(Label(chips->mDropNum), "1,500");
    // Full scale shows that no drop-in animation is still running on the chip.
    EXPECT_EQ(engine::RectTransform::Of(chips->mDropNum->mChip())->localScale, glm::vec3(1.f));
    EXPECT_EQ(PilesOnTable(), 1u);
    // The flag sits on the singleton controller, so it is put back for whatever runs next.
    Gin13Rummy::Instance().mIsRebuild = false;
}

TEST_F(Gin13DeskChipsTest, NoPileForANothingLostDropOrASecondPileOfASeat) {
    ASSERT_NE(OpenPoints(), nullptr);
    test::LogCapture log;
    // An id the table does not seat has lost nothing.
    Post(eMsg::ePlayerDroped, std::string("ghost"));
    Lost(r4, 0, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("r4"));
    // One warning comes from the unknown id and one from r4's loss of 0. The logged text says that
    // the lost gold is 0.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "丢失的金币为0"), 2);
    EXPECT_FALSE(Chips()->mDropNum);
    EXPECT_EQ(PilesOnTable(), 0u);

    // r0 leaves, then is somehow reported declared: its seat already holds a pile.
    Lost(r0, 10, ePlayerActionState::eLeaveTable);
    Post(eMsg::ePlayerLevelGame, std::string("r0"));
    // Lets the first pile finish its flight, so the second message meets a settled table.
    Run(2.0);
    Lost(r0, 10, ePlayerActionState::eDeclared);
    Post(eMsg::eRivalDeclared, std::string("r0"));
    EXPECT_EQ(Chips()->mEachChips.size(), 1u);
}

TEST_F(Gin13DeskChipsTest, TheDeclareGivesEachDeclaredLoserAPileNeverAboveItsBalance) {
    // Each case gives one currency that should decide the amount and sets the other to a value
    // that would show a different result if it were read by mistake.
    struct Case {
        const char* name;
        PlayMethodType method;
        int32_t gold, gem, points;
        const char* shown;
    };
    // All cases lose 40 points, worth 2,000. A balance of 900 caps that at 900, while 5,000 leaves
    // it whole. Gem amounts are shown divided by 1,000, so 2,000 reads 2.00 and a cap of 1,500
    // reads 1.50.
    const Case cases[] = {
        {"gold below the loss", Play_13, 900, 99999, 40, "900"},
        {"loss below the gold", Play_13, 5000, 0, 40, "2,000"},
        // Gem tables lose gems: the cap is the gem balance, not the gold.
        {"gems below the loss", Play_13Gem, 999999, 1500, 40, "1.50"},
        {"loss below the gems", Play_13Gem, 0, 9000, 40, "2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The play method and the balances are in place before the table opens, and the table is
        // closed after each case so that no pile carries over.
        PlayMethod(c.method);
        r4->mGamePlayer->mutable_info()->set_gold(c.gold);
        r4->mGamePlayer->mutable_info()->set_gem(c.gem);
        ASSERT_NE(OpenPoints(), nullptr);
        Lost(r4, c.points, ePlayerActionState::eDeclared);
        Lost(me, 0, ePlayerActionState::eDeclared, ePlayerWinState::eWin);
        Lost(r0, 20, ePlayerActionState::eDroped);
        Lost(r1, 30, ePlayerActionState::eDeclaring);
        Post(eMsg::eGameDeclarCallBack);
        auto chips = Chips();
        // Only r4: the winner, the dropped and the still declaring get none.
        ASSERT_EQ(chips->mEachChips.size(), 1u);
        // Long enough for the 0.3 s drop-in. The pile then stays at its seat, as a declare pile
        // does not fly to the drop anchor.
        Run(0.4);
        EXPECT_EQ(Label(chips->mEachChips[0]), c.shown);
        EXPECT_NEAR(glm::distance(ChipAt(chips->mEachChips[0]), SeatChipPos("r4")), 0.f, 1e-4f);
        Close();
    }
}

TEST_F(Gin13DeskChipsTest, ARivalsDeclareShowsItsPileAndTellsTheHeads) {
    ASSERT_NE(OpenPoints(), nullptr);
    test::BusLog bus({eMsg::eRivalDeclaredShowChipDown});
    Lost(r4, 40, ePlayerActionState::eDeclared);
    Post(eMsg::eRivalDeclared, std::string("r4"));
    ASSERT_EQ(bus.Count(eMsg::eRivalDeclaredShowChipDown), 1);
    // The message passes on the id of the seat whose pile appeared.
    EXPECT_EQ(std::any_cast<std::string>(*bus.LastExtra(eMsg::eRivalDeclaredShowChipDown)), "r4");
    ASSERT_EQ(Chips()->mEachChips.size(), 1u);
    // The declare result comes later; the seat keeps its one pile.
    Post(eMsg::eGameDeclarCallBack);
    EXPECT_EQ(Chips()->mEachChips.size(), 1u);
    EXPECT_EQ(PilesOnTable(), 1u);
}

TEST_F(Gin13DeskChipsTest, TheOwnDropRollsTheBalanceDownNeverBelowZero) {
    ASSERT_NE(OpenPoints(), nullptr);
    EXPECT_EQ(Balance(), "4,000");
    Lost(me, 20, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("me"));
    Run(2.0);
    EXPECT_EQ(Balance(), "3,000");
    // The text shows where the roll has got to and GetToNum where it is heading. Both must be
    // 3,000: 4,000 less 20 points at 50.
    EXPECT_EQ(NumberShowAni::Get(view->Coin_txt->gameObject())->GetToNum(), Decimal::FromInt(3000));

    // A later leave that costs more than is left stops at 0.
    Close();
    // The drop above left the player in the dropped state, so it is set back to normal before a
    // new table opens.
    me->mActionState(ePlayerActionState::eNormal);
    ASSERT_NE(OpenPoints(), nullptr);
    // 200 points cost 10,000, more than the 4,000 the player sat down with, so the balance stops
    // at 0.
    Lost(me, 200, ePlayerActionState::eLeaveTable);
    Post(eMsg::ePlayerLevelGame, std::string("me"));
    Run(2.0);
    EXPECT_EQ(Balance(), "0");
}

TEST_F(Gin13DeskChipsTest, ThePoolTableOnlyPutsTheOwnHandAwayAtTheDeclare) {
    ASSERT_NE(OpenWith(std::make_shared<GinPool13GameViewCreator>()), nullptr);
    // The pool table is opened through OpenWith, which does not fill the fixture's view as
    // OpenPoints does.
    view = game_view::mIns();
    ASSERT_NE(view->GetFunctionModel<PoolDropDeclareShow>(), nullptr);
    // Switched on first, so that finding it inactive afterwards proves the declare result put it
    // away.
    view->selfDeclare_tr->gameObject()->SetActive(true);
    Lost(me, 30, ePlayerActionState::eDeclared);
    Lost(r4, 20, ePlayerActionState::eDroped);
    Post(eMsg::ePlayerDroped, std::string("r4"));
    Post(eMsg::eGameDeclarCallBack);
    EXPECT_FALSE(view->selfDeclare_tr->gameObject()->activeSelf());
    EXPECT_TRUE(Chips()->mEachChips.empty());
    EXPECT_EQ(PilesOnTable(), 0u);
}

// A tutorial table shows its own balance: the wallet's changes and the round's
// buckle leave it at 100000 with the win's 101080 as the next roll's target.
TEST_F(Gin13DeskChipsTest, ATutorialBalanceIgnoresTheWalletUntilItsWinRollsIt) {
    // Starts from the current hooks and replaces one, so the others the scene relies on stay in
    // force.
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    hooks.isInTutorial = [] { return true; };
    Gin13Rummy::SetHooks(std::move(hooks));
    ASSERT_NE(OpenPoints(), nullptr);
    EXPECT_EQ(Balance(), "100,000");
    NumberShowAni* roll = NumberShowAni::Get(view->Coin_txt->gameObject());
    for (eMsg ms : {eMsg::eBucklePoolGold, eMsg::eBuyGoldSuc, eMsg::eRefreshHeadInfo}) {
        Post(ms);
        Run(1.0);
        EXPECT_EQ(Balance(), "100,000") << static_cast<int>(ms);
        EXPECT_EQ(roll->GetToNum(), Decimal::FromInt(Gin13CoinModel::kTutorialTarget)) << static_cast<int>(ms);
    }
    // The wallet messages left the target alone, so starting the roll now takes the text from
    // 100,000 to 101,080.
    roll->ShowAni(false);
    Run(1.0);
    EXPECT_EQ(Balance(), "101,080");
}

}  // namespace
}  // namespace poke
