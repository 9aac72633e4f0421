// The 3D scene pass: meshes seen by a camera's mask, nearest in front
// whatever their order in the tree, under every canvas.
#include <functional>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/PixelTexture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kGrey{128, 128, 128, 255};

class RendererScene : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
        UIScreen::SetSize(kSide, kSide);
        camera = AddCamera("Main Camera", -1.f);
    }

    Camera* AddCamera(const char* name, float depth) {
        auto* ob = World::Instance().CreateObject(name);
        ob->AddComponent<RectTransform>()->SetPosition({0.f, 0.f, -10.f});
        auto* cam = ob->AddComponent<Camera>();
        cam->fieldOfView = 60.f;
        cam->depth = depth;
        return cam;
    }
    // An unlit box, so its pixels are its colour.
    GameObject* AddBox(const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
        auto* ob = World::Instance().CreateObject(name);
        ob->AddComponent<RectTransform>()->SetPosition(at);
        auto* mesh = ob->AddComponent<MeshRenderer>();
        mesh->mesh = std::make_shared<const Mesh>(Mesh::Box(size));
        mesh->color = colour;
        mesh->lit = false;
        return ob;
    }
    // The pixel where a world point shows (y up from the bottom).
    Rgba Seen(const RgbaImage& img, glm::vec3 world) const {
        auto s = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(s);
        return s ? At(img, static_cast<int>(s->x), static_cast<int>(s->y)) : Rgba{-1, -1, -1, -1};
    }

    static constexpr int kSide = 96;
    Camera* camera = nullptr;
};

TEST_P(RendererScene, TheNearerMeshCoversTheFartherInAnyTreeOrderAndCanvasesCoverBoth) {
    // The near box first in the tree: drawn in tree order, the far one would cover it.
    AddBox("near", {0.f, 0.f, 0.f}, {2.f, 2.f, 1.f}, {1.f, 0.f, 0.f, 1.f});
    AddBox("far", {0.f, 0.f, 6.f}, {12.f, 12.f, 1.f}, {0.f, 0.f, 1.f, 1.f});
    // Nearest of all, but on a layer the camera does not draw.
    auto* hidden = AddBox("hidden", {0.f, 0.f, -3.f}, {1.f, 1.f, 0.2f}, {1.f, 1.f, 0.f, 1.f});
    ASSERT_TRUE(Layers::SetLayerRecursively(hidden, Layers::NameToLayer("Water")));
    camera->cullingMask = ~(1 << Layers::NameToLayer("Water"));
    // A canvas of a camera drawn above, over the left of the near box.
    Camera* ui = AddCamera("UICamera", 0.f);
    ui->cullingMask = 1 << Layers::NameToLayer("UI");
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(ui);
    canvas->planeDistance = 5.f;
    AddImage(canvasGo, "label", {0.f, 0.f, 44.f, 96.f}, {0.f, 1.f, 0.f, 1.f});

    const auto img = renderer.RenderToImage(kSide, kSide);
    ASSERT_TRUE(img);
    EXPECT_EQ(Seen(*img, {0.5f, 0.f, -0.5f}), kRed) << "the near box, and not the hidden one";
    EXPECT_EQ(Seen(*img, {0.f, 3.f, 5.5f}), kBlue) << "the far box around it";
    EXPECT_EQ(At(*img, 42, 48), kGreen) << "the canvas over the near box";
    EXPECT_NE(Seen(*img, {0.f, 0.f, -3.1f}), kYellow);
}

TEST_P(RendererScene, AFloorReachingBehindTheCameraShowsItsPartInFront) {
    // The camera stands over a floor that runs far behind it, looking down a little.
    camera->transform()->SetPosition({0.f, 2.f, 0.f});
    camera->transform()->SetRotation(glm::angleAxis(glm::radians(20.f), glm::vec3(1.f, 0.f, 0.f)));
    auto* floor = World::Instance().CreateObject("floor");
    floor->AddComponent<RectTransform>();
    auto* mesh = floor->AddComponent<MeshRenderer>();
    mesh->mesh = std::make_shared<const Mesh>(Mesh::Quad({200.f, 200.f}));
    mesh->texture = std::make_shared<PixelTexture>("floor", RgbaImage{1, 1, {128, 128, 128, 255}});
    mesh->lit = false;
    // A textured box on the floor keeps its own picture, and the floor its.
    AddBox("box", {0.f, 0.5f, 12.f}, {2.f, 1.f, 2.f}, {1.f, 1.f, 1.f, 1.f})->GetComponent<MeshRenderer>()->texture =
        std::make_shared<PixelTexture>("box", RgbaImage{1, 1, {0, 255, 0, 255}});

    const auto img = renderer.RenderToImage(kSide, kSide);
    ASSERT_TRUE(img);
    EXPECT_TRUE(Near(At(*img, kSide / 2, 2), kGrey, 1)) << "the floor just in front of the camera";
    EXPECT_TRUE(Near(Seen(*img, {10.f, 0.f, 30.f}), kGrey, 1));
    EXPECT_EQ(Seen(*img, {0.f, 1.f, 11.f}), kGreen) << "the box's top";
    EXPECT_EQ(At(*img, kSide / 2, kSide - 2), kBlack) << "above the horizon";
}

// One picture of fine black and white squares on a receding floor and on a
// flat image: the image keeps its own texels exactly, however the floor has
// sampled it; under GL the far floor reads the picture's smaller levels,
// grey, not a scatter of single texels.
TEST_P(RendererScene, AFloorsPictureStaysExactOnAFlatImage) {
    constexpr int kChecks = 32;
    RgbaImage checks{kChecks, kChecks, {}};
    for (int y = 0; y < kChecks; ++y)
        for (int x = 0; x < kChecks; ++x) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            checks.pixels.insert(checks.pixels.end(), {v, v, v, 255});
        }
    auto picture = std::make_shared<PixelTexture>("checks", checks);
    camera->transform()->SetPosition({0.f, 2.f, 0.f});
    camera->transform()->SetRotation(glm::angleAxis(glm::radians(10.f), glm::vec3(1.f, 0.f, 0.f)));
    auto* floor = World::Instance().CreateObject("floor");
    floor->AddComponent<RectTransform>()->SetPosition({0.f, 0.f, 60.f});
    auto* mesh = floor->AddComponent<MeshRenderer>();
    mesh->mesh = std::make_shared<const Mesh>(Mesh::Quad({120.f, 120.f}));
    mesh->texture = picture;
    mesh->lit = false;
    // Drawn twice, so the flat image comes after the floor has used the picture.
    ASSERT_TRUE(renderer.RenderToImage(kSide, kSide));
    auto* flat = AddImage(canvasGo, "flat", {0.f, 0.f, kChecks, kChecks}, Color::White());
    flat->SetSprite(Sprite::Create("checks", picture));

    const auto img = renderer.RenderToImage(kSide, kSide);
    ASSERT_TRUE(img);
    for (int y = 0; y < kChecks; ++y)
        for (int x = 0; x < kChecks; ++x) {
            // Rows go top first in the picture, bottom first on the screen.
            const int v = (x + (kChecks - 1 - y)) % 2 ? 255 : 0;
            ASSERT_EQ(At(*img, x, y), (Rgba{v, v, v, 255})) << x << "," << y;
        }
    if (GetParam() == RendererKind::Gl) {
        const Rgba far = Seen(*img, {0.f, 0.f, 80.f});
        EXPECT_TRUE(Near(far, {128, 128, 128, 255}, 20)) << far[0];
    }
}

// Meshes whose pictures are read by the same key show the one picture and,
// under GL, draw in one call wherever they stand; pictures made in memory
// keep their own pixels whatever their key.
TEST_P(RendererScene, MeshesNamingOnePictureShareItAndMadePicturesKeepTheirOwn) {
    int loads = 0;
    renderer.SetTextureLoader([&](const ITexture& t) -> std::optional<RgbaImage> {
        ++loads;
        if (t.key() == "wood") return RgbaImage{1, 1, {0, 255, 0, 255}};
        return std::nullopt;
    });
    // Two by the same key, with a box of another picture standing between them in depth.
    AddBox("left", {-2.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, glm::vec4(1.f))->GetComponent<MeshRenderer>()->texture =
        std::make_shared<TextureRef>("wood", 1, 1);
    AddBox("middle", {0.f, 0.f, 1.f}, {1.f, 1.f, 1.f}, glm::vec4(1.f))->GetComponent<MeshRenderer>()->texture =
        std::make_shared<PixelTexture>("wood", RgbaImage{1, 1, {255, 0, 0, 255}});
    AddBox("right", {2.f, 0.f, 2.f}, {1.f, 1.f, 1.f}, glm::vec4(1.f))->GetComponent<MeshRenderer>()->texture =
        std::make_shared<TextureRef>("wood", 1, 1);

    for (int frame = 0; frame < 2; ++frame) {
        const auto img = renderer.RenderToImage(kSide, kSide);
        ASSERT_TRUE(img);
        EXPECT_EQ(Seen(*img, {-2.f, 0.f, -0.5f}), kGreen) << frame;
        EXPECT_EQ(Seen(*img, {0.f, 0.f, 0.5f}), kRed) << "the picture made in memory, frame " << frame;
        EXPECT_EQ(Seen(*img, {2.f, 0.f, 1.5f}), kGreen) << frame;
        if (GetParam() == RendererKind::Gl) {
            EXPECT_EQ(renderer.lastDrawCalls(), 2u) << frame;
        }
    }
    EXPECT_EQ(loads, 1) << "one upload for the key";
}

// A felt just above a wider rim, as the table stands seen from a player's
// seat: the depth buffer keeps them apart everywhere, no stripes of rim.
TEST_P(RendererScene, ATopJustAboveAWiderOneHidesItAtTableDistance) {
    camera->transform()->SetPosition({0.f, 6.f, -12.f});
    camera->transform()->SetRotation(glm::angleAxis(glm::radians(25.f), glm::vec3(1.f, 0.f, 0.f)));
    auto addDisc = [](const char* name, float y, glm::vec3 size, glm::vec4 colour) {
        auto* ob = World::Instance().CreateObject(name);
        ob->AddComponent<RectTransform>()->SetPosition({0.f, y, 0.f});
        auto* mesh = ob->AddComponent<MeshRenderer>();
        mesh->mesh = std::make_shared<const Mesh>(Mesh::Cylinder(size, 48));
        mesh->color = colour;
        mesh->lit = false;
    };
    addDisc("rim", -0.14f, {11.f, 0.24f, 7.8f}, {0.f, 0.f, 1.f, 1.f});
    addDisc("felt", -0.03f, {9.f, 0.06f, 5.8f}, {0.f, 1.f, 0.f, 1.f});

    const auto img = renderer.RenderToImage(kSide, kSide);
    ASSERT_TRUE(img);
    int checked = 0;
    for (float x = -4.f; x <= 4.f; x += 0.25f)
        for (float z = -2.5f; z <= 2.5f; z += 0.25f) {
            // Inside the felt's ellipse, clear of its edge.
            if ((x / 4.5f) * (x / 4.5f) + (z / 2.9f) * (z / 2.9f) > 0.8f) continue;
            ++checked;
            EXPECT_EQ(Seen(*img, {x, 0.f, z}), kGreen) << x << "," << z;
        }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(Seen(*img, {5.f, -0.02f, 0.f}), kBlue) << "the rim's ring beside the felt";
}

// A frame draws what a renderer that never drew before would, whatever the
// last frame drew: GL hands the last frame's room over before the walk and
// must start again when the walk finds another first pass or other meshes,
// and a pass's triangles are made again when anything they come from changes.
TEST_P(RendererScene, EveryFrameDrawsAsAFirstFrameWouldAsTheRoomChanges) {
    GameObject* near = AddBox("near", {-1.f, 0.f, 0.f}, {2.f, 2.f, 1.f}, {1.f, 0.f, 0.f, 1.f});
    GameObject* far = AddBox("far", {0.f, 0.f, 6.f}, {12.f, 12.f, 1.f}, {0.f, 0.f, 1.f, 1.f});
    AddImage(canvasGo, "label", {0.f, 0.f, 20.f, 20.f}, {0.f, 1.f, 0.f, 1.f});
    GameObject* before = nullptr;  // a canvas drawn before the room
    GameObject* cover = nullptr;   // an opaque picture over the whole screen
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the first frame", [] {}},
        {"the same again", [] {}},
        {"a box moved", [&] { near->GetComponent<RectTransform>()->SetPosition({1.5f, 0.5f, 0.f}); }},
        {"a box added", [&] { AddBox("added", {-2.f, -2.f, 1.f}, {1.f, 1.f, 1.f}, {1.f, 1.f, 0.f, 1.f}); }},
        {"a box recoloured", [&] { far->GetComponent<MeshRenderer>()->color = {0.f, 0.5f, 0.5f, 1.f}; }},
        {"a box given a picture",
         [&] {
             far->GetComponent<MeshRenderer>()->texture =
                 std::make_shared<PixelTexture>("far", RgbaImage{1, 1, {255, 128, 0, 255}});
         }},
        {"a box made another shape",
         [&] { near->GetComponent<MeshRenderer>()->mesh = std::make_shared<const Mesh>(Mesh::Cylinder({2.f, 2.f, 1.f}, 24)); }},
        {"the camera turned",
         [&] { camera->transform()->SetRotation(glm::angleAxis(glm::radians(5.f), glm::vec3(0.f, 1.f, 0.f))); }},
        {"a canvas drawn before the room appears",
         [&] {
             Camera* first = AddCamera("FirstCamera", -5.f);
             first->cullingMask = 1 << Layers::NameToLayer("UI");
             before = AddCanvas("BeforeRoom", 0);
             auto* canvas = before->GetComponent<Canvas>();
             canvas->renderMode = RenderMode::ScreenSpaceCamera;
             canvas->worldCamera = Handle<Camera>(first);
             canvas->planeDistance = 5.f;
             AddImage(before, "under", {0.f, 0.f, 96.f, 96.f}, {1.f, 0.f, 1.f, 1.f});
         }},
        {"that canvas gone", [&] { World::Instance().Destroy(before); }},
        {"a box switched off", [&] { far->SetActive(false); }},
        {"the box back on", [&] { far->SetActive(true); }},
        {"a box destroyed", [&] { World::Instance().Destroy(near); }},
        {"a picture over everything", [&] { cover = AddImage(canvasGo, "cover", {0.f, 0.f, 96.f, 96.f}, {0.5f, 0.5f, 0.5f, 1.f})->gameObject(); }},
        {"the picture gone", [&] { World::Instance().Destroy(cover); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        const auto got = renderer.RenderToImage(kSide, kSide);
        Renderer fresh;
        fresh.SetKind(GetParam());
        const auto want = fresh.RenderToImage(kSide, kSide);
        ASSERT_TRUE(got && want) << what;
        EXPECT_TRUE(got->pixels == want->pixels) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererScene, ::testing::ValuesIn(test::kBackends), test::BackendName);

}  // namespace
}  // namespace engine
