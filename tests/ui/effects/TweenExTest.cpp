#include <vector>

#include "client/ui/effects/TweenEx.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace {

using effectstest::Effects;
using poke::TweenEx;

struct TweenExTest : Effects {
    engine::GameObject* go = nullptr;
    engine::RectTransform* rt = nullptr;
    TweenEx* fx = nullptr;
    void SetUp() override {
        Effects::SetUp();
        go = engine::World::Instance().CreateObject("fx");
        rt = go->AddComponent<engine::RectTransform>();
        fx = go->AddComponent<TweenEx>();
    }
};

TEST_F(TweenExTest, PlayOpensAppendsOrReplacesSlots) {
    EXPECT_EQ(fx->OpenSequence(), nullptr);
    fx->Play(1);
    EXPECT_EQ(fx->SlotCount(), 1);
    auto first = *fx->OpenSequence();
    fx->Play(3);  // not the next slot: nothing
    EXPECT_EQ(fx->SlotCount(), 1);
    EXPECT_EQ(*fx->OpenSequence(), first);
    fx->DOScaleX(2.f, 1.f);
    fx->Play(1);  // replaces slot 1, killing the old sequence
    EXPECT_EQ(fx->SlotCount(), 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NE(*fx->OpenSequence(), first);
}

TEST_F(TweenExTest, SlotSequencePlaysItsTweensInOrder) {
    fx->Play(1).DOLocalMoveX(10.f, 0.5f, false).DOLocalMoveY(20.f, 0.5f, false);
    Frames(16);  // 0.53 s
    EXPECT_NEAR(rt->localPosition().x, 10.f, 1e-3);
    EXPECT_LT(rt->localPosition().y, 20.f);
    Frames(16);
    EXPECT_NEAR(rt->localPosition().y, 20.f, 1e-3);
}

TEST_F(TweenExTest, StopAndStopAllKillSlotsOnly) {
    fx->DoScale(3.f, 1.f);  // before any Play: plays alone
    fx->Play(1).DOLocalMoveX(10.f, 1.f, false);
    fx->Stop(0);
    fx->Stop(2);
    Frames(3);
    EXPECT_GT(rt->localPosition().x, 0.f);
    fx->Stop(1);
    float x = rt->localPosition().x;
    fx->StopAll();
    EXPECT_EQ(fx->SlotCount(), 0);
    Frames(40);
    EXPECT_FLOAT_EQ(rt->localPosition().x, x);  // the slot stopped
    EXPECT_NEAR(rt->localScale.x, 3.f, 1e-3);   // the lone tween ran to its end
}

TEST_F(TweenExTest, JumpBecomesTheOpenSequence) {
    fx->Play(1);
    auto slot = *fx->OpenSequence();
    fx->DOLocalJump({10.f, 0.f, 0.f}, 1.f, false, 5.f, 1);
    ASSERT_NE(fx->OpenSequence(), nullptr);
    EXPECT_NE(*fx->OpenSequence(), slot);
    fx->SetEase(1);  // applies to the jump, not the slot
    Frames(15);      // half way: at the top
    EXPECT_NEAR(rt->localPosition().y, 5.f, 0.3f);
    Frames(20);
    EXPECT_NEAR(rt->localPosition().x, 10.f, 1e-3);
    EXPECT_NEAR(rt->localPosition().y, 0.f, 1e-3);
}

TEST_F(TweenExTest, RiseNumReportsTheEndTwice) {
    std::vector<int> seen;
    fx->Play(1).DOToRiseNum(0, 3, 0.3f, [&](int v) { seen.push_back(v); });
    Frames(20);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 1], 3);
    EXPECT_EQ(seen[seen.size() - 2], 3);
    int threes = 0;
    for (int v : seen) threes += v == 3;
    EXPECT_EQ(threes, 2);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(TweenExTest, DestroyingTheComponentKillsItsSlots) {
    fx->Play(1).DOLocalMoveX(10.f, 1.f, false);
    auto slot = *fx->OpenSequence();
    engine::World::Instance().Destroy(go);
    Frames(2);
    EXPECT_FALSE(slot.IsActive());
}

}  // namespace

#include <glm/gtc/quaternion.hpp>

namespace {

TEST_F(TweenExTest, RotationTakesTheShortWayAndPathEndsOnItsLastPoint) {
    rt->localRotation = glm::quat(glm::radians(glm::vec3(0.f, 350.f, 0.f)));
    fx->Play(1).DoLocalRotate({0.f, 10.f, 0.f}, 0.3f);
    Frames(5);  // part way: within the 20 degrees between, not the long 340
    float mid = glm::degrees(glm::angle(rt->localRotation));
    EXPECT_LT(mid, 10.f);
    Frames(10);
    EXPECT_NEAR(glm::degrees(glm::angle(rt->localRotation)), 10.f, 0.1f);

    fx->Play(2).DoPath({{10.f, 0.f, 0.f}, {10.f, 10.f, 0.f}}, 0.5f);
    Frames(20);
    EXPECT_NEAR(rt->position().x, 10.f, 1e-3);
    EXPECT_NEAR(rt->position().y, 10.f, 1e-3);
}

}  // namespace
