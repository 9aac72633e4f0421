// Both spin views hidden in the middle of a spin: nothing of theirs runs,
// their rings, lamps and countdown stand as the hide left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/activity/spin/SpinScene.h"

namespace poke {
namespace {

// What a wheel's step changes: the rings' progress and shown angles, the
// lamps' cycle and which lamps are lit.
struct WheelPose {
    float outDegree = 0.f, inDegree = 0.f, lampTime = 0.f;
    int lampIndex = 0;
    glm::quat outRing{1.f, 0.f, 0.f, 0.f}, inRing{1.f, 0.f, 0.f, 0.f};
    std::vector<bool> lit;

    static WheelPose Of(const DialWheel& wheel, engine::GameObject* outRing, engine::GameObject* inRing) {
        WheelPose p;
        p.outDegree = wheel._curDegreeOutCircle;
        p.inDegree = wheel._curDegreeInCircle;
        p.lampTime = wheel._time;
        p.lampIndex = wheel._lightIndex;
        p.outRing = engine::RectTransform::Of(outRing)->localRotation;
        p.inRing = engine::RectTransform::Of(inRing)->localRotation;
        for (engine::GameObject* lamp : wheel.lightsList) p.lit.push_back(DialWheel::IsLit(lamp));
        return p;
    }
    bool operator==(const WheelPose&) const = default;
};

struct HiddenSpin : test::SpinScene {
    void SetUp() override {
        SpinScene::SetUp();
        SignIn(kLevel3, AllDone());
    }
    luckSpin_view* ShownLuckSpin() const {
        for (UIBase* v : UI().PopViews())
            if (auto* s = dynamic_cast<luckSpin_view*>(v); s && UIBase::IsPresent(s)) return s;
        return nullptr;
    }
};

TEST_F(HiddenSpin, AHiddenDialsRingsLampsAndCountdownStandUntilItIsShownAgain) {
    OpenActivity(3725);
    dial_view* view = OpenDial();
    ASSERT_NE(view, nullptr);
    Settle();
    Swipe(view->dialOutCircle_tr, 150.f);
    role::ReturnRoulettelNum result;
    for (int32_t row : {2, 15}) result.add_roulette(row);
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, result);
    Run(1.0);
    ASSERT_TRUE(view->wheel.isOutCircleDialOpen && view->wheel.isInCircleDialOpen);
    ASSERT_EQ(view->wheel.mCurDialWorkType, DialWorkState::Working);
    ASSERT_FALSE(view->wheel.lightsList.empty());

    UI().HideView(dial_view::kName);
    const WheelPose hidden = WheelPose::Of(view->wheel, view->dialOutCircle_tr, view->dialInCircle_tr);
    const std::string shownTime = Text(view->surplusTimeLabel_txt);
    // A countdown still running would write the new time (under a minute) within a second.
    Lobby().openActivityItemDic[dial_view::kLuckSpin].set_time(42);
    Run(2.0);
    EXPECT_EQ(WheelPose::Of(view->wheel, view->dialOutCircle_tr, view->dialInCircle_tr), hidden)
        << "the rings and the lamps stand";
    EXPECT_EQ(Text(view->surplusTimeLabel_txt), shownTime) << "the countdown stands";

    ASSERT_EQ(OpenDial(), view) << "the cached view comes back";
    Run(1.1);
    EXPECT_LT(view->wheel._curDegreeOutCircle, hidden.outDegree) << "the outer ring turns on from where it stood";
    EXPECT_GT(view->wheel._curDegreeInCircle, hidden.inDegree) << "the inner ring turns on from where it stood";
    // The lobby has counted the 42 seconds on meanwhile; the view shows its time again.
    EXPECT_EQ(Text(view->surplusTimeLabel_txt).substr(0, 6), "00:00:") << "the countdown ticks again";
}

TEST_F(HiddenSpin, ALuckSpinUnderAHiddenParentStandsAndTurnsOnWhenItComesBack) {
    role::S2CLuckySpinData spin;
    common::LuckySpinData* d = spin.mutable_spindata();
    d->set_outerdiskid(50);
    d->set_outerdiskhitpos(1);
    d->set_innerdiskid(60);
    d->set_innerdiskhitpos(1);
    Reply(eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, spin);
    luckSpin_view* view = ShownLuckSpin();
    ASSERT_NE(view, nullptr);
    Run(0.3);
    Swipe(view->dialOutCircle_tr, 140.f);
    Run(1.0);
    ASSERT_TRUE(view->wheel.isOutCircleDialOpen && view->wheel.isInCircleDialOpen);
    ASSERT_EQ(view->wheel.mCurDialWorkType, DialWorkState::Working);

    // The view's own object stays active: only the layer above it is hidden.
    engine::GameObject* layer = view->gameObject()->parent();
    ASSERT_NE(layer, nullptr);
    layer->SetActive(false);
    ASSERT_TRUE(view->gameObject()->activeSelf());
    const WheelPose hidden = WheelPose::Of(view->wheel, view->dialOutCircle_tr, view->dialInCircle_tr);
    Run(2.0);
    EXPECT_EQ(WheelPose::Of(view->wheel, view->dialOutCircle_tr, view->dialInCircle_tr), hidden);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_REWARD_LUCKY_SPIN), 0u);

    layer->SetActive(true);
    Run(0.5);
    EXPECT_LT(view->wheel._curDegreeOutCircle, hidden.outDegree);
    EXPECT_GT(view->wheel._curDegreeInCircle, hidden.inDegree);
    Run(12.0);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_REWARD_LUCKY_SPIN), 1u) << "the spin still ends and claims once";
}

}  // namespace
}  // namespace poke
