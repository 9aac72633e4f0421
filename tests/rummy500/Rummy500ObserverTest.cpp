/*
 * Drives the watcher tip of a Rummy 500 table through the message bus alone. The fixture opens a
 * real view, seats the own player as a watcher and creates the system, and the tests then post
 * notices, stage changes and the game's end. What they read back is the tip object the system
 * holds, whether it is active, and the messages its buttons send. The tip is made at the first
 * notice and reused later, so its existence and its visibility are checked separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/rummy500/Rummy500ObserverSystem.h"
#include "client/rummy500/rummy500_view.h"
#include "tests/rummy500/Rummy500BoardFixture.h"

namespace poke {
namespace {

using test::BoardScene;

// A table view from its template, the own seat watching, and the watcher system.
struct Rummy500Observer : BoardScene {
    std::unique_ptr<test::BoardBus> bus;
    std::unique_ptr<Rummy500ObserverSystem> system;
    rummy500_view* view = nullptr;

    void SetUp() override {
        BoardScene::SetUp();
        rummy500_view::Register();
        auto opened = UI().OpenView(rummy500_view::kViewName);
        ASSERT_TRUE(opened);
        view = dynamic_cast<rummy500_view*>(*opened);
        ASSERT_NE(view, nullptr);
        data->mView = view;
        data->mSelfId = test::kSelf;
        // The own player is seated as a watcher before the system exists, so the system starts on
        // a table whose seat data is already complete.
        Seat(true);
        bus = std::make_unique<test::BoardBus>(std::vector<eMsg>{eMsg::eSwitchTable});
        system = SystemBase::Create<Rummy500ObserverSystem>();
    }
    void TearDown() override {
        // The system goes first, while the scene that holds its tip is still standing.
        system.reset();
        bus.reset();
        BoardScene::TearDown();
    }
    void Seat(bool watching) {
        // Adding the player does not place him: FreshPlayerPos is a second step and needs the
        // player already in the list.
        game::GamePlayer own = test::Seat(test::kSelf, 0);
        own.mutable_info()->set_iswatcher(watching);
        data->mPlayers.AddOrFreshPlayer(own);
        data->mPlayers.FreshPlayerPos(own);
    }
    // A new round: the stage machine clears the seats first, then the
    // round's seating posts the watcher notice for a player still watching.
    void NextRound(bool stillWatching) {
        data->mPlayers.RstPlayersData();
        MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, Rummy500ObserverSystem::kNextRoundReady);
        Seat(stillWatching);
        if (stillWatching) MsgMgr::Instance().SendMsg(0, eMsg::eObserver);
    }
    // A hidden tip still exists, so a non-null Tips() alone would not prove that the player sees
    // it.
    bool TipShown() const {
        const ObserverTips* tips = system->Tips();
        return tips && tips->mOb_ && tips->mOb_->activeSelf();
    }
};

TEST_F(Rummy500Observer, AWatcherOverTwoRoundsSeesOneTipShownAgainWithWorkingButtons) {
    EXPECT_EQ(system->Tips(), nullptr) << "no tip before the notice";
    MsgMgr::Instance().SendMsg(0, eMsg::eObserver);
    ASSERT_TRUE(TipShown());
    const ObserverTips* tips = system->Tips();
    EXPECT_EQ(tips->mOb_->parent(), view->topCanvas_tr->gameObject());
    EXPECT_EQ(Text(tips->mShowText), "eng:SHARED_34");
    EXPECT_FALSE(Active(tips->mTimeText->gameObject()));
    Click(tips->mBtnWait);
    EXPECT_FALSE(TipShown());

    NextRound(true);
    ASSERT_TRUE(TipShown());
    // The same pointer as before the wait button hid it: the second notice activates the old tip
    // and builds no new one.
    EXPECT_EQ(system->Tips(), tips) << "the table keeps one tip";
    Click(tips->mBtnSwitch);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 1);
    EXPECT_FALSE(TipShown());
}

TEST_F(Rummy500Observer, AWatcherSeatedAtTheNextRoundLosesTheTipAndAnotherStageKeepsIt) {
    MsgMgr::Instance().SendMsg(0, eMsg::eObserver);
    ASSERT_TRUE(TipShown());
    // The seat still says watcher here, and the value differs from kNextRoundReady, the one stage
    // that NextRound sends.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, 3);
    EXPECT_TRUE(TipShown()) << "another stage leaves the tip";
    NextRound(false);
    EXPECT_FALSE(TipShown());
}

TEST_F(Rummy500Observer, TheTableEndingUnsubscribesTheSystem) {
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    // No tip was made before the game ended, so a null Tips() afterwards means that this notice
    // reached no handler.
    MsgMgr::Instance().SendMsg(0, eMsg::eObserver);
    EXPECT_EQ(system->Tips(), nullptr);
}

}  // namespace
}  // namespace poke
