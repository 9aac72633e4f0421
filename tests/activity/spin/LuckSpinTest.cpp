// The server-given spin: the lobby keeps the pushed spin and opens its wheel,
// which turns to the server's sectors, claims once and closes.
#include <gtest/gtest.h>

#include "engine/ui/widgets/Text.h"
#include "tests/activity/spin/SpinScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Plays the server's part: a pushed spin message is stored by the lobby as the pending spin and
// opens the wheel view, which a swipe then sets turning. The tests follow that spin to its end,
// where one claim is sent, the pending spin is used up and the view closes. They also take the
// ways out that claim nothing. Claims are counted from the messages the recorded connection sent,
// so the count covers everything since sign-in.
struct LuckSpin : test::SpinScene {
    void SetUp() override {
        SpinScene::SetUp();
        SignIn(kLevel3, AllDone());
    }
    static role::S2CLuckySpinData Spin(int32_t outerDisk, int32_t outerAt, int32_t innerDisk, int32_t innerAt) {
        role::S2CLuckySpinData m;
        common::LuckySpinData* d = m.mutable_spindata();
        d->set_outerdiskid(outerDisk);
        d->set_outerdiskhitpos(outerAt);
        d->set_innerdiskid(innerDisk);
        d->set_innerdiskhitpos(innerAt);
        return m;
    }
    // Finds the view among the open pop-ups and skips one that is no longer present. Declaring
    // this overload hides the inherited Shown(node), which is why the struct brings that one back
    // with a using.
    luckSpin_view* Shown() const {
        for (UIBase* v : UI().PopViews())
            if (auto* s = dynamic_cast<luckSpin_view*>(v); s && UIBase::IsPresent(s)) return s;
        return nullptr;
    }
    size_t Claims() const { return web->Count(eMsgId::CMD_C2S_ROLE_REWARD_LUCKY_SPIN); }
    using SpinScene::Shown;
};

TEST_F(LuckSpin, ThePushedSpinOpensItsWheelLabelledByItsDisks) {
    struct Case {
        int32_t disk;
        const char* icon;
        const char* first;
        const char* last;
    };
    const Case cases[] = {{50, "Assets/client_res/ui_atlas/common/icon_coin.asset", "1,000", "2M"},
                          {51, "Assets/client_res/ui_atlas/common/icon_diamond.asset", "1", "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disk);
        Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(c.disk, 1, 60, 1));
        ASSERT_TRUE(Lobby()._curLuckSpinData.has_value());
        luckSpin_view* view = Shown();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(SpriteOf(view->outCircleItemList[0]->Find("icon")), c.icon);
        EXPECT_EQ(TextOf(view->outCircleItemList[0], "rewardLabel"), c.first);
        EXPECT_EQ(TextOf(view->outCircleItemList[11], "rewardLabel"), c.last);
        EXPECT_EQ(TextOf(view->inCircleItemList[7], "normalLabel"), "x10") << "a small x on the wheel";
        Frame();
        EXPECT_TRUE(Shown(view->tutorialHandle_tr)) << "the hand invites the swipe";
        // Each case closes its view, so the next push is checked on a newly opened wheel.
        UI().CloseView(luckSpin_view::kName, view);
        Frame();
    }
}

TEST_F(LuckSpin, ACompletedSpinClaimsOnceAndClosesAndASwipeMeanwhileStartsNothing) {
    Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(50, 1, 60, 1));
    luckSpin_view* view = Shown();
    ASSERT_NE(view, nullptr);
    Run(0.3);
    Swipe(view->dialOutCircle_tr, 140.f);
    ASSERT_TRUE(view->wheel.IsTurning());
    EXPECT_FALSE(Shown(view->tutorialHandle_tr));
    // Sector 1 on both rings adds nothing to the whole turns, six for the outer and five for the
    // inner.
    EXPECT_FLOAT_EQ(view->wheel.outCircleTotalDegree, -2160.f);
    EXPECT_FLOAT_EQ(view->wheel.inCircleTotalDegree, 1800.f);
    Run(2.0);
    Swipe(view->dialOutCircle_tr, 140.f);
    sounds.clear();
    Tap(view->btnClose_tr);
    EXPECT_EQ(sounds, (std::vector<int>{40}));
    EXPECT_TRUE(Boxes().empty()) << "the close button only sounds while the wheel turns";
    // A spin lasts about 8.3 seconds, and 2 have passed. Seven more finish the first spin but
    // would not finish one restarted by the second swipe, so a claim by now shows that the swipe
    // changed nothing.
    Run(7.0);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(Lobby()._curLuckSpinData.has_value()) << "the claim uses up the pending spin";
    EXPECT_EQ(Shown(), nullptr) << "closed after the claim";
    Run(1.0);
    EXPECT_EQ(Claims(), 1u);
}

TEST_F(LuckSpin, ClosingBeforeTheSpinAsksAndClaimsNothing) {
    Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(51, 4, 60, 2));
    luckSpin_view* view = Shown();
    ASSERT_NE(view, nullptr);
    Run(0.3);
    Tap(view->btnClose_tr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(Boxes()[0], 0), "Notice");
    // Agreeing to the question closes the view, and the unspun wheel sends no claim.
    PressSure(Boxes()[0]);
    Run(1.0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Claims(), 0u);
}

TEST_F(LuckSpin, ASpinTheWheelCannotShowClosesAtOnceUnclaimed) {
    struct Case {
        const char* name;
        int32_t outerDisk, outerAt, innerDisk, innerAt;
    };
    // Sectors count from 1, up to 12 on the outer ring and 8 on the inner, so 13 and 0 lie just
    // outside. The last case has valid sectors and fails on its disk alone.
    const Case cases[] = {{"outer sector 13", 50, 13, 60, 1},
                          {"inner sector 0", 50, 1, 60, 0},
                          {"no such disk", 77, 1, 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(c.outerDisk, c.outerAt, c.innerDisk, c.innerAt));
        Frame();
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "luckSpin_view closed"));
    }
    // Clears the pending spin so that the view, opened directly this time, finds none; that is
    // logged as a warning, where an unusable spin is an error.
    Lobby()._curLuckSpinData.reset();
    test::LogCapture log;
    Open<luckSpin_view>(luckSpin_view::kName);
    Frame();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no pending lucky spin"));
    EXPECT_EQ(Claims(), 0u);
}

TEST_F(LuckSpin, DuringAGameTheWheelWaitsForTheLobby) {
    // The test keeps its own pointer to the entry, so it can end the game by clearing the flag
    // after handing the entry over.
    auto entry = std::make_shared<test::FakeGameEntry>();
    entry->flags.gin13 = true;
    LobbyHosts::SetGameEntry(entry);
    Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(50, 2, 60, 3));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Lobby()._curLuckSpinData.has_value());
    entry->flags.gin13 = false;
    // The stored spin opens its wheel on the return to the lobby, with no second push from the
    // server.
    Lobby().EnterLobby();
    EXPECT_NE(Shown(), nullptr);
}

TEST_F(LuckSpin, AHiddenWheelRunsNoUpdate) {
    Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, Spin(50, 1, 60, 1));
    luckSpin_view* view = Shown();
    ASSERT_NE(view, nullptr);
    Run(0.3);
    Swipe(view->dialOutCircle_tr, 140.f);
    // One second into a spin of about 8.3 the rings are still far from their targets, so an
    // unchanged angle later means that updates stopped and not that the spin ended.
    Run(1.0);
    view->gameObject()->SetActive(false);
    const float progress = view->wheel._curDegreeOutCircle;
    Run(1.0);
    EXPECT_FLOAT_EQ(view->wheel._curDegreeOutCircle, progress);
}

}  // namespace
}  // namespace poke
