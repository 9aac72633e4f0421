// The table's stage machine on the stepped clock: what each stage does when
// it begins and ends, and when the settlement board comes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/rummy500/rummy500_view.h"
#include "tests/rummy500/Rummy500StageFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Posts ePlayStage messages at the table's stage machine, steps the clock, and checks what began,
// what ended and when. Results come back by three routes: the hook counters of the base fixture,
// the list of views opened by name, and the messages that bus has kept. The counters and the bus
// add up over a whole test, so later checks expect running totals unless the test clears them. The
// bus is made before the systems and dropped before they are, so it watches from the moment they
// are built.
class Rummy500Stages : public Rummy500StageFixture {
protected:
    std::unique_ptr<TableBus> bus;

    void SetUp() override {
        Rummy500StageFixture::SetUp();
        // These are the messages the tests count; FreshCount reads the eFreshUI ones.
        bus = std::make_unique<TableBus>(std::vector<eMsg>{eMsg::eRummy500DealingCardsFinish, eMsg::eFreshUI,
                                                         eMsg::eFreshPlayer, eMsg::eRY500SingleGameEnd,
                                                         eMsg::eEnterLobby, eMsg::eGetGameViewIns});
        BuildSystems();
    }
    void TearDown() override {
        bus.reset();
        Rummy500StageFixture::TearDown();
    }
    // Gives -1 when no stage is running, which is how the quit test sees that the stage has ended.
    int32_t CurrentId() const {
        IGameStage* s = stages->GetCurrentStage();
        return s ? s->stageName() : -1;
    }
};

TEST_F(Rummy500Stages, ARoundRunsFromTheEnterToTheNextRoundOnTheClock) {
    Play(eRY500Stage::eEnterGame);
    Frame();
    rummy500_view* view = rummy500_view::mIns();
    ASSERT_NE(view, nullptr) << "the enter stage opens the table view";
    EXPECT_TRUE(IsOpen(rummy500_view::kViewName));
    EXPECT_TRUE(data->mIsInGame);
    EXPECT_TRUE(data->mIsRoundReady);
    EXPECT_EQ(bus->Of(eMsg::eGetGameViewIns).size(), 0u) << "no tutorial runs";

    data->mIsRoundReady = true;
    // Shown on purpose, so that the check for hidden after the deal begins proves the stage hid
    // it.
    view->willBegin_tr->gameObject()->SetActive(true);
    Play(eRY500Stage::eDealingCard);
    EXPECT_FALSE(Shown(view->willBegin_tr));
    EXPECT_FALSE(data->mIsRoundReady);
    EXPECT_EQ(dealsStarted, 1);
    // The deal hook answers 3.0 s. The clock stands at 2.8 s here and at 3.1 s after the next run,
    // so the two checks lie on either side of the end.
    Run(kDealSeconds - 0.2);
    EXPECT_EQ(fanInits, 0) << "the fan waits for the deal's animation";
    Run(0.3);
    EXPECT_EQ(fanInits, 1);
    EXPECT_EQ(bus->Of(eMsg::eRummy500DealingCardsFinish).size(), 1u);

    Play(eRY500Stage::ePlay);
    EXPECT_TRUE(data->mIsPlayStage);
    EXPECT_EQ(fanInits, 1) << "the hand went to the fan once this deal";
    EXPECT_EQ(dealsEnded, 1);

    Play(eRY500Stage::eSettlement);
    // 2.9 s is just short of the 3 s wait, and the next 0.2 s carries the clock past it to 3.1 s.
    Run(2.9);
    EXPECT_EQ(Opened("ry500jiesuan_view"), 0);
    Run(0.2);
    EXPECT_EQ(Opened("ry500jiesuan_view"), 1) << "3 s after the settlement began";
    EXPECT_EQ(bus->FreshCount(eRummy500UI::eRstState), 1);
    EXPECT_EQ(bus->Of(eMsg::eFreshPlayer).size(), 1u);
    EXPECT_EQ(data->mPlayers.GetInitHandCardsNum(), 0);
    EXPECT_TRUE(IsOpen(rummy500_view::kViewName)) << "the board opens over the table";

    // The board is still open when the next round is ready: it is closed first.
    int board = 0;
    // The address of a local int serves only as a non-null marker. It must not be read through,
    // and the hook that closes the board merely counts, so the test puts the null back itself.
    data->mSettleView = reinterpret_cast<ry500jiesuan_view*>(&board);
    data->mIsPlayStage = true;
    Play(eRY500Stage::eNextRoundReady);
    data->mSettleView = nullptr;
    EXPECT_EQ(settleCloses, 1);
    EXPECT_EQ(bus->Of(eMsg::eRY500SingleGameEnd).size(), 1u);
    // A running total: one reset from the settlement and one from this stage.
    EXPECT_EQ(bus->FreshCount(eRummy500UI::eRstState), 2);
    EXPECT_FALSE(data->mIsPlayStage) << "the round's data is reset";
    EXPECT_TRUE(data->mIsInGame);
    EXPECT_TRUE(data->mIsRoundReady);

    Play(eRY500Stage::eDealingCard);
    Run(kDealSeconds + 0.1);
    EXPECT_EQ(fanInits, 2) << "once per deal";
}

// The turn comes at 1.0 s of a 3.0 s deal. Ending the deal stage hands out the cards at once, and
// the further 3.0 s takes the clock to 4.0 s, past the time the deal's own callback was due, to
// show that it does not hand them out again.
TEST_F(Rummy500Stages, ATurnDuringTheDealLaysTheHandOutAtOnceAndOnlyOnce) {
    Play(eRY500Stage::eEnterGame);
    Play(eRY500Stage::eDealingCard);
    Run(1.0);
    Play(eRY500Stage::ePlay);
    EXPECT_EQ(dealsEnded, 1);
    EXPECT_EQ(fanInits, 1);
    EXPECT_EQ(bus->Of(eMsg::eRummy500DealingCardsFinish).size(), 1u);
    Run(kDealSeconds);
    EXPECT_EQ(fanInits, 1) << "the dealing callback was settled by the stage's end";
    EXPECT_EQ(CurrentId(), static_cast<int32_t>(eRY500Stage::ePlay));
}

TEST_F(Rummy500Stages, LeavingDuringTheSettlementNeverOpensTheBoard) {
    Play(eRY500Stage::eEnterGame);
    Play(eRY500Stage::eSettlement);
    // The leave comes 2.0 s into the 3 s wait, and the next 3.0 s runs well past the moment the
    // board would have opened.
    Run(2.0);
    Post(eMsg::eGameOver);
    Run(3.0);
    EXPECT_EQ(Opened("ry500jiesuan_view"), 0);
    EXPECT_EQ(Opened("lobby_view_v2"), 1);
    EXPECT_FALSE(IsOpen(rummy500_view::kViewName));
    EXPECT_EQ(fanDisposals, 1);
    EXPECT_FALSE(data->mIsInGame);
    EXPECT_EQ(bus->Of(eMsg::eEnterLobby).size(), 1u);
    const OpenedByName* lobby = LastOpened("lobby_view_v2");
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->args.size(), 1u);
    // any_cast needs the exact type, so an argument sent as a plain int would throw here instead
    // of comparing equal.
    EXPECT_EQ(std::any_cast<PlayMethodType>(lobby->args[0]), Play_Rummy500);
    // The machine listens no more.
    Play(eRY500Stage::eEnterGame);
    EXPECT_FALSE(IsOpen(rummy500_view::kViewName));
}

TEST_F(Rummy500Stages, AStageAlreadyRunningOrUnknownOnlyLogs) {
    Play(eRY500Stage::eEnterGame);
    Play(eRY500Stage::ePlay);
    // Cleared by hand as a marker: if ePlay began a second time, it would turn true again.
    data->mIsPlayStage = false;
    // Captured only from here, so the three errors are the repeated stage, then 6, then -1, in the
    // order they were posted.
    LogCapture log;
    Play(eRY500Stage::ePlay);
    EXPECT_FALSE(data->mIsPlayStage) << "the running stage does not begin again";
    for (int32_t id : {6, -1}) Post(eMsg::ePlayStage, id);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("stage:2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("stage is null:6"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("stage is null:-1"), std::string::npos) << errors[2];
    EXPECT_EQ(CurrentId(), static_cast<int32_t>(eRY500Stage::ePlay));
}

// Quit leaves no current stage. That is why the same deal stage may begin again right after, where
// a stage still running would be refused.
TEST_F(Rummy500Stages, QuitEndsTheStageAndTheNextStageBeginsNormally) {
    Play(eRY500Stage::eEnterGame);
    Play(eRY500Stage::eDealingCard);
    Post(eMsg::eQuitGame);
    EXPECT_EQ(CurrentId(), -1);
    EXPECT_EQ(fanInits, 1) << "ending the deal hands the cards over";
    Play(eRY500Stage::eDealingCard);
    EXPECT_EQ(CurrentId(), static_cast<int32_t>(eRY500Stage::eDealingCard));
    EXPECT_EQ(dealsStarted, 2);
}

TEST_F(Rummy500Stages, OnlyTheRummy500TutorialGetsTheTableView) {
    struct Case {
        std::optional<int32_t> tutorial;
        int posts;
    };
    // No tutorial, a tutorial of type 1, and type 2, the one type that gets the view. The hook
    // reads the tutorial field at each call, so assigning it is enough to change the case.
    for (const Case& c : {Case{std::nullopt, 0}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.tutorial ? *c.tutorial : -1);
        tutorial = c.tutorial;
        bus->mPosts.clear();
        tutorialStarts = 0;
        // Ends the enter stage left by the case before; without this the next eEnterGame would
        // count as already running and do nothing.
        Post(eMsg::eQuitGame);
        Play(eRY500Stage::eEnterGame);
        EXPECT_EQ(tutorialStarts, c.posts);
        const auto posts = bus->Of(eMsg::eGetGameViewIns);
        ASSERT_EQ(static_cast<int>(posts.size()), c.posts);
        if (c.posts) {
            EXPECT_EQ(std::any_cast<rummy500_view*>(posts[0].extra), rummy500_view::mIns());
        }
    }
}

}  // namespace
}  // namespace poke::test
