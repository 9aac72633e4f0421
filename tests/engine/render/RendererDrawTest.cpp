#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Log.h"
#include "engine/render/PixelTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

// Every drawing behaviour holds for both backends.
class RendererDraw : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
    }
};

TEST_P(RendererDraw, ImageFillsItsRectAndNothingElse) {
    AddImage(canvasGo, "red", {10.f, 20.f, 20.f, 10.f}, {1.f, 0.f, 0.f, 1.f});
    auto img = Shoot(64, 48);
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 48);
    EXPECT_EQ(At(img, 11, 21), kRed);
    EXPECT_EQ(At(img, 28, 28), kRed);
    // Just outside each edge, and y counted from the bottom (not the top).
    EXPECT_EQ(At(img, 8, 25), kBlack);
    EXPECT_EQ(At(img, 32, 25), kBlack);
    EXPECT_EQ(At(img, 20, 18), kBlack);
    EXPECT_EQ(At(img, 20, 32), kBlack);
    EXPECT_EQ(At(img, 20, 19), kBlack);  // inside if y were counted from the top
}

// A kept picture is drawn over in place: the same buffer frame after frame,
// every pixel written (none left from what the buffer held), the frame's
// own pixels each time, and a new size still gives the whole new frame.
TEST_P(RendererDraw, AKeptPictureIsReadBackIntoInPlaceWithTheWholeFrame) {
    auto* red = AddImage(canvasGo, "red", {10.f, 20.f, 20.f, 10.f}, {1.f, 0.f, 0.f, 1.f});
    auto fresh = renderer.RenderToImage(64, 48);
    ASSERT_TRUE(fresh);

    RgbaImage kept;
    kept.width = 64;
    kept.height = 48;
    kept.pixels.assign(64u * 48u * 4u, 0x7f);  // what an earlier use left in it
    const uint8_t* buffer = kept.pixels.data();
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(renderer.RenderToImage(64, 48, kept));
        EXPECT_EQ(kept.pixels.data(), buffer) << "frame " << frame;
        EXPECT_TRUE(kept.pixels == fresh->pixels) << "frame " << frame;
    }

    red->rectTransform()->anchoredPosition = {30.f, 5.f};
    ASSERT_TRUE(renderer.RenderToImage(64, 48, kept));
    EXPECT_EQ(At(kept, 11, 21), kBlack) << "the old frame shows through";
    EXPECT_EQ(At(kept, 31, 6), kRed);

    ASSERT_TRUE(renderer.RenderToImage(32, 32, kept));
    ASSERT_EQ(kept.width, 32);
    ASSERT_EQ(kept.height, 32);
    ASSERT_EQ(kept.pixels.size(), 32u * 32u * 4u);
    EXPECT_EQ(At(kept, 31, 6), kRed);
    EXPECT_EQ(At(kept, 5, 25), kBlack);
}

TEST_P(RendererDraw, PngIsWrittenWholeOrNotAtAll) {
    AddImage(canvasGo, "red", {0.f, 0.f, 8.f, 8.f}, {1.f, 0.f, 0.f, 1.f});
    auto dir = std::filesystem::path(::testing::TempDir()) / "render_png_out";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(renderer.RenderToPng(path, 16, 16));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    Log::SetEcho(false);
    std::vector<std::string> failures;
    int id = Log::AddCapture([&](const LogEntry& e) { failures.push_back(e.message); });
    EXPECT_FALSE(renderer.RenderToPng((dir / "missing" / "shot.png").string(), 16, 16));
    EXPECT_FALSE(renderer.RenderToPng(path, 0, 16));
    EXPECT_FALSE(renderer.RenderToPng(path, 16, 100000));
    Log::RemoveCapture(id);
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// A child that reaches past its mask is cut at the mask's edge, whichever
// kind of mask it is; a hidden mask graphic is not drawn but still clips.
// A graphic lands where its transform's world corners say, however its
// ancestors are laid out: stretched over a parent's rect, scaled and turned,
// or under an object without a transform (which ends the chain).
TEST_P(RendererDraw, NestedLayoutsDrawWhereTheirTransformsPlaceThem) {
    struct Case {
        const char* name;
        std::function<GameObject*(GameObject* canvas)> build;  // the red child
    };
    auto child = [this](GameObject* parent) {
        return AddImage(parent, "child", {2.f, 3.f, 8.f, 7.f}, {1.f, 0.f, 0.f, 1.f})->gameObject();
    };
    const Case cases[] = {
        {"stretched parents",
         [&](GameObject* canvas) {
             auto* outer = AddBox(canvas, "outer", {8.f, 6.f, 40.f, 30.f});
             auto* inner = World::Instance().CreateObject("inner", outer);
             auto* rt = inner->AddComponent<RectTransform>();
             rt->anchorMin = {0.25f, 0.5f};
             rt->anchorMax = {1.f, 1.f};
             rt->sizeDelta = {-4.f, -2.f};
             auto* corner = child(inner);
             auto* crt = RectTransform::Of(corner);
             crt->anchorMin = crt->anchorMax = {1.f, 1.f};  // from the inner rect's top right
             crt->anchoredPosition = {-12.f, -9.f};
             return corner;
         }},
        {"scaled and turned",
         [&](GameObject* canvas) {
             auto* turned = AddBox(canvas, "turned", {40.f, 10.f, 10.f, 10.f});
             auto* rt = RectTransform::Of(turned);
             rt->localScale = {2.f, 1.5f, 1.f};
             rt->localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
             return child(AddBox(turned, "mid", {1.f, 2.f, 8.f, 8.f}));
         }},
        {"under an object without a transform",
         [&](GameObject* canvas) {
             auto* moved = AddBox(canvas, "moved", {30.f, 30.f, 20.f, 20.f});
             auto* bare = World::Instance().CreateObject("bare", moved);
             return child(AddBox(bare, "placed", {10.f, 12.f, 20.f, 20.f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        GameObject* red = c.build(canvasGo);
        // Drawing places the root canvas; its corners are read after.
        const auto img = Shoot();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const glm::vec3& p : RectTransform::Of(red)->GetWorldCorners()) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        ASSERT_GT(x1 - x0, 6.f);
        ASSERT_GT(y1 - y0, 6.f);
        const int cx = static_cast<int>((x0 + x1) / 2), cy = static_cast<int>((y0 + y1) / 2);
        EXPECT_EQ(At(img, cx, cy), kRed) << cx << "," << cy;
        EXPECT_EQ(At(img, static_cast<int>(x0) + 1, cy), kRed);
        EXPECT_EQ(At(img, static_cast<int>(x1) - 2, cy), kRed);
        EXPECT_EQ(At(img, static_cast<int>(x0) - 2, cy), kBlack);
        EXPECT_EQ(At(img, static_cast<int>(x1) + 1, cy), kBlack);
        EXPECT_EQ(At(img, cx, static_cast<int>(y0) - 2), kBlack);
        EXPECT_EQ(At(img, cx, static_cast<int>(y1) + 1), kBlack);
    }
}

TEST_P(RendererDraw, MasksClipTheirSubtree) {
    enum class Kind { Rect2D, MaskShown, MaskHidden };
    for (Kind kind : {Kind::Rect2D, Kind::MaskShown, Kind::MaskHidden}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        auto* holder = AddImage(canvasGo, "holder", {0.f, 0.f, 32.f, 32.f}, {0.f, 0.f, 1.f, 1.f});
        if (kind == Kind::Rect2D) {
            holder->SetEnabled(false);
            holder->gameObject()->AddComponent<RectMask2D>();
        } else {
            holder->gameObject()->AddComponent<Mask>()->showMaskGraphic = kind == Kind::MaskShown;
        }
        AddImage(holder->gameObject(), "child", {16.f, 16.f, 32.f, 32.f}, {1.f, 0.f, 0.f, 1.f});
        auto img = Shoot();
        EXPECT_EQ(At(img, 24, 24), kRed);
        EXPECT_EQ(At(img, 40, 40), kBlack);
        EXPECT_EQ(At(img, 24, 40), kBlack);
        EXPECT_EQ(At(img, 4, 4), kind == Kind::MaskShown ? kBlue : kBlack);
    }
}

TEST_P(RendererDraw, CanvasGroupAlphaMultipliesTheColour) {
    auto* panel = AddBox(canvasGo, "panel", {0.f, 0.f, 64.f, 64.f});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* inner = AddBox(panel, "inner", {0.f, 0.f, 64.f, 64.f});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(panel, "half", {0.f, 0.f, 16.f, 16.f}, {1.f, 1.f, 1.f, 1.f});
    AddImage(inner, "quarter", {32.f, 32.f, 16.f, 16.f}, {1.f, 1.f, 1.f, 1.f});
    auto img = Shoot();
    EXPECT_TRUE(Near(At(img, 8, 8), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(At(img, 40, 40), {64, 64, 64, 255}));
}

// The walk carries the groups' alpha down the tree; each case must draw as
// CanvasGroup::AlphaOf answers for the image, and follow a change made
// between two frames.
TEST_P(RendererDraw, CanvasGroupAlphaFollowsTheGroupRules) {
    struct Case {
        const char* name;
        float expected;  // white drawn at this alpha over black
        std::function<void(GameObject* outer, GameObject* middle, GameObject* holder)> build;
    };
    const Case cases[] = {
        {"ignoring parents drops the groups above", 0.5f,
         [](GameObject* outer, GameObject*, GameObject* holder) {
             outer->AddComponent<CanvasGroup>()->alpha = 0.25f;
             auto* own = holder->AddComponent<CanvasGroup>();
             own->alpha = 0.5f;
             own->ignoreParentGroups = true;
         }},
        {"a switched-off group counts for nothing", 0.5f,
         [](GameObject* outer, GameObject* middle, GameObject*) {
             outer->AddComponent<CanvasGroup>()->SetEnabled(false);
             middle->AddComponent<CanvasGroup>()->alpha = 0.5f;
         }},
        {"two groups on one object multiply", 0.25f,
         [](GameObject*, GameObject* middle, GameObject*) {
             middle->AddComponent<CanvasGroup>()->alpha = 0.5f;
             middle->AddComponent<CanvasGroup>()->alpha = 0.5f;
         }},
        {"a switched-off group that ignores parents stops nothing", 0.25f,
         [](GameObject* outer, GameObject* middle, GameObject*) {
             outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
             auto* off = middle->AddComponent<CanvasGroup>();
             off->ignoreParentGroups = true;
             off->SetEnabled(false);
             middle->AddComponent<CanvasGroup>()->alpha = 0.5f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        auto* outer = AddBox(canvasGo, "outer", {0.f, 0.f, 64.f, 64.f});
        auto* middle = AddBox(outer, "middle", {0.f, 0.f, 64.f, 64.f});
        auto* holder = AddBox(middle, "holder", {0.f, 0.f, 64.f, 64.f});
        Image* image = AddImage(holder, "white", {16.f, 16.f, 32.f, 32.f}, {1.f, 1.f, 1.f, 1.f});
        c.build(outer, middle, holder);
        ASSERT_FLOAT_EQ(CanvasGroup::AlphaOf(image->gameObject()), c.expected);
        const int v = static_cast<int>(std::lround(c.expected * 255.f));
        EXPECT_TRUE(Near(At(Shoot(), 32, 32), {v, v, v, 255}));
        // A group faded after a frame has drawn shows in the next one.
        image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
        const int half = static_cast<int>(std::lround(c.expected * 0.5f * 255.f));
        EXPECT_TRUE(Near(At(Shoot(), 32, 32), {half, half, half, 255}));
    }
}

// Which of two overlapping images ends on top.
TEST_P(RendererDraw, SortOrderThenHierarchyDecideWhatIsOnTop) {
    struct Case {
        int firstOrder, secondOrder;
        Rgba top;
    };
    const Case cases[] = {
        {5, 1, kRed},   // the first canvas sorts above the later one
        {1, 5, kBlue},  // the later canvas sorts above
        {2, 2, kBlue},  // a tie keeps hierarchy order: later draws last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " vs " << c.secondOrder);
        Engine::ResetForTests();
        auto* first = AddCanvas("first", c.firstOrder);
        auto* second = AddCanvas("second", c.secondOrder);
        AddImage(first, "red", {0.f, 0.f, 40.f, 40.f}, {1.f, 0.f, 0.f, 1.f});
        AddImage(second, "blue", {20.f, 20.f, 40.f, 40.f}, {0.f, 0.f, 1.f, 1.f});
        auto img = Shoot();
        EXPECT_EQ(At(img, 30, 30), c.top);
        EXPECT_EQ(At(img, 10, 10), kRed);
        EXPECT_EQ(At(img, 50, 50), kBlue);
    }
}

TEST_P(RendererDraw, NestedCanvasWithOwnSortingDrawsAboveLaterSiblings) {
    auto* nested = AddBox(canvasGo, "nested", {0.f, 0.f, 64.f, 64.f});
    auto* c = nested->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 3;
    AddImage(nested, "red", {0.f, 0.f, 32.f, 32.f}, {1.f, 0.f, 0.f, 1.f});
    AddImage(canvasGo, "blue", {0.f, 0.f, 32.f, 32.f}, {0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(At(Shoot(), 16, 16), kRed);
}

TEST_P(RendererDraw, MaterialKeywordsAndGlobalColours) {
    struct Case {
        const char* name;
        std::vector<std::string> keywords;
        Color control;
        Color mul;
        Color image;
        Rgba expected;
    };
    const Color white = Color::White(), half{0.5f, 0.5f, 0.5f, 1.f}, red{1.f, 0.f, 0.f, 1.f};
    const Case cases[] = {
        {"plain", {}, white, white, red, kRed},
        {"gray turns red grey", {"GRAY"}, white, white, red, {76, 76, 76, 255}},
        {"control colour multiplies in", {}, half, white, white, {128, 128, 128, 255}},
        {"NOCONTROL ignores it", {"NOCONTROL"}, half, white, white, {255, 255, 255, 255}},
        {"MULCOL multiplies the global", {"MULCOL"}, white, {1.f, 0.5f, 0.f, 1.f}, white, {255, 128, 0, 255}},
        {"no MULCOL, no multiply", {}, white, {1.f, 0.5f, 0.f, 1.f}, white, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        auto* image = AddImage(canvasGo, "img", {0.f, 0.f, 32.f, 32.f}, c.image);
        auto material = std::make_shared<Material>();
        for (const auto& k : c.keywords) material->EnableKeyword(k);
        image->SetMaterial(material);
        renderer.SetGlobalColor("_UIControlColor", c.control);
        renderer.SetGlobalColor("_UIMulCol", c.mul);
        auto px = At(Shoot(), 16, 16);
        EXPECT_TRUE(Near(px, c.expected)) << px[0] << "," << px[1] << "," << px[2] << "," << px[3];
    }
}

TEST_P(RendererDraw, GlobalKeywordsCountForEveryMaterialAndAreReadLive) {
    const Color half{0.5f, 0.5f, 0.5f, 1.f};
    canvasGo = AddCanvas("Canvas", 0);
    AddImage(canvasGo, "img", {0.f, 0.f, 32.f, 32.f}, Color::White());
    renderer.SetGlobalColor("_UIControlColor", half);
    EXPECT_TRUE(Near(At(Shoot(), 16, 16), {128, 128, 128, 255}));
    renderer.SetGlobalKeyword("NOCONTROL", true);
    EXPECT_TRUE(Near(At(Shoot(), 16, 16), {255, 255, 255, 255})) << "a global NOCONTROL spares every material";

    // The app's own store, read at each draw: a change shows in the next frame.
    bool noControl = false;
    Color control = half;
    renderer.SetShaderGlobals({[&](const std::string& name) -> std::optional<Color> {
                                   if (name == "_UIControlColor") return control;
                                   return std::nullopt;
                               },
                               [&](const std::string& k) { return k == "NOCONTROL" && noControl; }});
    EXPECT_TRUE(Near(At(Shoot(), 16, 16), {128, 128, 128, 255}));
    control = Color{0.f, 0.f, 0.f, 1.f};
    EXPECT_TRUE(Near(At(Shoot(), 16, 16), {0, 0, 0, 255}));
    noControl = true;
    EXPECT_TRUE(Near(At(Shoot(), 16, 16), {255, 255, 255, 255}));
}

TEST_P(RendererDraw, SpritePixelsAreDrawnAndAPicturelessSpriteIsAPlainColour) {
    // 4x4 in quadrants: top red, green; bottom blue, white (rows top first).
    // (SDL's software triangles sample 2x2 textures wrongly, so not smaller.)
    RgbaImage pic{4, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool top = y < 2, left = x < 2;
            Rgba c = top ? (left ? kRed : Rgba{0, 255, 0, 255}) : (left ? kBlue : Rgba{255, 255, 255, 255});
            for (int k : c) pic.pixels.push_back(static_cast<uint8_t>(k));
        }
    auto* drawn = AddImage(canvasGo, "drawn", {0.f, 0.f, 32.f, 32.f}, Color::White());
    drawn->SetSprite(Sprite::Create("pic", std::make_shared<PixelTexture>("pic", pic)));
    auto* gray = AddImage(canvasGo, "gray", {32.f, 0.f, 32.f, 32.f}, Color::White());
    gray->SetSprite(Sprite::Create("pic", std::make_shared<PixelTexture>("pic", pic)));
    auto material = std::make_shared<Material>();
    material->EnableKeyword("GRAY");
    gray->SetMaterial(material);
    auto* bare = AddImage(canvasGo, "bare", {0.f, 32.f, 32.f, 32.f}, {0.f, 1.f, 0.f, 1.f});
    bare->SetSprite(Sprite::Create("nopic", std::make_shared<TextureRef>("nopic", 4, 4)));

    auto img = Shoot();
    EXPECT_EQ(At(img, 8, 24), kRed);
    EXPECT_EQ(At(img, 24, 24), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(img, 8, 8), kBlue);
    EXPECT_EQ(At(img, 24, 8), (Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(img, 40, 24), {76, 76, 76, 255}));
    EXPECT_EQ(At(img, 16, 48), (Rgba{0, 255, 0, 255}));
}

// Over red: an opaque picture in an opaque colour covers what lies under it;
// a translucent colour or a picture's clear texels still let it through.
TEST_P(RendererDraw, OnlyOpaquePicturesInOpaqueColoursHideWhatLiesUnder) {
    struct Case {
        const char* name;
        uint8_t texelAlpha;
        float colourAlpha;
        Rgba seen;
    };
    const Case cases[] = {
        {"opaque", 255, 1.f, {255, 255, 255, 255}},
        {"half colour", 255, 0.5f, {255, 128, 128, 255}},
        {"clear texels", 0, 1.f, kRed},
    };
    float x = 0.f;
    for (const Case& c : cases) {
        AddImage(canvasGo, "under", {x, 0.f, 16.f, 16.f}, {1.f, 0.f, 0.f, 1.f});
        RgbaImage pic{4, 4, {}};
        for (int i = 0; i < 16; ++i) pic.pixels.insert(pic.pixels.end(), {255, 255, 255, c.texelAlpha});
        auto* over = AddImage(canvasGo, "over", {x, 0.f, 16.f, 16.f}, {1.f, 1.f, 1.f, c.colourAlpha});
        over->SetSprite(Sprite::Create(c.name, std::make_shared<PixelTexture>(c.name, pic)));
        x += 16.f;
    }
    auto img = Shoot();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(Near(At(img, 8 + 16 * static_cast<int>(i), 8), cases[i].seen)) << cases[i].name;
}

// A large picture stretched over the screen keeps every row the same and
// its columns in order (textured triangles shifted rows and left a seam on
// the diagonal), and a sliced one has no gap between its cells.
TEST_P(RendererDraw, StretchedPicturesHaveNoSeams) {
    RgbaImage ramp{640, 360, {}};
    for (int y = 0; y < ramp.height; ++y)
        for (int x = 0; x < ramp.width; ++x)
            for (int k : {x * 255 / 639, 0, 0, 255}) ramp.pixels.push_back(static_cast<uint8_t>(k));
    auto* image = AddImage(canvasGo, "ramp", {0.f, 0.f, 1280.f, 720.f}, Color::White());
    image->SetSprite(Sprite::Create("ramp", std::make_shared<PixelTexture>("ramp", ramp)));
    auto img = Shoot(1280, 720);
    for (int y : {0, 100, 359, 360, 600, 719}) {
        int last = -1;
        for (int x = 0; x < 1280; ++x) {
            Rgba p = At(img, x, y);
            ASSERT_GE(p[0], last) << x << "," << y;
            ASSERT_EQ(p[0], At(img, x, 0)[0]) << x << "," << y << " differs from the bottom row";
            last = p[0];
        }
    }

    Engine::ResetForTests();
    canvasGo = AddCanvas("Canvas", 0);
    RgbaImage white{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)};
    auto sprite = Sprite::Create("panel", std::make_shared<PixelTexture>("panel", white));
    sprite->border = {3.f, 3.f, 3.f, 3.f};
    auto* panel = AddImage(canvasGo, "panel", {0.3f, 0.6f, 50.7f, 30.1f}, Color::White());
    panel->SetSprite(sprite);
    panel->SetType(Image::Type::Sliced);
    auto sliced = Shoot();
    for (int x = 2; x < 50; ++x) EXPECT_EQ(At(sliced, x, 15), (Rgba{255, 255, 255, 255})) << x;
    for (int y = 2; y < 30; ++y) EXPECT_EQ(At(sliced, 25, y), (Rgba{255, 255, 255, 255})) << y;
}

TEST_P(RendererDraw, LoaderSuppliesPixelsForOtherTextures) {
    int asked = 0;
    renderer.SetTextureLoader([&](const ITexture& t) -> std::optional<RgbaImage> {
        ++asked;
        if (t.key() != "blue") return std::nullopt;
        return RgbaImage{1, 1, {0, 0, 255, 255}};
    });
    auto* image = AddImage(canvasGo, "img", {0.f, 0.f, 16.f, 16.f}, Color::White());
    image->SetSprite(Sprite::Create("blue", std::make_shared<TextureRef>("blue", 1, 1)));
    EXPECT_EQ(At(Shoot(), 8, 8), kBlue);
    EXPECT_EQ(asked, 1);
}

// Nothing under a full-screen opaque picture is drawn: its pictures are
// never even asked for. A cover that lets anything through hides nothing.
TEST_P(RendererDraw, OnlyAFullScreenOpaqueCoverHidesWhatLiesUnderIt) {
    std::vector<std::string> asked;
    renderer.SetTextureLoader([&](const ITexture& t) -> std::optional<RgbaImage> {
        asked.push_back(t.key());
        if (t.key() == "holes") return RgbaImage{2, 1, {0, 0, 255, 255, 0, 0, 255, 0}};
        return RgbaImage{1, 1, {0, 0, 255, 255}};
    });
    struct Case {
        const char* name;
        const char* cover;  // the cover's picture, none for a plain colour
        Rect rect;
        float alpha;
        bool hides;
    };
    const Case cases[] = {
        {"an opaque picture over the screen", "solid", {0.f, 0.f, 32.f, 32.f}, 1.f, true},
        {"a plain colour over the screen", nullptr, {-4.f, -4.f, 40.f, 40.f}, 1.f, true},
        {"a translucent colour", nullptr, {0.f, 0.f, 32.f, 32.f}, 0.5f, false},
        {"a picture with clear texels", "holes", {0.f, 0.f, 32.f, 32.f}, 1.f, false},
        {"a picture short of one edge", "solid", {0.f, 1.f, 32.f, 31.f}, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        asked.clear();
        auto* under = AddImage(canvasGo, "under", {4.f, 4.f, 8.f, 8.f}, Color::White());
        under->SetSprite(Sprite::Create("under", std::make_shared<TextureRef>("under", 1, 1)));
        auto* cover = AddImage(canvasGo, "cover", c.rect, {1.f, 0.f, 0.f, c.alpha});
        if (c.cover) cover->SetSprite(Sprite::Create(c.cover, std::make_shared<TextureRef>(c.cover, 1, 1)));
        ASSERT_TRUE(renderer.RenderToImage(32, 32));
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "under"), c.hides ? 0 : 1);
    }
}

TEST_P(RendererDraw, TextDrawsInsideItsRectOnly) {
    ASSERT_TRUE(renderer.fonts()->usable()) << "no font installed: run ./setup.sh";
    auto* text = AddBox(canvasGo, "label", {8.f, 16.f, 48.f, 24.f})->AddComponent<Text>();
    text->SetText("Hig");
    text->SetFontSize(16);
    auto img = Shoot();
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            bool lit = At(img, x, y) != kBlack;
            bool in = x >= 8 && x < 56 && y >= 16 && y < 40;
            (in ? inside : outside) += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// Characters the Latin font lacks are drawn from the CJK fallback, each its
// own picture; a character no font has shows the same missing-glyph box
// every time, which is what CJK text looked like before.
TEST_P(RendererDraw, MixedLatinAndCjkTextDrawsEveryGlyph) {
    ASSERT_FALSE(renderer.fonts()->fallbackPaths().empty()) << "no CJK font installed: run ./setup.sh";
    auto shoot = [&](const std::string& utf8) {
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        auto* text = AddBox(canvasGo, "label", {0.f, 0.f, 160.f, 48.f})->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetText(utf8);
        renderer.AdoptTexts();
        auto layout = text->LayoutText(160.f, false, Rect{0.f, 0.f, 160.f, 48.f});
        return std::make_pair(layout, Shoot(160, 48));
    };
    // Lit pixels of one glyph box, as a picture relative to the box.
    auto glyphPicture = [](const RgbaImage& img, const Rect& box) {
        std::vector<bool> lit;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < static_cast<int>(box.width); ++x)
                lit.push_back(At(img, static_cast<int>(box.x) + x, y) != kBlack);
        return lit;
    };
    auto count = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };
    auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        size_t n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i] ? 1 : 0;
        return n;
    };

    auto [layout, img] = shoot("Ab\u4E2D\u6587");  // "Ab" and two Chinese characters
    ASSERT_EQ(layout.boxes.size(), 4u);
    EXPECT_NEAR(layout.boxes[2].width, 28.f, 2.f);  // a CJK glyph is a full em wide
    EXPECT_LT(layout.boxes[1].width, 20.f);
    for (size_t i = 0; i < 4; ++i) EXPECT_GT(count(glyphPicture(img, layout.boxes[i])), 20) << i;
    auto zhong = glyphPicture(img, layout.boxes[2]), wen = glyphPicture(img, layout.boxes[3]);
    EXPECT_GT(differ(zhong, wen), 40u);

    // Two characters no font has: one box picture, the same for both.
    auto [missingLayout, missing] = shoot("\uE000\uE001");
    auto a = glyphPicture(missing, missingLayout.boxes[0]), b = glyphPicture(missing, missingLayout.boxes[1]);
    EXPECT_EQ(differ(a, b), 0u);
    EXPECT_GT(differ(zhong, a), 40u);
}

TEST_P(RendererDraw, HiddenThingsDrawNothing) {
    AddImage(canvasGo, "off", {0.f, 0.f, 16.f, 16.f}, {1.f, 0.f, 0.f, 1.f})->SetEnabled(false);
    AddImage(canvasGo, "inactive", {16.f, 0.f, 16.f, 16.f}, {1.f, 0.f, 0.f, 1.f})->gameObject()->SetActive(false);
    auto* group = AddBox(canvasGo, "faded", {32.f, 0.f, 16.f, 16.f});
    group->AddComponent<CanvasGroup>()->alpha = 0.f;
    AddImage(group, "img", {0.f, 0.f, 16.f, 16.f}, {1.f, 0.f, 0.f, 1.f});
    // A graphic outside any canvas is not part of the UI.
    auto* loose = World::Instance().CreateObject("loose");
    auto* rt = loose->AddComponent<RectTransform>();
    rt->anchoredPosition = {56.f, 8.f};
    rt->sizeDelta = {16.f, 16.f};
    loose->AddComponent<Image>();
    auto img = Shoot();
    for (int x : {8, 24, 40, 56}) EXPECT_EQ(At(img, x, 8), kBlack) << x;
}

// A picture of w x h whose every texel differs from its neighbours, so a
// cell read one texel off (or a neighbour's edge on an atlas page) shows.
RgbaImage Pattern(int w, int h, int seed, uint8_t alpha = 255) {
    RgbaImage pic{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k : {(x * 37 + seed * 11) % 256, (y * 53 + seed * 29) % 256, ((x + y) * 71 + seed) % 256,
                          static_cast<int>(alpha)})
                pic.pixels.push_back(static_cast<uint8_t>(k));
    return pic;
}

// Small pictures and glyphs drawn from shared atlas pages show exactly what
// each drawn from a texture of its own shows: upright and turned, stretched
// and shrunk, sliced at fractional places, greyed, plain colours and text.
// (Odd texel counts: no texel edge falls on a pixel centre of an upright
// quad, where either neighbour is as right.)
TEST_P(RendererDraw, PackedPicturesAndGlyphsDrawAsTheirOwnTexturesDo) {
    ASSERT_TRUE(renderer.fonts()->usable()) << "no font installed: run ./setup.sh";
    auto build = [&] {
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        AddImage(canvasGo, "ground", {0.f, 0.f, 160.f, 120.f}, {0.2f, 0.3f, 0.4f, 1.f});
        const Rect rects[] = {{4.f, 4.f, 24.f, 18.f}, {30.5f, 3.25f, 37.f, 11.f}, {70.f, 6.f, 5.f, 7.f},
                              {80.f, 2.f, 60.f, 40.f}};
        for (int i = 0; i < 4; ++i) {
            auto* image = AddImage(canvasGo, "pic", rects[i], Color::White());
            image->SetSprite(Sprite::Create("pic" + std::to_string(i),
                                            std::make_shared<PixelTexture>("pic", Pattern(7 + 4 * i, 5 + 2 * i, i))));
        }
        auto* turned = AddImage(canvasGo, "turned", {20.f, 50.f, 40.f, 30.f}, {1.f, 0.9f, 0.8f, 0.75f});
        turned->SetSprite(Sprite::Create("turned", std::make_shared<PixelTexture>("turned", Pattern(9, 6, 7, 200))));
        auto* rt = turned->rectTransform();
        rt->pivot = {0.5f, 0.5f};
        rt->localRotation = glm::angleAxis(glm::radians(23.f), glm::vec3(0.f, 0.f, 1.f));
        auto sliced = Sprite::Create("sliced", std::make_shared<PixelTexture>("sliced", Pattern(13, 13, 3)));
        sliced->border = {4.f, 4.f, 4.f, 4.f};
        auto* panel = AddImage(canvasGo, "panel", {70.3f, 50.6f, 50.7f, 30.1f}, Color::White());
        panel->SetSprite(sliced);
        panel->SetType(Image::Type::Sliced);
        auto* grey = AddImage(canvasGo, "grey", {125.f, 50.f, 30.f, 30.f}, Color::White());
        grey->SetSprite(Sprite::Create("grey", std::make_shared<PixelTexture>("grey", Pattern(6, 6, 5))));
        auto material = std::make_shared<Material>();
        material->EnableKeyword("GRAY");
        grey->SetMaterial(material);
        AddImage(canvasGo, "plain", {60.f, 85.f, 20.f, 10.f}, {1.f, 0.5f, 0.f, 0.6f});
        for (int size : {13, 22}) {
            auto* text = AddBox(canvasGo, "label", {4.f, size == 13 ? 84.f : 96.f, 150.f, 24.f})->AddComponent<Text>();
            text->SetFontSize(size);
            text->SetColor({1.f, 1.f, 0.7f, 1.f});
            text->SetText("Kiran 15,000 Wg");
        }
    };
    build();
    renderer.SetTexturePacking(true);
    auto packed = Shoot(160, 120);
    renderer.SetTexturePacking(false);
    auto own = Shoot(160, 120);
    ASSERT_EQ(packed.pixels.size(), own.pixels.size());
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (!Near(At(packed, x, y), At(own, x, y))) ++differing;
    // A sample a hair from a texel edge on the turned quad may go either
    // way; a cell read off by a texel, or a neighbour's edge, shows in rows.
    EXPECT_LE(differing, 3);
    // The scene is not blank: the comparison saw pictures and text.
    EXPECT_NE(At(packed, 10, 10), At(packed, 158, 118));
}

// On an atlas, runs of small pictures, plain colours and text in one clip
// draw in a single call; each of their own textures takes a call apiece.
TEST_P(RendererDraw, RunsOfPackedPicturesDrawInOneCall) {
    if (GetParam() != RendererKind::Gl) GTEST_SKIP() << "only GL counts its draw calls";
    ASSERT_TRUE(renderer.fonts()->usable()) << "no font installed: run ./setup.sh";
    for (int i = 0; i < 10; ++i) {
        auto* image = AddImage(canvasGo, "pic", {6.f * static_cast<float>(i), 0.f, 6.f, 6.f}, Color::White());
        image->SetSprite(Sprite::Create("pic" + std::to_string(i),
                                        std::make_shared<PixelTexture>("pic", Pattern(4, 4, i))));
        AddImage(canvasGo, "plain", {6.f * static_cast<float>(i), 10.f, 6.f, 6.f}, {0.f, 1.f, 0.f, 1.f});
    }
    AddBox(canvasGo, "label", {0.f, 20.f, 64.f, 20.f})->AddComponent<Text>()->SetText("Meera 640");
    renderer.SetTexturePacking(true);
    ASSERT_TRUE(renderer.RenderToImage(64, 48));
    EXPECT_EQ(renderer.lastDrawCalls(), 1u);
    renderer.SetTexturePacking(false);
    ASSERT_TRUE(renderer.RenderToImage(64, 48));
    EXPECT_GE(renderer.lastDrawCalls(), 20u);
}

// Pictures that come and go frame after frame (more of them over time than
// the atlas pages hold at once) each show their own pixels: a gone one's
// cell is filled again only once nothing drawn reads it.
TEST_P(RendererDraw, PicturesThatComeAndGoShowTheirOwnPixels) {
    constexpr int kSide = RenderTarget::kMaxPacked - 6, kEach = 6, kFrames = 48;
    std::vector<Image*> images;
    for (int i = 0; i < kEach; ++i)
        images.push_back(AddImage(canvasGo, "pic", {16.f * static_cast<float>(i), 0.f, 16.f, 16.f}, Color::White()));
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kEach; ++i) {
            const auto shade = static_cast<uint8_t>((frame * kEach + i) * 7 % 251);
            RgbaImage solid{kSide, kSide, {}};
            for (int t = 0; t < kSide * kSide; ++t) solid.pixels.insert(solid.pixels.end(), {shade, 255, 0, 255});
            images[static_cast<size_t>(i)]->SetSprite(
                Sprite::Create("solid", std::make_shared<PixelTexture>("solid", std::move(solid))));
        }
        auto img = renderer.RenderToImage(16 * kEach, 16);
        ASSERT_TRUE(img);
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(At(*img, 16 * i + 8, 8), (Rgba{(frame * kEach + i) * 7 % 251, 255, 0, 255}))
                << "frame " << frame << ", picture " << i;
    }
}

// A quad clear at every corner changes no pixel, so it is not drawn: a
// full-screen raycast catcher over the scene costs no call.
TEST_P(RendererDraw, AQuadClearAtEveryCornerIsNotDrawn) {
    if (GetParam() != RendererKind::Gl) GTEST_SKIP() << "only GL counts its draw calls";
    auto* under = AddImage(canvasGo, "under", {4.f, 4.f, 40.f, 40.f}, Color::White());
    under->SetSprite(Sprite::Create("big", std::make_shared<PixelTexture>("big", Pattern(300, 8, 1))));
    ASSERT_TRUE(renderer.RenderToImage(64, 48));
    const size_t alone = renderer.lastDrawCalls();
    auto before = renderer.RenderToImage(64, 48);
    AddImage(canvasGo, "catcher", {0.f, 0.f, 64.f, 48.f}, {1.f, 0.f, 0.f, 0.f});
    auto after = renderer.RenderToImage(64, 48);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(renderer.lastDrawCalls(), alone);
    EXPECT_EQ(before->pixels, after->pixels);
}

// Texts take the renderer's font before they are drawn, however they came:
// a text component added to an object already drawn (the tree's object
// count unchanged), and a hidden text on a new object, measured with the
// font before it ever shows.
TEST_P(RendererDraw, EveryTextIsMeasuredWithTheFontByItsFirstFrame) {
    auto* label = AddBox(canvasGo, "label", {0.f, 0.f, 64.f, 32.f});
    ASSERT_TRUE(renderer.RenderToImage(64, 32));
    auto* added = label->AddComponent<Text>();
    added->SetFontSize(20);
    added->SetText("Wg");
    const auto first = renderer.RenderToImage(64, 32);
    ASSERT_TRUE(first);
    EXPECT_EQ(&added->metrics(), renderer.fonts().get());
    // What that first frame showed is what the font draws.
    const auto again = renderer.RenderToImage(64, 32);
    ASSERT_TRUE(again);
    EXPECT_EQ(first->pixels, again->pixels);

    auto* hidden = AddBox(canvasGo, "hidden", {0.f, 0.f, 64.f, 32.f});
    hidden->SetActive(false);
    auto* later = hidden->AddComponent<Text>();
    later->SetText("Wg");
    ASSERT_TRUE(renderer.RenderToImage(64, 32));
    EXPECT_EQ(&later->metrics(), renderer.fonts().get());
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererDraw, ::testing::ValuesIn(test::kBackends), test::BackendName);

}  // namespace

namespace {

class RendererCamera : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
    }
};

// A camera canvas fills the view at its plane distance; overlays draw over
// it whatever their sort orders.
TEST_P(RendererCamera, CameraCanvasIsProjectedAndOverlaysStayOnTop) {
    auto* camGo = World::Instance().CreateObject("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetPosition({0.f, 0.f, -10.f});
    auto* camCanvasGo = AddCanvas("world", 50);
    auto* camCanvas = camCanvasGo->GetComponent<Canvas>();
    camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    camCanvas->worldCamera = Handle<Camera>(cam);
    camCanvas->planeDistance = 10.f;
    AddImage(camCanvasGo, "red", {0.f, 0.f, 32.f, 32.f}, {1.f, 0.f, 0.f, 1.f});
    AddImage(canvasGo, "blue", {24.f, 24.f, 16.f, 16.f}, {0.f, 0.f, 1.f, 1.f});

    auto img = Shoot();
    EXPECT_EQ(At(img, 4, 4), kRed);      // lower-left stays lower-left through the camera
    EXPECT_EQ(At(img, 28, 28), kBlue);   // the overlay covers it
    EXPECT_EQ(At(img, 48, 48), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererCamera, ::testing::ValuesIn(test::kBackends), test::BackendName);

}  // namespace
}  // namespace engine
