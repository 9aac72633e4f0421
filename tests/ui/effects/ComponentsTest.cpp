/*
 * Drives the effect components through real engine steps and checks what they leave on transforms,
 * images and shared settings. The fixture adds a recording sprite loader to the common effects
 * set-up, so a test can see which paths were asked for and in what order. Most tests build objects
 * by hand, set the component's fields, then step time with Frames and compare positions, widths or
 * frame numbers. The template test builds the same kinds of component from JSON instead, and so
 * covers how their settings are read.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/Rotate.h"
#include "client/ui/effects/ShadowMeshUtil.h"
#include "client/ui/effects/TextBackLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "client/ui/effects/UI2Scene.h"
#include "client/ui/effects/UIFlash.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/CustomSizeFilter.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/effects/EffectsTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Effects;

struct Components : Effects {
    engine::World& world = engine::World::Instance();
    std::vector<std::string> loads;
    void SetUp() override {
        // The base set-up goes first because it resets the shared state; the loader is put on top
        // of it and records into this fixture.
        Effects::SetUp();
        // Only even-numbered faces exist.
        poke::FrameAnimationProxy::SetSpriteLoader(
            [this](const std::string& path) -> std::shared_ptr<engine::Sprite> {
                loads.push_back(path);
                // The suffix \".asset\" is six characters, so the seventh from the end is the last
                // digit of the face number: '4' in \"yel_face4.asset\". The path must be at least
                // seven characters long. For longer numbers the last digit still decides even or
                // odd.
                char digit = path[path.size() - 7];
                if ((digit - '0') % 2 != 0) return nullptr;
                auto s = std::make_shared<engine::Sprite>();
                s->name = path;
                return s;
            });
    }
    void TearDown() override {
        // The loader captured this fixture, so it has to go before the fixture is destroyed.
        poke::FrameAnimationProxy::SetSpriteLoader(nullptr);
        Effects::TearDown();
    }
    // Returns an animation that has not been told to play, so a test can set the range and time
    // first. It sits beside an Image on the same object.
    poke::FrameAnimation* MakeAnimation() {
        auto* go = world.CreateObject("face");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        return go->AddComponent<poke::FrameAnimation>();
    }
};

TEST_F(Components, FrameListHasOneEntryPerIndexWhetherOrNotTheSpriteExists) {
    auto* ani = MakeAnimation();
    // Both ends of the range count: {3, 5} stands for faces 3, 4 and 5. The loader refuses 3 and
    // 5, so slots 0 and 2 stay null while slot 1 holds face 4. Keeping the empty slots keeps slot
    // i tied to face 3 + i.
    ani->mClampIndex = {3, 5};
    ani->CreateFrame();
    ASSERT_EQ(ani->mFrames_.size(), 3u);
    EXPECT_EQ(ani->mFrames_[0], nullptr);
    ASSERT_NE(ani->mFrames_[1], nullptr);
    EXPECT_EQ(ani->mFrames_[2], nullptr);
    EXPECT_EQ(loads, (std::vector<std::string>{"Assets/client_res/ui_atlas/dynamic_face/yel_face3.asset",
                                               "Assets/client_res/ui_atlas/dynamic_face/yel_face4.asset",
                                               "Assets/client_res/ui_atlas/dynamic_face/yel_face5.asset"}));
    ani->path = "Assets/x/";
    ani->mFormatStr = "f{0}";
    loads.clear();
    // Equal ends still give one frame. The path is the folder, the pattern with {0} replaced by
    // the number, and \".asset\".
    ani->mClampIndex = {2, 2};
    ani->CreateFrame();
    EXPECT_EQ(loads, std::vector<std::string>{"Assets/x/f2.asset"});
    // An unknown command name and a null animation must both be ignored, so the count of loads
    // stays at the one from above.
    poke::FrameAnimationProxy::HandleProxy(ani, "Other");
    poke::FrameAnimationProxy::HandleProxy(nullptr, "CreateFrame");
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(Components, PlayLoopsOverTheRangeAndRestartsWhenReEnabled) {
    auto* ani = MakeAnimation();
    ani->mClampIndex = {3, 7};
    ani->mTotalTime = 1.f;
    ani->Play();
    // Holds the frame numbers as they change, without repeats. CurrentFrame counts from the start
    // of the range, not in face numbers: 0 is face 3 and 4 is face 7.
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        if (seen.empty() || seen.back() != ani->CurrentFrame()) seen.push_back(ani->CurrentFrame());
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 4);  // frames 3..7
    auto* img = ani->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(img->color(), engine::Color::White());

    // Moves the animation off frame 0. Without the assertion that follows, the restart check at
    // the end could pass on an animation that had simply stood at 0.
    Frames(20);
    ASSERT_GT(ani->CurrentFrame(), 0);
    // Disabling freezes the frame number; going back to 0 happens when the component is enabled
    // again, not here.
    ani->SetEnabled(false);
    int paused = ani->CurrentFrame();
    Frames(5);
    EXPECT_EQ(ani->CurrentFrame(), paused);
    ani->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(ani->CurrentFrame(), 0);
}

TEST_F(Components, TextBackgroundIsTextWidthPlusPadding) {
    auto* back = world.CreateObject("back");
    auto* rect = back->AddComponent<engine::RectTransform>();
    auto* textGo = world.CreateObject("label", back);
    textGo->AddComponent<engine::RectTransform>()->sizeDelta = {40.f, 20.f};
    auto* text = textGo->AddComponent<engine::Text>();
    // The stated preferred width wins over the label's own 40: 100 + 10 left + 20 right = 130,
    // where the rectangle would have given 70.
    textGo->AddComponent<engine::LayoutElement>()->preferredWidth = 100.f;
    auto* layout = back->AddComponent<poke::TextBackLayout>();
    layout->mPading = {10.f, 20.f, 0.f, 0.f};
    layout->LayoutHori();
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 130.f) << "the text's preferred width, not its rectangle";

    // Without a stated width the text's own measure counts, and the background
    // follows a new text at the next layout pass.
    textGo->GetComponent<engine::LayoutElement>()->preferredWidth = -1.f;
    // From here the width comes from the text itself, so the expected value is taken from
    // preferredWidth() and does not depend on the font's exact measures. The 30 is again the left
    // and right padding.
    text->SetText("a");
    Frames(1);
    const float shortWidth = rect->rect().width;
    EXPECT_FLOAT_EQ(shortWidth, text->preferredWidth() + 30.f);
    text->SetText("a much longer line of text");
    Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, text->preferredWidth() + 30.f);
    EXPECT_GT(rect->rect().width, shortWidth);

    auto* lone = world.CreateObject("lone");
    auto* loneRect = lone->AddComponent<engine::RectTransform>();
    lone->AddComponent<poke::TextBackLayout>()->LayoutHori();  // no text: unchanged
    // 100 is the width a new RectTransform starts with, so this shows that LayoutHori wrote
    // nothing.
    EXPECT_FLOAT_EQ(loneRect->sizeDelta.x, 100.f);
}

// Chip labels are copied from a live label the table view has fitted: the
// copy keeps the background's spacing and the fit, and lays out as the
// original does.
TEST_F(Components, CopiesOfALiveLabelKeepItsBackgroundAndFit) {
    auto* label = world.CreateObject("ChipNum_tr");
    auto* rect = label->AddComponent<engine::RectTransform>();
    auto* textGo = world.CreateObject("num", label);
    textGo->AddComponent<engine::RectTransform>();
    textGo->AddComponent<engine::Text>()->SetText("1,600");
    auto* filter = textGo->AddComponent<poke::CustomSizeFilter>();
    filter->mHorClamp = {12.f, 300.f};
    filter->horizontalFit(poke::CustomSizeFilter::FitMode::PreferredSize);
    auto* back = label->AddComponent<poke::TextBackLayout>();
    back->mPading = {20.f, 4.f, 0.f, 0.f};
    // One layout pass fits the original before it is copied, so the copy is taken from a label in
    // its live state rather than from raw settings.
    Frames(1);

    // A capture of its own, opened just before the copy, keeps messages from the set-up above out
    // of the check.
    test::LogCapture log;
    engine::GameObject* copy = engine::ObjectCopy::Copy(*label, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    auto* copiedBack = copy->GetComponent<poke::TextBackLayout>();
    ASSERT_NE(copiedBack, nullptr);
    EXPECT_FLOAT_EQ(copiedBack->mPading.left, 20.f);
    EXPECT_FLOAT_EQ(copiedBack->mPading.right, 4.f);
    auto* copiedFilter = copy->children().front()->GetComponent<poke::CustomSizeFilter>();
    ASSERT_NE(copiedFilter, nullptr);
    EXPECT_EQ(copiedFilter->horizontalFit(), poke::CustomSizeFilter::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(copiedFilter->mHorClamp.y, 300.f);
    // The copy needs a layout pass of its own before its width can be compared with the
    // original's.
    Frames(1);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(copy)->rect().width, rect->rect().width);
}

TEST_F(Components, ShadowSetUpReadsFrameHeightAndLight) {
    using Pose = poke::ShadowMeshUtil::Pose;
    Pose lb{{-2.f, 0.f, -1.f}, {}};
    Pose rt{{2.f, 0.f, 3.f}, {}};
    // Turned 90 degrees about x: forward (0, 0, 1) points down (0, -1, 0).
    Pose light{{0.f, 1.5f, 0.f}, glm::angleAxis(glm::radians(90.f), glm::vec3(1.f, 0.f, 0.f))};
    // The flag is static and would carry over between tests; the base set-up puts it back, which
    // this line relies on.
    EXPECT_FALSE(poke::ShadowImage::needShadow);
    // The rectangle lies in the ground plane: x and z of the two corner poses become its x and y,
    // giving (-2, -1) to (2, 3). The plane height is the light's y, 1.5, while both corners have y
    // 0, so mixing them up would show.
    poke::ShadowMeshUtil::Instance().FindDirAndRect(lb, rt, light);
    EXPECT_TRUE(poke::ShadowImage::needShadow);
    EXPECT_FLOAT_EQ(poke::ShadowImage::mPlan, 1.5f);
    // Compared with a tolerance because the 90 degree turn goes through float sines and cosines.
    EXPECT_NEAR(poke::ShadowImage::mLightDir.y, -1.f, 1e-5);
    EXPECT_EQ(poke::ShadowImage::mRect.min, glm::vec2(-2.f, -1.f));
    EXPECT_EQ(poke::ShadowImage::mRect.max, glm::vec2(2.f, 3.f));
}

TEST_F(Components, FlashRestartsFromTheBeginningWithItsFirstWait) {
    auto* go = world.CreateObject("glint");
    // Kept inactive while the fields are filled in, so that activation starts the flash with its
    // final settings.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* flash = go->AddComponent<poke::UIFlash>();
    flash->posBegin = {0.f, 0.f, 0.f};
    flash->posEnd = {100.f, 0.f, 0.f};
    flash->mTime = 1.f;
    flash->beginWaitTime = 0.5f;
    go->SetActive(true);
    // Thirty steps make one second. The tolerance of 4 is a little more than one step of the move,
    // 100 / 30 = 3.3, so being one frame early or late is accepted.
    Frames(30);  // 0.5 s wait, then half the move
    EXPECT_NEAR(rt->localPosition().x, 50.f, 4.f);
    // Deactivating both stops the run and puts the object back at posBegin at once, without
    // waiting for another frame.
    go->SetActive(false);
    EXPECT_FALSE(flash->running());
    EXPECT_FLOAT_EQ(rt->localPosition().x, 0.f);
    go->SetActive(true);
    // 12 steps are 0.4 s, short of the 0.5 s wait. A restart that skipped the wait would already
    // have moved the object.
    Frames(12);  // still inside the first wait
    EXPECT_FLOAT_EQ(rt->localPosition().x, 0.f);
    EXPECT_TRUE(flash->running());
}

}  // namespace

namespace {

// Draws a checkerboard of 2 by 2 pixel blocks, the first one black. Alpha follows the same pattern
// as the colours. The casts make the size and index sums run in size_t rather than int.
engine::RgbaImage Checker(int w, int h) {
    engine::RgbaImage img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                img.pixels[(static_cast<size_t>(y) * w + x) * 4 + c] = ((x / 2 + y / 2) % 2) ? 255 : 0;
    return img;
}

TEST_F(Components, BlurHalvesTheScreenAndSmoothsIt) {
    // The blocks match the halving, so one block becomes one pixel and no value is mixed yet. Byte
    // 0 belongs to block (0, 0), which is 0; byte 4 starts the second pixel, from block (1, 0),
    // which is 255.
    auto half = poke::BlurImageEffect::HalfSize(Checker(8, 6));
    ASSERT_EQ(half.width, 4);
    ASSERT_EQ(half.height, 3);
    EXPECT_EQ(half.pixels[0], 0);
    EXPECT_EQ(half.pixels[4], 255);
    auto blurred = poke::BlurImageEffect::DoSample(half, 4);
    ASSERT_EQ(blurred.pixels.size(), half.pixels.size());
    // The input held nothing but 0 and 255, so values strictly between 40 and 215 show that
    // neighbours were mixed, in all four channels.
    for (uint8_t p : blurred.pixels) {
        EXPECT_GT(p, 40);
        EXPECT_LT(p, 215);
    }
    // Too small or broken captures come back empty rather than read out of bounds.
    EXPECT_EQ(poke::BlurImageEffect::HalfSize({1, 1, {0, 0, 0, 0}}).pixels.size(), 0u);
    // A 4 by 4 image needs 64 bytes and this one brings four, so the stated size and the buffer
    // disagree.
    EXPECT_EQ(poke::BlurImageEffect::HalfSize({4, 4, {0, 0, 0, 0}}).pixels.size(), 0u);
}

TEST_F(Components, BlurCapturesWithThePanelHiddenThenShowsTheResult) {
    auto* go = world.CreateObject("blur");
    go->AddComponent<engine::RectTransform>();
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* panel = world.CreateObject("panel");
    auto* panelRt = panel->AddComponent<engine::RectTransform>();
    // Starts at a value no scale here takes, so a capture that never ran cannot be mistaken for
    // one that saw the panel at 0.
    float scaleAtCapture = -1.f;
    // The lambda refers to local variables of this test, so it must be taken out again before they
    // go out of scope, as the last line does.
    poke::BlurImageEffect::SetScreenCapture([&]() -> std::optional<engine::RgbaImage> {
        scaleAtCapture = panelRt->localScale.x;
        return Checker(8, 8);
    });
    auto* fx = poke::BlurImageEffect::Get(raw);
    // Get adds the component the first time and hands back the same one afterwards, so repeated
    // calls do not stack effects on one image.
    ASSERT_EQ(fx, poke::BlurImageEffect::Get(raw));
    fx->ShowEffect(panel);
    // Until the capture is in, the image has no texture and is almost transparent. Afterwards it
    // shows the result at full white.
    EXPECT_EQ(raw->texture(), nullptr);
    EXPECT_FLOAT_EQ(raw->color().a, 0.1f);
    Frames(3);
    EXPECT_FALSE(fx->busy());
    // The panel is hidden by scaling it to 0 and is back at 1 once the capture is done, so it does
    // not show up in its own background.
    EXPECT_FLOAT_EQ(scaleAtCapture, 0.f);
    EXPECT_FLOAT_EQ(panelRt->localScale.x, 1.f);
    ASSERT_NE(raw->texture(), nullptr);
    // The 8 pixel wide capture is halved to 4.
    EXPECT_EQ(raw->texture()->width(), 4);
    EXPECT_EQ(raw->color(), engine::Color::White());
    poke::BlurImageEffect::SetScreenCapture(nullptr);
}

}  // namespace

namespace {

TEST_F(Components, CoinFlightLandsFiveCoinsAndCallsBackAfterTheLast) {
    auto* parent = world.CreateObject("parent");
    parent->AddComponent<engine::RectTransform>();
    auto* root = world.CreateObject("goldFlyEffect");
    root->AddComponent<engine::RectTransform>();
    // The effect takes its coins from the root's children, so they must exist before InitData;
    // five children give five entries in goldsTrans.
    for (int i = 0; i < 5; ++i) {
        auto* coin = world.CreateObject("item_" + std::to_string(i), root);
        coin->AddComponent<engine::RectTransform>();
        coin->AddComponent<engine::Image>();
    }
    auto* fx = root->AddComponent<poke::goldFlyEffect>();
    int called = 0;
    double calledAt = -1;
    int frame = 0;
    // The callback runs inside a step, before the loop raises frame, so calledAt is the time at
    // the start of the step that finished the flight.
    fx->InitData({0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, parent, 1.f, [&] {
        ++called;
        calledAt = frame / 30.0;
    });
    // The effect destroys its own object at the end. A handle can be asked whether that has
    // happened, while root would be left dangling.
    engine::Handle<engine::GameObject> alive(root);
    ASSERT_EQ(fx->goldsTrans.size(), 5u);
    // Coins wait invisibly until it is their turn to fly.
    for (auto& c : fx->goldsTrans) EXPECT_FALSE(c->activeSelf());
    // Copied out now, because fx must not be touched once the effect has removed itself.
    engine::Handle<engine::GameObject> first = fx->goldsTrans[0];
    // Ends at the callback, or after 120 steps (4 s) if it never comes, in which case the count
    // below fails instead of the loop running on.
    for (; frame < 120 && called == 0; ++frame) {
        Frames(1);
        if (frame == 45) {
            EXPECT_FALSE(first->activeSelf());  // landed after 1 s
        }
    }
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt, 3.0, 0.1);  // 4 x 0.5 s apart, plus one flight
    // The removal is given a couple of steps after the callback before it is looked for.
    Frames(2);
    EXPECT_FALSE(alive.IsAlive());  // the effect removed itself
}

}  // namespace

namespace {

TEST_F(Components, UiFollowsTheSceneObjectAndRotateSpinsAboutY) {
    auto* target = world.CreateObject("target");
    auto* targetRt = target->AddComponent<engine::RectTransform>();
    targetRt->SetPosition({3.f, 4.f, 5.f});
    targetRt->localRotation = glm::angleAxis(glm::radians(30.f), glm::vec3(0.f, 0.f, 1.f));
    auto* ui = world.CreateObject("ui");
    auto* uiRt = ui->AddComponent<engine::RectTransform>();
    // With the type left as it is, the UI object takes over the target's position and rotation in
    // the next step.
    auto* follow = ui->AddComponent<poke::UI2Scene>();
    follow->m3DGame = targetRt;
    Frames(1);
    EXPECT_NEAR(uiRt->position().x, 3.f, 1e-4);
    EXPECT_NEAR(uiRt->position().z, 5.f, 1e-4);
    EXPECT_NEAR(glm::angle(uiRt->localRotation), glm::radians(30.f), 1e-4);
    follow->mType = poke::UI2Scene::eToScreen;  // no camera or canvas: stays
    // The target moves away while the type is eToScreen, so an x that stays at 3 proves the object
    // was left alone.
    targetRt->SetPosition({0.f, 0.f, 0.f});
    Frames(1);
    EXPECT_NEAR(uiRt->position().x, 3.f, 1e-4);

    auto* spin = world.CreateObject("spin");
    auto* spinRt = spin->AddComponent<engine::RectTransform>();
    auto* rotate = spin->AddComponent<poke::Rotate>();
    // Thirty steps make one second, in which the angle grows by about 100 degrees. The tolerance
    // of 4 covers one step of 3.3 degrees.
    Frames(30, 1.0 / 30.0);
    EXPECT_NEAR(rotate->angleY(), 100.f, 4.f);
    // The stored angle and the transform are compared separately, so a counter that advances
    // without turning the object is caught.
    EXPECT_NEAR(glm::degrees(glm::angle(spinRt->localRotation)), rotate->angleY(), 1e-2);
}

// What screens set on their templates arrives on the components: the frame
// animation plays from its own settings, the spin and blur are there, the
// background takes its padding, and the example wires its text's patterns.
TEST_F(Components, EffectsFromATemplateTakeTheirSettings) {
    // The JSON below names effect components by type, so these types are registered before it is
    // instantiated.
    EffectsProxies::RegisterTemplateTypes();
    auto json = engine::Template::Parse(R"({"name": "screen", "children": [
        {"name": "face", "components": [{"type": "Image"},
            {"type": "FrameAnimation", "path": "Faces/", "mFormatStr": "smile{0}", "mClampIndex": [2, 4],
             "mTotalTime": 0.3, "mPlayOnCreate": true}]},
        {"name": "spin", "components": [{"type": "Rotate"}]},
        {"name": "blur", "components": [{"type": "RawImage"}, {"type": "BlurImageEffect"}]},
        {"name": "back", "components": [{"type": "TextBackLayout", "mPading": {"left": 10, "right": 20}}],
         "children": [{"name": "label", "components": [{"type": "Text", "text": "wide label"}]}]},
        {"name": "notice", "components": [
            {"type": "RegexHypertext", "text": "see https://x.org #cup"},
            {"type": "RegexExample", "text": "notice"}]}]})");
    ASSERT_TRUE(json);
    engine::GameObject* screen = engine::Template::Instantiate(*json, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();

    auto* ani = screen->Find("face")->GetComponent<poke::FrameAnimation>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->mClampIndex, glm::ivec2(2, 4));
    EXPECT_FLOAT_EQ(ani->mTotalTime, 0.3f);
    // The paths are checked after the first step. The range [2, 4] includes both ends, and smile3
    // is asked for although the loader returns nothing for it.
    Frames(1);
    EXPECT_EQ(loads, (std::vector<std::string>{"Faces/smile2.asset", "Faces/smile3.asset", "Faces/smile4.asset"}))
        << "it plays on creation, from its own folder and pattern";

    auto* spin = screen->Find("spin")->GetComponent<poke::Rotate>();
    ASSERT_NE(spin, nullptr);
    Frames(3);
    EXPECT_GT(spin->angleY(), 0.f);
    EXPECT_GE(ani->CurrentFrame(), 0) << "the frames are shown";
    EXPECT_NE(screen->Find("blur")->GetComponent<poke::BlurImageEffect>(), nullptr);

    auto* back = screen->Find("back")->GetComponent<poke::TextBackLayout>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->mPading.left, 10.f);
    EXPECT_FLOAT_EQ(back->mPading.right, 20.f);
    auto* label = screen->Find("back/label")->GetComponent<engine::Text>();
    // The JSON gives left 10 and right 20, hence the 30. The label's own measure supplies the
    // rest, since no width is stated for it.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(back->gameObject())->rect().width, label->preferredWidth() + 30.f);

    auto* notice = screen->Find("notice")->GetComponent<poke::RegexHypertext>();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->Entries().size(), 2u) << "registered when the example started";
    EXPECT_EQ(notice->Entries()[0].RegexPattern, poke::RegexExample::RegexUrl);
    EXPECT_EQ(notice->Entries()[0].Color, poke::RegexExample::kUrlColor);
    EXPECT_EQ(notice->Entries()[1].RegexPattern, poke::RegexExample::RegexHashtag);
    EXPECT_EQ(notice->Entries()[1].Color, poke::RegexExample::kHashtagColor);
    // The spans and their boxes are made when the mesh is built, so the mesh is requested before a
    // box is used as a tap position.
    notice->vertices();
    ASSERT_EQ(notice->Spans().size(), 2u);
    notice->ClickAt(notice->Spans()[0].BoundingBoxes.front().center());
    EXPECT_TRUE(log->Has("https://x.org")) << "a tap writes what was tapped to the log";

    // Refused settings are named; an example without a text says so when it starts.
    auto bad = engine::Template::Parse(R"({"name": "bad", "components": [{"type": "Image"},
        {"type": "FrameAnimation", "mClampIndex": [5, 1]}, {"type": "RegexExample"}]})");
    ASSERT_TRUE(bad);
    engine::GameObject* refused = engine::Template::Instantiate(*bad, nullptr);
    ASSERT_NE(refused, nullptr);
    // A range whose start lies after its end is refused as a whole and the field keeps (0, 0). The
    // component itself is still created.
    EXPECT_EQ(refused->GetComponent<poke::FrameAnimation>()->mClampIndex, glm::ivec2(0, 0));
    // The range is complained about while the template is read, but the example speaks up only
    // when it starts, which takes a step. Complaints are therefore collected after it.
    Frames(1);
    const auto said = Complaints();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& l) { return l.find("mClampIndex") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& l) { return l.find("no text is set") != std::string::npos; }));
}

}  // namespace
}  // namespace poke
