// The watcher's tip and the own turn's time warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"
#include "client/teenpatti/TeenPattiExtensionSystem.h"
#include "client/teenpatti/TeenPattiObserverSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/teenpatti/TeenPattiTableFixture.h"

namespace poke {
namespace {

using test::BusLog;
using test::kSelf;
using N = TeenPattiViewNodes;

// The observer system is created after both seats are filled, and the bus log after it, so nothing
// posted during setup counts. The log counts eSwitchTable alone, which is how the tests tell a
// press that asks for another table from one that merely hides the tip.
class TeenPattiWatcherTest : public test::TeenPattiTableFixture {
protected:
    std::unique_ptr<TeenPattiObserverSystem> observer;
    std::unique_ptr<BusLog> bus;

    void SetUp() override {
        TeenPattiTableFixture::SetUp();
        SeatAt(kSelf, 2, 0, 0, true);
        SeatAt("a", 3);
        observer = SystemBase::Create<TeenPattiObserverSystem>();
        bus = std::make_unique<BusLog>(std::vector<eMsg>{eMsg::eSwitchTable});
    }
    // False covers three states: no tip, a tip without an object, and a tip whose object is
    // inactive. A test that must know the tip was made has to look at Tips() as well.
    bool TipShown() const {
        const ObserverTips* tips = observer->Tips();
        return tips && tips->mOb_ && tips->mOb_->activeSelf();
    }
    // The flag is written into the player record before eFreshPlayer goes out, because the message
    // carries no state itself. It needs the own seat that SetUp fills, as the looked-up record is
    // used unchecked.
    void Watching(bool watcher) {
        data->mPlayers.GetPlayerById(kSelf)->mPlayer.mutable_info()->set_iswatcher(watcher);
        Post(eMsg::eFreshPlayer);
    }
};

TEST_F(TeenPattiWatcherTest, WatcherNoticeMakesTheTipOverTheTable) {
    EXPECT_EQ(observer->Tips(), nullptr);
    Post(eMsg::eObserver);
    const ObserverTips* tips = observer->Tips();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->mOb_, nullptr);
    EXPECT_EQ(tips->mOb_->parent(), view->Find(N::kFirstView));
    EXPECT_TRUE(TipShown());
    ASSERT_NE(tips->mShowText, nullptr);
    EXPECT_EQ(tips->mShowText->text(), "SHARED_34");
    EXPECT_TRUE(tips->mShowText->gameObject()->activeSelf());
    ASSERT_NE(tips->mTimeText, nullptr);
    EXPECT_FALSE(tips->mTimeText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(tips->mDesBack)->anchoredPosition.y, 40.f + 50.f);

    // Comparing the pointers shows that a second notice keeps the existing tip instead of
    // replacing it with an equal one.
    Post(eMsg::eObserver);
    EXPECT_EQ(observer->Tips(), tips) << "one tip a round";
}

TEST_F(TeenPattiWatcherTest, TheTipGoesByItsButtonsOrWhenTheWatcherIsSeated) {
    Post(eMsg::eObserver);
    Watching(true);
    EXPECT_TRUE(TipShown()) << "still watching";
    Watching(false);
    EXPECT_FALSE(TipShown()) << "seated without a press";

    Post(eMsg::eObserver);
    EXPECT_FALSE(TipShown()) << "a tip hidden this round stays hidden";
    // Another notice does not bring the hidden tip back, so it is shown directly here to give the
    // wait button something to hide.
    observer->EnableObserverUI(true);
    Press(observer->Tips()->mBtnWait);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 0);
}

TEST_F(TeenPattiWatcherTest, TipSwitchHasNoWaitAndLeavesTheMenusTime) {
    auto buttons = SystemBase::Create<TeenPattiBtnListenerSystem>();
    Post(eMsg::eGameViewCreate);
    Run(11.0);
    Press(N::BtnSwitchTable_tr);
    ASSERT_EQ(bus->Count(eMsg::eSwitchTable), 1);
    // Taken after the menu's press, so the comparison below would fail if the tip's switch wrote
    // its own time over it.
    const float menuTime = TeenPattiData::mSwitchBtnNowTime;

    // No time is run between the two presses. If the tip's button shared the menu's wait, the
    // count would stay at 1 instead of reaching 2.
    Post(eMsg::eObserver);
    Press(observer->Tips()->mBtnSwitch);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 2) << "within 10 s of the menu's switch";
    EXPECT_FALSE(TipShown());
    EXPECT_FLOAT_EQ(TeenPattiData::mSwitchBtnNowTime, menuTime);
    EXPECT_TRUE(test::QueuedToasts().empty());
}

TEST_F(TeenPattiWatcherTest, ATipGoneWithItsViewIsForgottenAndMadeAgain) {
    Post(eMsg::eObserver);
    UIManager::Instance().CloseView(N::kViewName);
    Frame();
    // The refresh reaches an observer whose tip went with the closed view, so it must drop the
    // stale tip rather than try to hide it.
    Watching(false);
    EXPECT_EQ(observer->Tips(), nullptr);
    OpenView();
    Post(eMsg::eObserver);
    ASSERT_NE(observer->Tips(), nullptr);
    EXPECT_EQ(observer->Tips()->mOb_->parent(), view->Find(N::kFirstView));
}

TEST_F(TeenPattiWatcherTest, NoOverlayRootOrNoTemplateStillGivesATip) {
    view->Find(N::kFirstView)->Destroy();
    Frame();
    Post(eMsg::eObserver);
    ASSERT_NE(observer->Tips(), nullptr) << "made at the top without the overlay root";
    // This loader finds nothing for any key, so no template can be read from here on.
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, engine::TemplateAssets{}));
    // The first observer already holds a tip, so a second one is needed to make a tip without a
    // template. Its tip exists but has no object, and the refresh must cope with that.
    auto other = SystemBase::Create<TeenPattiObserverSystem>();
    Post(eMsg::eObserver);
    Watching(false);
    EXPECT_EQ(other->Tips()->mOb_, nullptr);
}

TEST_F(TeenPattiWatcherTest, TurnWarningOnlyOnTheOwnTurnAndCutByTheNextTurn) {
    auto extension = SystemBase::Create<TeenPattiExtensionSystem>();
    struct Case {
        const char* name;
        bool ownTurn, vibration;
        int vibrations;
        bool heard;
    };
    // Sound and vibration are checked apart: switching vibration off on the own turn takes the
    // count from 1 to 0 while the sound is still asked for once.
    for (const Case& c : {Case{"a rival's turn", false, true, 0, false}, Case{"the own turn", true, true, 1, true},
                          Case{"the own turn, vibration off", true, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        vibrations = 0;
        vibrationOn = c.vibration;
        sounds->asked.clear();
        data->mTurn.mIsMyTurn = c.ownTurn;
        Post(eMsg::eTurnTimeWarn);
        Frame();
        EXPECT_EQ(vibrations, c.vibrations);
        EXPECT_EQ(sounds->Count(TeenPattiExtensionSystem::kWarnSound), c.heard ? 1 : 0);
        // The source is expected in the rival's case too, where it exists but stays silent.
        engine::AudioSource* source = extension->WarnSource();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->isPlaying(), c.heard);
        Post(eMsg::eFreshTurn);
        EXPECT_FALSE(source->isPlaying()) << "the next turn cuts it off";
    }
    Post(eMsg::eGameOver);
    EXPECT_EQ(extension->WarnSource(), nullptr) << "released with the round";
    data->mTurn.mIsMyTurn = true;
    vibrations = 0;
    Post(eMsg::eTurnTimeWarn);
    EXPECT_EQ(vibrations, 0);
}

}  // namespace
}  // namespace poke
