// The chat bubbles' head nodes and sides, and the middle-layer row of laid cards.
#include <gtest/gtest.h>

#include <vector>

#include "client/malay/MalayRyMidLayerEffect.h"
#include "client/malay/MalayRyPopShowSystem.h"
#include "client/table/SystemBase.h"
#include "tests/malay/MalaySeatFixture.h"

namespace poke::test {
namespace {

class MalayChatEffectsTest : public MalaySeatScene {};

TEST_F(MalayChatEffectsTest, BubblesSitBesideTheSeatsHeadNode) {
    struct Case {
        bool four;
        int32_t seat, node;
        glm::vec3 offset;
    };
    // On a table of three, seat 2 uses head node 3; on a table of four, node 2. The sign of x
    // picks the bubble's side, and the own seat 0 lifts it to 45 instead of 25.
    for (const Case& c : {Case{false, 2, 3, {90.f, 25.f, 0.f}}, Case{true, 2, 2, {-90.f, 25.f, 0.f}},
                          Case{true, 0, 0, {90.f, 45.f, 0.f}}}) {
        Enter(c.four);
        auto system = SystemBase::Create<MalayRyPopShowSystem>();
        EXPECT_EQ(MalayRyPopShowSystem::NodeOfSeat(c.seat), c.node);
        // The offset is in the head node's local space, so it is transformed to world space before
        // the comparison.
        const glm::vec3 want = engine::RectTransform::Of(HeadNode(c.node))->TransformPoint(c.offset);
        const glm::vec3 got = system->GetPopPos(c.seat, "x");
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }
    Sit(kSelf, 0);
    // The packed value is 67: 3 in the low six bits and 1 above them. GetGender returns that 1,
    // and 0 for an unknown id.
    data->mPlayer.GetPlayerByID(kSelf)->mPlayer.mutable_info()->set_area(3 | (1 << 6));
    auto system = SystemBase::Create<MalayRyPopShowSystem>();
    EXPECT_EQ(system->GetGender(0, kSelf), 1);
    EXPECT_EQ(system->GetGender(1, "nobody"), 0);
}

TEST_F(MalayChatEffectsTest, TheRowStaysSevenCardsWide) {
    Enter(true);
    for (size_t n : {7u, 8u}) {
        std::vector<engine::Handle<engine::RectTransform>> cards;
        for (size_t i = 0; i < n; ++i) {
            auto* rt = Rect("c", nullptr, {0.f, 0.f});
            rt->sizeDelta = {70.f, 100.f};
            cards.emplace_back(rt);
        }
        MalayRyMidLayerEffect effect(cards);
        EXPECT_FLOAT_EQ(effect._totalWidth, n > 7 ? 490.f : 70.f * static_cast<float>(n));
        // Seven cards of 70 fill 490 side by side. With eight, the step shrinks to 70 * 6 / 7 =
        // 60, and 7 * 60 + 70 is 490 again. The first card's centre is at 35 - 245 = -210 both
        // times.
        EXPECT_FLOAT_EQ(effect._cardInterval, n > 7 ? 70.f * 6.f / 7.f : 70.f);
        EXPECT_FLOAT_EQ(effect.GetLocalPosX(0).x, 35.f - effect._totalWidth / 2.f);
        EXPECT_FLOAT_EQ(effect.BeginAni(std::any()), 1.f);
        Run(0.6);
        EXPECT_NEAR(cards.back()->localPosition().x, effect.GetLocalPosX(static_cast<int32_t>(n - 1)).x, 1e-3);
        effect.EndAni();
        EXPECT_TRUE(effect._tweens.empty());
    }
}

}  // namespace
}  // namespace poke::test
