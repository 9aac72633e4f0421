/*
 * Runs the text, link, picture, circle and coin-flight widgets inside a real canvas, event system
 * and renderer, and checks what is drawn and what a tap reaches. A test builds its widgets under
 * the fixture's canvas, then finds a character through its laid-out box, moves that point to the
 * screen, and taps it or compares it with mesh vertices or screenshot pixels. Offsets found in the
 * text double as layout units and as vertex indices, at four vertices a unit. Sprite loaders and
 * the publish type are static state, so the tests that replace them put them back.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/PublishType.h"
#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/TFRText.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/assets/PngCodec.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/time/Engine.h"
#include "engine/ui/widgets/FontMetrics.h"
#include "engine/ui/widgets/Image.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

// An overlay canvas (world units are screen pixels) with a raycaster and an
// event system, and the real renderer, whose fonts measure every text.
struct Screen : test::Effects {
    engine::World& world = engine::World::Instance();
    std::unique_ptr<engine::Renderer> renderer;
    // Owned by the world, like the objects made under it; the fixture only points at it.
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        Effects::SetUp();
        renderer = std::make_unique<engine::Renderer>();
        // The same 800 by 400 is used for the canvas and for the screenshots. The three must
        // agree, or a world unit is no longer one screenshot pixel.
        engine::UIScreen::SetSize(800, 400);
        world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = world.CreateObject("Canvas");
        auto* crt = canvas->AddComponent<engine::RectTransform>();
        // With the pivot in the lower-left corner, the canvas's local origin is the screen's pixel
        // (0, 0).
        crt->pivot = {0.f, 0.f};
        crt->sizeDelta = {800.f, 400.f};
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    void TearDown() override {
        // The renderer goes before the base fixture is torn down, in the reverse of the order in
        // SetUp.
        renderer.reset();
        Effects::TearDown();
    }

    // A widget whose rectangle's lower-left corner is at `at` on screen.
    template <class T>
    T& Add(glm::vec2 at, glm::vec2 size) {
        engine::GameObject* go = world.CreateObject("widget", canvas);
        engine::RectTransform* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = size;
        // The pivot is the centre, so half the size is added: a 600 by 60 widget at (100, 200) is
        // anchored at (400, 230). Its local space then runs from (-300, -30) to (300, 30).
        rt->anchoredPosition = at + size * 0.5f;
        T* t = go->AddComponent<T>();
        // Gives the widget the renderer's font at once, so boxes can be measured before anything
        // is drawn.
        t->SetMetrics(renderer->fonts());
        t->SetFontSize(24);
        return *t;
    }

    // Where a point of a widget's local space is on screen.
    static glm::vec2 OnScreen(const engine::Graphic& g, glm::vec2 local) {
        // World and screen points are the same only on the overlay canvas; under a camera the
        // point still has to be projected.
        glm::vec3 p = g.rectTransform()->TransformPoint({local.x, local.y, 0.f});
        return {p.x, p.y};
    }
    // A pointer down and up at one screen point, through the event system.
    static void Tap(glm::vec2 screen) {
        engine::EventSystem::current()->InjectPointerDown(screen);
        engine::EventSystem::current()->InjectPointerUp(screen);
    }
    // The laid-out box of the unit at `unit` of what the widget draws.
    static engine::Rect UnitBox(const engine::Text& t, size_t unit) {
        // The rectangle is in the widget's local space, and so are the boxes laid out in it. The
        // wrap mode is taken from the widget so that lines break here where they break in its
        // mesh. `unit` must be below the number of boxes, as it is not checked.
        engine::Rect r = t.rectTransform()->rect();
        return t.LayoutText(r.width, t.horizontalOverflow() == engine::Text::HorizontalWrap::Wrap, r).boxes[unit];
    }
};

TEST_F(Screen, TapOnADrawnLinkRaisesItsTargetAndATapBesideItNothing) {
    auto& text = Add<HyperLinkText>({100.f, 200.f}, {600.f, 60.f});
    text.SetText("Read the <a href=https://cardroom.example/rules>house rules</a> first.");
    std::vector<std::string> targets;
    text.SetOnHrefClick([&](const std::string& t) { targets.push_back(t); });

    ASSERT_EQ(text.hrefInfos().size(), 1u);
    ASSERT_EQ(text.hrefInfos()[0].boxes.size(), 1u);
    engine::Rect link = text.hrefInfos()[0].boxes[0];
    // The box is the laid-out glyphs of "house rules", measured by the real font.
    const size_t first = text.outputText().find("house");
    EXPECT_FLOAT_EQ(link.xMin(), UnitBox(text, first).xMin());
    // Only a lower bound, because the exact width depends on the font.
    EXPECT_GT(link.width, 60.f);

    Tap(OnScreen(text, link.center()));
    EXPECT_EQ(targets, std::vector<std::string>{"https://cardroom.example/rules"});
    // On "Read", and below the text: nothing.
    Tap(OnScreen(text, UnitBox(text, 1).center()));
    // The widget's centre is at screen x = 100 + 300 = 400, so adding 400 turns the link's local x
    // into a screen x. y = 100 is under the rectangle, which starts at 200.
    Tap({link.center().x + 400.f, 100.f});
    EXPECT_EQ(targets.size(), 1u);
    // The link text is drawn in the link colour, the rest in the text's.
    const auto& mesh = text.vertices();
    // Unit n owns vertices n * 4 to n * 4 + 3, so this is the first corner of the "h" of "house",
    // and mesh[0] below belongs to the "R" of "Read".
    EXPECT_EQ(mesh[first * 4].color, (engine::Color{0.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(mesh[0].color, engine::Color::White());
}

TEST_F(Screen, TapReachesALinkOnACanvasDrawnByTheUiCamera) {
    // As the client's views are set up: the canvas drawn through an orthographic UI camera.
    auto* camera = world.CreateObject("UICamera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    auto* c = canvas->GetComponent<engine::Canvas>();
    c->renderMode = engine::RenderMode::ScreenSpaceCamera;
    c->worldCamera = engine::Handle<engine::Camera>(camera);
    auto& text = Add<HyperLinkText>({100.f, 200.f}, {600.f, 60.f});
    text.SetText("Open the <a href=help>help centre</a> now");
    std::vector<std::string> targets;
    text.SetOnHrefClick([&](const std::string& t) { targets.push_back(t); });
    // The render mode and camera were changed after the canvas was set up, so its root transform
    // is brought up to date before world points are taken from it.
    c->UpdateRootTransform();
    engine::Rect link = text.hrefInfos()[0].boxes[0];
    // From here on this name hides the fixture's `world`. The point is a world position that must
    // pass through the camera to become the screen point a tap needs.
    glm::vec3 world = text.rectTransform()->TransformPoint({link.center().x, link.center().y, 0.f});
    Tap(engine::RectTransformUtility::WorldToScreenPoint(camera, world).value());
    // Unit 1 is the "p" of "Open", outside the link. The tap there must add nothing, so the list
    // still holds one target at the end.
    glm::vec3 before = text.rectTransform()->TransformPoint({UnitBox(text, 1).center().x, UnitBox(text, 1).center().y, 0.f});
    Tap(engine::RectTransformUtility::WorldToScreenPoint(camera, before).value());
    EXPECT_EQ(targets, std::vector<std::string>{"help"});
}

TEST_F(Screen, LinkWrappedToTheMarginHasABoxPerLineAndTheTextAfterItIsNotALink) {
    // 180 units is too narrow for the whole sentence at this font size, which forces the break
    // inside the link that the assertions below confirm.
    auto& text = Add<HyperLinkText>({50.f, 100.f}, {180.f, 120.f});
    text.SetText("<a href=t>alpha beta gamma</a> tail");
    std::vector<std::string> targets;
    text.SetOnHrefClick([&](const std::string& t) { targets.push_back(t); });
    const auto& out = text.outputText();
    const size_t gamma = out.find("gamma"), tail = out.find("tail");
    // Unit 12 is the first letter of "alpha": twelve units of markup stand before it in the output
    // text and keep their indices. y grows upwards, so the earlier line has the larger y.
    ASSERT_GE(UnitBox(text, 12).yMin(), UnitBox(text, gamma).yMax());  // "gamma" went to line 2
    ASSERT_FLOAT_EQ(UnitBox(text, gamma).xMin(), UnitBox(text, 12).xMin());  // back at the margin
    // One box for each line the link touches. A single rectangle around both lines could also
    // cover the plain text that follows "gamma".
    ASSERT_EQ(text.hrefInfos()[0].boxes.size(), 2u);

    Tap(OnScreen(text, UnitBox(text, gamma).center()));
    Tap(OnScreen(text, UnitBox(text, 12).center()));
    EXPECT_EQ(targets, (std::vector<std::string>{"t", "t"}));
    Tap(OnScreen(text, UnitBox(text, tail + 1).center()));
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(Screen, RegexSpansAreColouredAndTappedThroughTheEventSystem) {
    auto& text = Add<RegexHypertext>({100.f, 200.f}, {600.f, 60.f});
    text.SetText("visit https://x.org now #fun");
    std::vector<std::string> tapped;
    // The colour is registered together with the callback, so the mesh is read only after this
    // call.
    text.OnClick(RegexExample::RegexUrl, engine::Color{0.f, 1.f, 1.f, 1.f},
                 [&](const std::string& s) { tapped.push_back(s); });
    const auto& mesh = text.vertices();
    // Unit 6 is the "h" of "https", after the five letters of "visit" and a space.
    EXPECT_EQ(mesh[6 * 4].color, (engine::Color{0.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(mesh[0].color, engine::Color::White());
    // Unit 10 is the "s" of "https" and unit 2 the "s" of "visit", so only the first of the two
    // taps may report a match.
    Tap(OnScreen(text, UnitBox(text, 10).center()));
    Tap(OnScreen(text, UnitBox(text, 2).center()));
    EXPECT_EQ(tapped, std::vector<std::string>{"https://x.org"});
}

TEST_F(Screen, InlinePicturesSitOnTheirPlaceholdersOnTheirLines) {
    std::vector<std::string> asked;
    // Static, so it serves every LinkImageText. It records the names asked for, which shows later
    // that a kept picture is not loaded again.
    LinkImageText::funLoadSprite = [&](const std::string& name) {
        asked.push_back(name);
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        return s;
    };
    auto& text = Add<LinkImageText>({100.f, 100.f}, {500.f, 200.f});
    text.SetText("Win <quad name=coin size=30 width=1 /> chips\n<a href=c>claim</a> <quad name=gem size=24 width=1 />");
    std::vector<std::string> targets;
    text.SetOnHrefClick([&](const std::string& t) { targets.push_back(t); });
    // The pool of pictures is looked at only after the mesh has been asked for.
    const auto& mesh = text.vertices();
    ASSERT_EQ(text.m_ImagesPool.size(), 2u);
    const auto& out = text.outputText();
    // The tags stay in the output text, and the box of a tag's first character is the space
    // reserved for its picture.
    const size_t places[2] = {out.find("<quad name=coin"), out.find("<quad name=gem")};
    for (int i = 0; i < 2; ++i) {
        engine::Image* img = text.m_ImagesPool[i].Get();
        ASSERT_NE(img, nullptr);
        EXPECT_TRUE(img->enabled());
        EXPECT_EQ(img->sprite()->name, i == 0 ? "coin" : "gem");
        // The picture's rectangle, in the text's space, is the reserved place.
        auto* rt = engine::RectTransform::Of(img->gameObject());
        engine::Rect placeholder = UnitBox(text, places[i]);
        // The picture is a child of the text, so its local-to-parent matrix gives a point in the
        // same space as the placeholder's box. The final 1 makes the matrix's translation count.
        glm::vec3 ll = rt->localToParentMatrix() * glm::vec4(rt->rect().xMin(), rt->rect().yMin(), 0.f, 1.f);
        EXPECT_NEAR(ll.x, placeholder.xMin(), 0.01f) << i;
        EXPECT_NEAR(ll.y, placeholder.yMin(), 0.01f) << i;
        EXPECT_EQ(rt->rect().size(), placeholder.size()) << i;
        // The placeholder glyph has no area left.
        EXPECT_EQ(mesh[places[i] * 4].position, mesh[places[i] * 4 + 2].position);
    }
    // The second picture is on the second line, beside the link.
    EXPECT_LT(UnitBox(text, places[1]).yMax(), UnitBox(text, places[0]).yMin());
    // Two units past the start is the "a", the middle letter of "claim".
    Tap(OnScreen(text, UnitBox(text, out.find("claim") + 2).center()));
    EXPECT_EQ(targets, std::vector<std::string>{"c"});

    // Fewer pictures: the spare one is disabled, a kept name is not reloaded.
    text.SetText("<quad name=coin size=30 width=1 /> only");
    // Called for its effect on the pool; the returned mesh is not needed.
    text.vertices();
    EXPECT_TRUE(text.m_ImagesPool[0]->enabled());
    EXPECT_FALSE(text.m_ImagesPool[1]->enabled());
    // "coin" is in both texts but was asked for once, because the first pooled picture already
    // carries that name.
    EXPECT_EQ(asked, (std::vector<std::string>{"coin", "gem"}));
    // The loader holds a reference to the local `asked`, so it must not outlive this test.
    LinkImageText::funLoadSprite = nullptr;
}

// The red pixels of a picture as drawn, in screen pixels from the lower-left
// corner: their bounding box, empty when none were drawn.
engine::Rect RedBox(const engine::RgbaImage& shot) {
    // The limits start inside out, so the first red pixel sets all four. x1 stays at -1 when there
    // is none, which is the test for an empty result.
    int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            // Rows are stored from the top while y counts from the bottom. In a picture 400 high,
            // y = 0 reads row 399. Four bytes make a pixel.
            const size_t i = (static_cast<size_t>(shot.height - 1 - y) * shot.width + x) * 4;
            // Low green and blue are required as well as high red, which leaves out white glyphs.
            if (shot.pixels[i] < 200 || shot.pixels[i + 1] > 60 || shot.pixels[i + 2] > 60) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Both end pixels belong to the box, hence the 1: columns 130 to 163 are 34 pixels wide.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

std::shared_ptr<engine::Sprite> RedPicture(const std::string& name) {
    engine::RgbaImage red{8, 8, {}};
    // 64 opaque pixels of one colour, so the picture can be told from the text in a screenshot
    // however far it is stretched.
    for (int i = 0; i < 64; ++i) red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    auto sprite = engine::Sprite::Create(name, std::make_shared<engine::PixelTexture>(name, std::move(red)));
    sprite->name = name;
    return sprite;
}

// As the screens make them: a text whose font the renderer sets when it
// first draws it, so the layout that places the pictures changes in that
// very draw. The picture is drawn on the place the drawn glyphs leave for it.
TEST_F(Screen, InlinePicturesAreDrawnOnTheirPlaceholders) {
    LinkImageText::funLoadSprite = [](const std::string& name) { return RedPicture(name); };
    TFRichTextProxy::SetSpriteLoader([](const std::string& path) { return RedPicture(path); });
    // The pointer argument is never read; a typed null only tells the lambda which widget to
    // create. Unlike Add, this sets no metrics, leaving the font to the renderer.
    auto make = [&]<class T>(T*, glm::vec2 at, const std::string& text) -> T& {
        engine::GameObject* go = world.CreateObject("widget", canvas);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->sizeDelta = {600.f, 60.f};
        rt->anchoredPosition = at + rt->sizeDelta * 0.5f;
        T* t = go->AddComponent<T>();
        t->SetFontSize(28);
        t->SetText(text);
        return *t;
    };
    struct Case {
        const char* what;
        // Builds the widget when its turn comes in the loop, so that only one case is on the
        // canvas at a time.
        std::function<engine::Text&()> make;
        const char* tag;
    };
    const Case cases[] = {
        {"pictures and links",
         [&]() -> engine::Text& {
             return make(static_cast<LinkImageText*>(nullptr), {100.f, 200.f},
                         "You won 2,500 <quad name=coin size=34 width=1 /> chips");
         },
         "<quad"},
        {"pictures only",
         [&]() -> engine::Text& {
             return make(static_cast<TFRText*>(nullptr), {100.f, 200.f},
                         "You won 2,500 <quad name=coin size_x=34 size_y=34 x=0.5 y=0.5 size=34 width=1 /> chips");
         },
         "<quad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Text& text = c.make();
        // One frame runs before the screenshot, and the place is measured only after both, when
        // the text has the font it was drawn with.
        engine::Engine::Instance().Step(1.0 / 30);
        engine::RgbaImage shot = *renderer->RenderToImage(800, 400);
        // The place as the drawn text has it (the renderer's font by now).
        ASSERT_NE(&text.metrics(), engine::FixedAdvanceMetrics::Default().get());
        const size_t at = text.text().find(c.tag);
        const engine::Rect place = UnitBox(text, at);
        const glm::vec2 ll = OnScreen(text, {place.xMin(), place.yMin()});
        const glm::vec2 ur = OnScreen(text, {place.xMax(), place.yMax()});
        const engine::Rect drawn = RedBox(shot);
        // RedBox returns a zero-width box when nothing red was drawn; stopping here gives a
        // clearer message than four wrong edges.
        ASSERT_GT(drawn.width, 0.f) << "no picture drawn";
        EXPECT_NEAR(drawn.xMin(), ll.x, 1.5f);
        EXPECT_NEAR(drawn.xMax(), ur.x, 1.5f);
        EXPECT_NEAR(drawn.yMin(), ll.y, 1.5f);
        EXPECT_NEAR(drawn.yMax(), ur.y, 1.5f);
        // Beside the last digit, not over it.
        const glm::vec2 digit = OnScreen(text, {UnitBox(text, text.text().find("2,500") + 4).xMax(), 0.f});
        EXPECT_GE(drawn.xMin() + 0.5f, digit.x);
        // RedBox joins all the red it finds, so a picture left over from this case would be
        // counted in the next one.
        world.Destroy(text.gameObject());
        engine::Engine::Instance().Step(1.0 / 30);
    }
    LinkImageText::funLoadSprite = nullptr;
    TFRichTextProxy::SetSpriteLoader(nullptr);
}

TEST_F(Screen, CircleImageFromATemplateIsDrawnRound) {
    // The type name "CircleImage" in the template must be registered before the template is
    // instantiated.
    EffectsProxies::RegisterTemplateTypes();
    auto json = engine::Template::Parse(R"({"name": "round", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [100, 100], "sizeDelta": [160, 160]},
        "components": [{"type": "CircleImage", "color": "#ffffff"}]})");
    ASSERT_TRUE(json);
    auto* go = engine::Template::Instantiate(*json, canvas);
    ASSERT_NE(go, nullptr);
    auto* circle = go->GetComponent<CircleImage>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->vertices().size(), 30u * 4u);  // each triangle as a quad

    engine::RgbaImage shot = *renderer->RenderToImage(800, 400);
    // Rows are flipped as in RedBox.
    auto white = [&](int x, int y) {  // x, y from the lower-left corner
        size_t i = (static_cast<size_t>(shot.height - 1 - y) * shot.width + x) * 4;
        return shot.pixels[i] > 200 && shot.pixels[i + 1] > 200 && shot.pixels[i + 2] > 200;
    };
    EXPECT_TRUE(white(100, 100));        // the middle
    EXPECT_TRUE(white(100, 100 + 75));   // near the top of the circle
    EXPECT_TRUE(white(100 - 75, 100));   // near its left
    // The circle's radius is 80. This point is 70 away on both axes, about 99 from the centre, so
    // it is outside the circle but still inside the rectangle, which reaches 80 each way.
    EXPECT_FALSE(white(100 + 70, 100 + 70));  // the rectangle's corner lies outside
    EXPECT_FALSE(white(100 - 70, 100 - 70));
}

TEST_F(Screen, ShippedCoinFlightLandsFiveCoinsAlongItsCurveAndCallsBackOnce) {
    const auto prior = PublishTypeHolder::Get();
    // The publish type is global. It is changed only while the effect is opened and restored
    // before the first assertion can leave the test.
    PublishTypeHolder::Set(PublishType::MobileLocal);
    EffectsProxies::RegisterTemplateTypes();
    goldFlyEffect* fx = goldFlyEffect::OpenGoldFlyEffect();
    PublishTypeHolder::Set(prior);
    ASSERT_NE(fx, nullptr);
    auto* curves = fx->gameObject()->GetComponent<AnimationCurveRepositor>();
    ASSERT_NE(curves, nullptr);
    ASSERT_FALSE(curves->mCurves.empty());

    int called = 0, frame = 0;
    double calledAt = -1;
    fx->InitData({-200.f, -100.f, 0.f}, {300.f, 100.f, 0.f}, canvas, 1.f, [&] {
        ++called;
        calledAt = frame / 30.0;
    });
    ASSERT_EQ(fx->goldsTrans.size(), 5u);
    for (auto& c : fx->goldsTrans) {
        // Until its own flight begins, a coin waits hidden at the start point.
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(engine::RectTransform::Of(c.Get())->localPosition(), glm::vec3(-200.f, -100.f, 0.f));
    }
    engine::Handle<engine::GameObject> coin = fx->goldsTrans[0];
    // Handles can still be asked whether their object is alive after the effect has gone, which
    // the raw `fx` cannot.
    engine::Handle<engine::GameObject> effect(fx->gameObject());
    // Read before the flight, while the effect that owns the curves certainly exists.
    const float mid = curves->mCurves.front().Evaluate(0.5f);
    // Stops at the first callback, or after 150 frames, 5 seconds at 30 a second, if none comes.
    for (; frame < 150 && called == 0; ++frame) {
        Frames(1);
        // `frame` is raised after the step, so 15 frames, half a second, have passed here. The
        // coin's scale is then 1 plus the curve's value at 0.5.
        if (frame == 14) {  // half-way through the first flight
            auto* rt = engine::RectTransform::Of(coin.Get());
            EXPECT_TRUE(coin->activeSelf());
            EXPECT_NEAR(rt->localScale.x, 1.f + mid, 0.08f);
        }
        // 32 frames have passed, just over the one second the flight takes.
        if (frame == 31) {
            EXPECT_FALSE(coin->activeSelf());  // landed after 1 s, hidden
            EXPECT_EQ(engine::RectTransform::Of(coin.Get())->localPosition(), glm::vec3(300.f, 100.f, 0.f));
        }
    }
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt, 3.0, 0.1);
    // A few more frames show that the callback is not repeated and that the effect has removed
    // itself.
    Frames(3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(Screen, CurvesFollowTheirKeys) {
    // Keys given with four numbers have flat tangents here, so the curve between them is 3t² -
    // 2t³. At 0.25 that is 0.1875 - 0.03125 = 0.15625, where a straight line would give 0.25. A
    // curve without keys evaluates to 0.
    struct Case {
        AnimationCurve curve;
        float t, value;
    } cases[] = {
        {AnimationCurve::Linear({{0.f, 0.f}, {1.f, 2.f}}), 0.25f, 0.5f},
        {AnimationCurve::Linear({{0.f, 0.f}, {1.f, 2.f}}), 3.f, 2.f},  // held after the last key
        {AnimationCurve{{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}}, 0.5f, 0.5f},
        {AnimationCurve{{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}}, 0.25f, 0.15625f},  // eased
        {AnimationCurve{}, 0.5f, 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5) << c.t;
}

}  // namespace
}  // namespace poke
