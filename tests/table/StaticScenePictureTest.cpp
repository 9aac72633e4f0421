/*
 * Checks the still picture that replaces the live table scene: how it is taken, kept, shown and
 * released. A fake renderer stands in for real drawing and notes the camera of each request, so
 * the number of draws tells whether a picture was reused or taken anew. The fixture builds the
 * named scene objects the code looks up, and the picture lives in a singleton that must be
 * released by hand between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/SingleBase.h"
#include "client/table/GamePreRenderStaticScene.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/RawImage.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// Both the renderer and the picture are static state. A renderer left behind would call into a
// destroyed fixture, and a kept picture would hide the first draw of the next test.
const bool kResetPicture = test::AlsoResetBetweenTests([] {
    GamePreRenderStaticScene::SetCameraRender(nullptr);
    GamePreRenderStaticScene::StaticRelease();
});

// The table scene as the start scene lays it out, and a renderer that notes
// each picture it draws.
struct StaticScene : ::testing::Test {
    engine::World& world = engine::World::Instance();
    engine::GameObject* scene = nullptr;
    engine::GameObject* table = nullptr;
    engine::Camera* camera = nullptr;
    engine::RawImage* image = nullptr;
    std::vector<const engine::Camera*> draws;
    bool drawFails = false;

    void SetUp() override {
        ResetCoreForTests();
        // The small uneven size makes swapped width and height show up in the size checks.
        engine::UIScreen::SetSize(40, 20);
        scene = world.CreateObject(GamePreRenderStaticScene::kSceneRoot);
        table = world.CreateObject(GamePreRenderStaticScene::kGameTable, scene);
        auto* ugui = world.CreateObject("UGUI", world.CreateObject("SceneConfig"));
        camera = world.CreateObject("Main Camera", ugui)->AddComponent<engine::Camera>();
        auto* shown = world.CreateObject("still");
        shown->AddComponent<engine::RectTransform>();
        image = shown->AddComponent<engine::RawImage>();
        // Starts hidden, so that a test which finds it active knows SetTexture switched it on.
        shown->SetActive(false);
        GamePreRenderStaticScene::SetCameraRender(render);
    }
    // Captures the fixture itself, so whatever holds a copy of this function must drop it before
    // the fixture dies; TearDown does so.
    GamePreRenderStaticScene::CameraRender render =
        [this](const engine::Camera& cam, int w, int h) -> std::optional<engine::RgbaImage> {
        // Noted before the failure check, so a failed draw counts as an attempt too.
        draws.push_back(&cam);
        if (drawFails) return std::nullopt;
        engine::RgbaImage img;
        img.width = w;
        img.height = h;
        // Four bytes per pixel, so 40 by 20 needs 3200. The cast comes first so that the whole
        // product is computed in size_t and not in int.
        img.pixels.assign(static_cast<size_t>(w) * h * 4, 200);
        return img;
    };
    void TearDown() override {
        GamePreRenderStaticScene::SetCameraRender(nullptr);
        GamePreRenderStaticScene::StaticRelease();
        engine::UIScreen::Reset();
        ResetCoreForTests();
    }
    static GamePreRenderStaticScene& Picture() { return GamePreRenderStaticScene::Instance(); }
};

TEST_F(StaticScene, TheMainCameraIsDrawnOnceAtTheScreenSizeAndThePictureReused) {
    auto first = Picture().mTex();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(first->height(), 20);
    EXPECT_EQ(Picture().mTex(), first);
    Picture().SetTexture(image);
    EXPECT_EQ(image->texture(), first);
    // Two reads and one SetTexture lead to a single draw, because the later calls find the first
    // picture.
    EXPECT_EQ(draws, (std::vector<const engine::Camera*>{camera}));
}

TEST_F(StaticScene, APictureThatCannotBeTakenIsTriedAgainOnTheNextRead) {
    struct Case {
        const char* name;
        bool camera, renderer, fails;
    };
    const Case cases[] = {{"no main camera", false, true, false},
                          {"no renderer", true, false, false},
                          {"the draw fails", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the picture the previous case ended with; otherwise the read below would return it
        // without trying to draw.
        GamePreRenderStaticScene::StaticRelease();
        draws.clear();
        // The camera is found by its object's name, so renaming the object is enough to make it
        // missing.
        camera->gameObject()->SetName(c.camera ? "Main Camera" : "Other Camera");
        if (!c.renderer) GamePreRenderStaticScene::SetCameraRender(nullptr);
        drawFails = c.fails;
        EXPECT_EQ(Picture().mTex(), nullptr);
        // Without a camera or a renderer nothing is asked to draw, while the failing renderer is
        // called once. In all three cases the null result must not be remembered as the picture.
        EXPECT_EQ(draws.size(), c.fails ? 1u : 0u);
        GamePreRenderStaticScene::SetCameraRender(render);
        camera->gameObject()->SetName("Main Camera");
        drawFails = false;
        draws.clear();
        EXPECT_NE(Picture().mTex(), nullptr) << "a later read takes it";
        EXPECT_EQ(draws.size(), 1u);
    }
}

TEST_F(StaticScene, ThePictureStandsInForTheLiveSceneAndGivesWayToItAgain) {
    Picture().SetTexture(image);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_NE(image->texture(), nullptr);
    EXPECT_FALSE(scene->activeSelf());
    // The table is a child of the scene root, yet activeSelf reads the object's own flag, so both
    // objects have to be switched explicitly, here and on the way back.
    EXPECT_FALSE(table->activeSelf());

    Picture().DisableTexture(image);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_TRUE(scene->activeSelf());
    EXPECT_TRUE(table->activeSelf());

    // Without an image only the live scene is switched.
    Picture().SetTexture(nullptr);
    EXPECT_FALSE(scene->activeSelf());
    EXPECT_FALSE(table->activeSelf());
    Picture().DisableTexture(nullptr);
    EXPECT_TRUE(scene->activeSelf());
    EXPECT_TRUE(table->activeSelf());
}

TEST_F(StaticScene, TheInstanceAndItsPictureOutliveTheLogoutRelease) {
    GamePreRenderStaticScene* before = &Picture();
    auto picture = Picture().mTex();
    ASSERT_NE(picture, nullptr);
    // The general release of singletons must pass this one by: the same address, the same texture
    // and a draw count still at 1 show that nothing was rebuilt. This is also why the fixture
    // needs StaticRelease for its own cleanup.
    SingleBase::ReleaseAll();
    ASSERT_TRUE(GamePreRenderStaticScene::HasInstance());
    EXPECT_EQ(&Picture(), before);
    EXPECT_EQ(Picture().mTex(), picture);
    EXPECT_EQ(draws.size(), 1u) << "not drawn again after logout";
}

}  // namespace
}  // namespace poke
