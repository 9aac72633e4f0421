/*
 * Checks TweenEx against the real transform, graphics, camera and scroll components it animates. A
 * test calls Play to open a numbered slot, chains tweens that run one after another in it,
 * advances time with Frames and then reads the animated values. One frame is 1/30 s, so frame
 * counts are chosen to land part way through a tween or just past its end. Tweens started before
 * any Play run alone, outside the slots, which several tests rely on to tell the two kinds apart.
 * The later tests cover rotation under parents, shakes, typed text and targets destroyed in
 * mid-tween.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "client/ui/effects/TweenEx.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

using poke::TweenEx;
using test::Effects;

// Each test gets its own object with a RectTransform and a TweenEx. The pointers do not own
// anything: the World does, and they dangle once a test destroys the object.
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
    // The handle is copied, not referenced, because the component's own entry is replaced below
    // and the old sequence must still be asked whether it is active.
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
    // At 0.53 s the second move has run for about 0.03 s, so y must still be short of its end. Had
    // both moves started together, y would already be 20.
    EXPECT_LT(rt->localPosition().y, 20.f);
    Frames(16);
    EXPECT_NEAR(rt->localPosition().y, 20.f, 1e-3);
}

TEST_F(TweenExTest, StopAndStopAllKillSlotsOnly) {
    fx->DoScale(3.f, 1.f);  // before any Play: plays alone
    fx->Play(1).DOLocalMoveX(10.f, 1.f, false);
    // Slots are numbered from 1, so with one slot open both 0 and 2 are out of range and must
    // leave slot 1 running; the x check after three frames proves it.
    fx->Stop(0);
    fx->Stop(2);
    Frames(3);
    EXPECT_GT(rt->localPosition().x, 0.f);
    fx->Stop(1);
    // Read after the stop, so that the equality below shows the slot made no further step, rather
    // than that it reached some given place.
    float x = rt->localPosition().x;
    fx->StopAll();
    EXPECT_EQ(fx->SlotCount(), 0);
    // 43 frames in all are 1.43 s, enough for the 1 s lone scale to finish although StopAll was
    // called meanwhile.
    Frames(40);
    EXPECT_FLOAT_EQ(rt->localPosition().x, x);  // the slot stopped
    EXPECT_NEAR(rt->localScale.x, 3.f, 1e-3);   // the lone tween ran to its end
}

TEST_F(TweenExTest, JumpBecomesTheOpenSequence) {
    fx->Play(1);
    auto slot = *fx->OpenSequence();
    // One jump of height 5 over 1 s to x 10: y should be near 5 at 15 frames and back at 0 by the
    // end.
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

// The end value arrives once from the roll's last step and once more at completion. A script that
// counts calls, or acts on the end value, sees it twice, so the exact count is part of the
// behaviour kept here.
TEST_F(TweenExTest, RiseNumReportsTheEndTwice) {
    std::vector<int> seen;
    fx->Play(1).DOToRiseNum(0, 3, 0.3f, [&](int v) { seen.push_back(v); });
    Frames(20);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 1], 3);
    EXPECT_EQ(seen[seen.size() - 2], 3);
    int threes = 0;
    // The comparison adds 0 or 1. Together with the two checks above, a total of 2 means that no
    // step before the last two reported 3.
    for (int v : seen) threes += v == 3;
    EXPECT_EQ(threes, 2);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(TweenExTest, DestroyingTheComponentKillsItsSlots) {
    fx->Play(1).DOLocalMoveX(10.f, 1.f, false);
    // A copied handle can still be queried after the component that created the sequence is gone.
    auto slot = *fx->OpenSequence();
    engine::World::Instance().Destroy(go);
    Frames(2);
    EXPECT_FALSE(slot.IsActive());
}

}  // namespace

namespace {

TEST_F(TweenExTest, RotationTakesTheShortWayAndPathEndsOnItsLastPoint) {
    // 350 degrees about y is the same orientation as -10, so the way to +10 is 20 degrees when
    // taken through zero.
    rt->localRotation = glm::quat(glm::radians(glm::vec3(0.f, 350.f, 0.f)));
    fx->Play(1).DoLocalRotate({0.f, 10.f, 0.f}, 0.3f);
    Frames(5);  // part way: within the 20 degrees between, not the long 340
    // The angle is measured from no rotation, which the short way passes through, so part way it
    // reads under 10. The long way would pass through 180 and read far more.
    float mid = glm::degrees(glm::angle(rt->localRotation));
    EXPECT_LT(mid, 10.f);
    Frames(10);
    EXPECT_NEAR(glm::degrees(glm::angle(rt->localRotation)), 10.f, 0.1f);

    // Slot 2 is the next free number, so this opens a second slot beside the first. 20 frames are
    // 0.67 s, past the 0.5 s path.
    fx->Play(2).DoPath({{10.f, 0.f, 0.f}, {10.f, 10.f, 0.f}}, 0.5f);
    Frames(20);
    EXPECT_NEAR(rt->position().x, 10.f, 1e-3);
    EXPECT_NEAR(rt->position().y, 10.f, 1e-3);
}

}  // namespace

namespace {

// The fourth component is 0, so the matrix turns and scales the axis without adding the position;
// normalizing then removes any scale of the parents, leaving a pure direction.
glm::vec3 Forward(const engine::RectTransform* t) {
    return glm::normalize(glm::vec3(t->localToWorldMatrix() * glm::vec4(0.f, 0.f, 1.f, 0.f)));
}

TEST_F(TweenExTest, WorldJumpIsTheOpenSequenceAndTakesOffWhereTheSlotLeftIt) {
    auto* parentGo = engine::World::Instance().CreateObject("parent");
    auto* parent = parentGo->AddComponent<engine::RectTransform>();
    // The offset makes world and local positions differ by 100 and 50, so a jump that mixed up the
    // two spaces would miss the numbers below.
    parent->anchoredPosition = {100.f, 50.f};
    go->SetParent(parentGo);

    fx->Play(1).DOLocalMoveX(10.f, 0.2f, false);
    auto slot = *fx->OpenSequence();
    // The target is in world space. The jump follows the 0.2 s move, so its start has to be read
    // when it begins: taken at build time it would be world x 100 instead of 110.
    fx->DoJump({130.f, 50.f, 0.f}, 0.6f, false, 8.f, 1).SetEase(1);
    EXPECT_NE(*fx->OpenSequence(), slot);
    Frames(6);  // the move is done: the jump starts from world x 110
    EXPECT_NEAR(rt->position().x, 110.f, 1e-3);
    // Half of 0.6 s is 9 frames. Half way from 110 to 130 is 120, and the height of 8 on the base
    // of 50 gives 58.
    Frames(9);  // half the jump: half way along, at the top
    EXPECT_NEAR(rt->position().x, 120.f, 1e-3);
    EXPECT_NEAR(rt->position().y, 58.f, 1e-3);
    Frames(10);
    EXPECT_NEAR(rt->position().x, 130.f, 1e-3);
    EXPECT_NEAR(rt->position().y, 50.f, 1e-3);
    // World 130 less the parent's 100 leaves 30 in local space.
    EXPECT_NEAR(rt->localPosition().x, 30.f, 1e-3);
}

TEST_F(TweenExTest, SpriteAndMaterialFades) {
    auto* image = go->AddComponent<engine::Image>();
    fx->Play(1).DoSprFade(0.f, 0.3f);
    Frames(10);
    EXPECT_FLOAT_EQ(image->color().a, 0.f);

    // Without a material of its own the graphic gets a copy: the shared
    // default one, which every other graphic draws with, stays as it was.
    auto* childGo = engine::World::Instance().CreateObject("mesh", go);
    auto* child = childGo->AddComponent<engine::Image>();
    (void)child;
    const auto before = engine::Material::Default()->GetColor("_TintColor");
    // A null graphic means the first one found under the object. The colour property is given by
    // name, so the fade touches that property's alpha.
    fx->Play(2).DoMeshMaterialFade(nullptr, 0.25f, 0.3f, "_TintColor");
    Frames(10);
    EXPECT_EQ(engine::Material::Default()->GetColor("_TintColor"), before);
    // The first graphic under the object is the object's own image.
    ASSERT_TRUE(image->hasCustomMaterial());
    EXPECT_FLOAT_EQ(image->material()->GetColor("_TintColor")->a, 0.25f);
    // The child also draws with the default material and comes second in the search, so it must
    // not receive a copy.
    EXPECT_FALSE(child->hasCustomMaterial());

    // A graphic that already has its own material is faded in place: the pointer stays the same
    // and the colour's red, green and blue are kept, with alpha alone going from 1 to 0.5.
    auto own = std::make_shared<engine::Material>();
    own->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1.f});
    child->SetMaterial(own);
    fx->Play(3).DoMeshMaterialFade(child, 0.5f, 0.3f, "_Color");
    Frames(10);
    EXPECT_EQ(child->material(), own);
    EXPECT_EQ(*own->GetColor("_Color"), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenExTest, LookAtTurnsTheForwardAxisToThePoint) {
    struct Case {
        glm::vec3 target;
        int flags;
        glm::vec3 forward;
    };
    // Each case gives the target, the constraint flags and the expected world forward. For (0, 10,
    // 10) the direction has length 14.14, hence 0.7071 on both y and z.
    const Case cases[] = {
        {{10.f, 0.f, 0.f}, 0, {1.f, 0.f, 0.f}},  {{0.f, 10.f, 10.f}, 0, {0.f, 0.70710678f, 0.70710678f}},
        {{10.f, 10.f, 0.f}, 4, {1.f, 0.f, 0.f}},  // y constrained: no tilt
        {{0.f, 0.f, 0.f}, 0, {0.f, 0.f, 1.f}},    // already there: stays as it is
        {{0.f, 10.f, 0.f}, 0, {0.f, 1.f, 0.f}},   // along the up direction
    };
    for (const auto& c : cases) {
        // Every case starts from no rotation, otherwise the "already there" case would keep the
        // forward axis left by the case before it.
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        fx->Play(1).DOLookAt(c.target, 0.2f, c.flags, {0.f, 1.f, 0.f});
        Frames(8);
        const glm::vec3 f = Forward(rt);
        // Both vectors have unit length, so their dot product is 1 exactly when they point the
        // same way, whatever the roll about that axis.
        EXPECT_NEAR(glm::dot(f, c.forward), 1.f, 1e-4)
            << c.target.x << "," << c.target.y << "," << c.target.z;
    }

    // Under a turned parent the world forward still points at the target.
    auto* parentGo = engine::World::Instance().CreateObject("turned");
    auto* parent = parentGo->AddComponent<engine::RectTransform>();
    // With the parent turned 90 degrees, the needed world rotation and the local one are
    // different; writing the world rotation straight into localRotation would point the axis
    // elsewhere.
    parent->localRotation = glm::quat(glm::radians(glm::vec3(0.f, 0.f, 90.f)));
    go->SetParent(parentGo);
    rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    fx->Play(1).DOLookAt({-10.f, 0.f, 0.f}, 0.2f, 0, {0.f, 1.f, 0.f});
    Frames(8);
    EXPECT_NEAR(glm::dot(Forward(rt), glm::vec3(-1.f, 0.f, 0.f)), 1.f, 1e-4);
}

TEST_F(TweenExTest, TextIsTypedOutWithItsMarkup) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("old");
    const std::string end = "<color=red>hi</color> you";
    fx->Play(1).DoText(end, 0.3f);
    std::vector<std::string> shown;
    // Ten single frames cover the 0.3 s typing, which takes nine, and record what is visible after
    // each one.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        shown.push_back(text->text());
    }
    // The old text goes at once; every step is a longer start of the new one,
    // never cut inside the colour tag.
    for (size_t i = 0; i < shown.size(); ++i) {
        // Comparing the first shown[i].size() characters of the full text tests that the shown
        // text is a prefix of it; an empty string passes too.
        EXPECT_EQ(end.compare(0, shown[i].size(), shown[i]), 0) << shown[i];
        // rfind with position 0 is a starts-with test. Anything visible must already include the
        // whole opening tag, so a cut such as "<col" fails.
        EXPECT_TRUE(shown[i].empty() || shown[i].rfind("<color=red>", 0) == 0) << shown[i];
        if (i > 0) {
            EXPECT_GE(shown[i].size(), shown[i - 1].size());
        }
    }
    EXPECT_LT(shown.front().size(), end.size());
    EXPECT_EQ(shown.back(), end);
}

TEST_F(TweenExTest, CameraShakesEndWhereTheyBegan) {
    // Without a camera the shake adds no tween, but Play has already opened the slot, so the one
    // active tween is the slot's own sequence.
    fx->Play(1).ShakePosition(0.5f, 2.f, 10, 90.f, true);  // no camera: nothing
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1u) << "only the empty slot";

    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetPosition({1.f, 2.f, -10.f});
    const glm::quat turned = glm::quat(glm::radians(glm::vec3(0.f, 30.f, 0.f)));
    camera->SetRotation(turned);
    float moved = 0.f, turnedBy = 0.f;
    // Playing slot 1 again replaces the empty sequence. The two shakes run in turn, 15 frames
    // each, so the first loop sees only the position move and the second only the rotation.
    fx->Play(1).ShakePosition(0.5f, 2.f, 10, 90.f, true).ShadeRotation(0.5f, 15.f, 10, 90.f, true);
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(camera->position().z, -10.f) << "never along the view";
        moved = std::max(moved, glm::length(camera->position() - glm::vec3(1.f, 2.f, -10.f)));
    }
    EXPECT_GT(moved, 0.1f);
    // Exact equality is meant: the shake has to put the starting position back, not just settle
    // near it, or repeated shakes would let the camera drift.
    EXPECT_EQ(camera->position(), (glm::vec3{1.f, 2.f, -10.f}));
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        // The inverse of the start times the present rotation is the turn between them, so its
        // angle is the distance from the start whatever the axis.
        turnedBy = std::max(turnedBy, glm::degrees(glm::angle(glm::inverse(turned) * camera->rotation())));
    }
    EXPECT_GT(turnedBy, 1.f);
    EXPECT_LT(turnedBy, 30.f);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(turned) * camera->rotation())), 0.f, 1e-2);
}

TEST_F(TweenExTest, RotationShakeCentresOnTheRotationItStartsFrom) {
    // The turn takes 6 frames and the shake 15, which makes the 21 frames below. The shake is
    // built while the rotation is still 0 but starts at 40 degrees.
    fx->Play(1).DoLocalRotate({0.f, 0.f, 40.f}, 0.2f).ShakeTrans(rt, 0.5f, {0.f, 0.f, 10.f});
    const glm::quat turned = glm::quat(glm::radians(glm::vec3(0.f, 0.f, 40.f)));
    float away = 0.f;
    for (int i = 0; i < 21; ++i) {
        Frames(1);
        // Index 6 is the seventh frame, the first in which the shake runs. Earlier frames belong
        // to the turn and are up to 40 degrees away, which would spoil the maximum.
        if (i >= 6) away = std::max(away, glm::degrees(glm::angle(glm::inverse(turned) * rt->localRotation)));
    }
    EXPECT_GT(away, 0.5f);
    // The strength is 10 degrees, with half a degree of slack. A shake centred on the build-time
    // rotation would read about 40 here.
    EXPECT_LE(away, 10.5f) << "about the turned rotation, not the one it had when built";
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(turned) * rt->localRotation)), 0.f, 1e-2);
}

TEST_F(TweenExTest, ScrollMovePlaysOnItsOwn) {
    rt->sizeDelta = {200.f, 200.f};
    auto* contentGo = engine::World::Instance().CreateObject("content", go);
    auto* content = contentGo->AddComponent<engine::RectTransform>();
    // The content is stretched across the view's width and hung from its top edge. At 1000 high in
    // a 200 high view it has 800 to scroll, starting at the top, where the normalized position is
    // 1.
    content->anchorMin = {0.f, 1.f};
    content->anchorMax = {1.f, 1.f};
    content->pivot = {0.5f, 1.f};
    content->sizeDelta = {0.f, 1000.f};
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Handle<engine::RectTransform>(content);
    scroll->horizontal = false;
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);

    fx->Play(1).DOScrollRectMove(scroll, {0.f, 0.f});
    fx->StopAll();  // not in the slot: it goes on
    // No duration is passed, so the test pins it loosely: still under way at 7 frames, finished by
    // 17.
    Frames(7);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.f);
    Frames(10);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4);
}

}  // namespace

namespace {

// DOComplete reaches tweens by their target. The scale and the anchored position belong to the
// transform and jump to their ends at once, while tweens aimed at other components, or at no
// object, keep their own pace.
TEST_F(TweenExTest, DOCompleteFinishesTheTransformsOwnTweensOnly) {
    auto* image = go->AddComponent<engine::Image>();
    auto* text = go->AddComponent<engine::Text>();
    std::vector<int> seen;
    // Before any Play: each plays alone.
    fx->DoScale(3.f, 1.f).DOAnchorPos({50.f, 0.f}, 1.f, false);
    fx->DoImgFade(0.f, 1.f).DoText("abcdef", 1.f);
    fx->DOToRiseNum(0, 10, 1.f, [&](int v) { seen.push_back(v); });
    Frames(3);
    // These are read just before DOComplete and compared straight after it with no frame between,
    // so any difference could only come from that call.
    const float alpha = image->color().a;
    const std::string typed = text->text();
    const size_t reports = seen.size();
    ASSERT_LT(alpha, 1.f);

    fx->DOComplete();
    EXPECT_FLOAT_EQ(rt->localScale.x, 3.f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 50.f);
    // The image's fade, the text's typing and the plain number are not the
    // transform's tweens: they go on from where they were.
    EXPECT_FLOAT_EQ(image->color().a, alpha);
    EXPECT_EQ(text->text(), typed);
    EXPECT_EQ(seen.size(), reports);
    Frames(40);
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    EXPECT_EQ(text->text(), "abcdef");
    EXPECT_EQ(seen.back(), 10);
}

TEST_F(TweenExTest, OneAxisScaleKeepsTheOtherAxesWhereEarlierTweensLeftThem) {
    // Each single-axis tween must write its axis alone. If it stored the whole vector when built,
    // the y step would put x back to 1, and the result would not be (3, 4, 5). The four steps take
    // 24 frames.
    fx->Play(1).DoScale(2.f, 0.2f).DOScaleX(3.f, 0.2f).DOScaleY(4.f, 0.2f).DOScaleZ(5.f, 0.2f);
    Frames(30);
    EXPECT_NEAR(rt->localScale.x, 3.f, 1e-4);
    EXPECT_NEAR(rt->localScale.y, 4.f, 1e-4);
    EXPECT_NEAR(rt->localScale.z, 5.f, 1e-4);

    fx->Play(1).DOScaleY(1.f, 0.2f);
    Frames(10);
    // Replacing the finished slot must not rewind it: x and z stay at 3 and 5 while y goes from 4
    // to 1.
    EXPECT_EQ(rt->localScale, (glm::vec3{3.f, 1.f, 5.f}));
}

TEST_F(TweenExTest, WorldRotationUnderAScaledTurnedParent) {
    auto* parentGo = engine::World::Instance().CreateObject("scaled");
    auto* parent = parentGo->AddComponent<engine::RectTransform>();
    // The parent's matrix has axes of length 2, so a rotation taken from it without first removing
    // the scale would be wrong.
    parent->localScale = {2.f, 2.f, 2.f};  // as a scaled canvas is
    parent->localRotation = glm::quat(glm::radians(glm::vec3(0.f, 0.f, 90.f)));
    go->SetParent(parentGo);
    fx->Play(1).DoRotate({0.f, 90.f, 0.f}, 0.2f);
    Frames(10);
    // Turned 90 degrees about y in the world: forward is +x.
    EXPECT_NEAR(glm::dot(Forward(rt), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-4);
}

TEST_F(TweenExTest, FadesAndSliderRollsOutliveTheirComponent) {
    auto* image = go->AddComponent<engine::Image>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* slider = go->AddComponent<engine::Slider>();
    std::vector<float> ends;
    fx->Play(1).DoImgFade(0.f, 0.5f).DoParentFade(0.f, 0.5f);
    fx->DOSliderMove(0.f, 100.f, 0.5f, [&](float v) { ends.push_back(v); });
    Frames(3);
    // At 0.1 s the image fade is running and the group fade still waits behind it, so one target
    // disappears during its tween and the other before its tween has started.
    engine::World::Instance().Destroy(image);
    engine::World::Instance().Destroy(group);
    engine::World::Instance().Destroy(slider);
    Frames(40);  // the object stays: the tweens run on without their targets
    // The callback must come exactly once, with the end value, even though the slider it rolled is
    // gone by then.
    EXPECT_EQ(ends, std::vector<float>{100.f});
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
}  // namespace poke
