#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "app/StartWarmup.h"
#include "engine/assets/AssetKey.h"
#include "client/content/update/loading_view.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/app/PictureContentTest.h"

namespace poke {
namespace {

using nlohmann::json;

TEST(StartWarmupSpriteKeys, NamesEachSpriteOnceInTreeOrder) {
    struct Case {
        const char* what;
        json root;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"a node's own sprites come before its children's, depth first",
         {{"components", {{{"sprite", "a"}}, {{"type", "Text"}}, {{"sprite", "b"}}}},
          {"children",
           {{{"components", {{{"sprite", "c"}}}}, {"children", {{{"components", {{{"sprite", "d"}}}}}}}},
            {{"components", {{{"sprite", "e"}}}}}}}},
         {"a", "b", "c", "d", "e"}},
        {"a sprite named again keeps its first place",
         {{"children",
           {{{"components", {{{"sprite", "x"}}, {{"sprite", "y"}}}}},
            {{"components", {{{"sprite", "y"}}, {{"sprite", "x"}}, {{"sprite", "z"}}}}}}}},
         {"x", "y", "z"}},
        {"children and components that are not objects are passed over",
         {{"children", {1, "node", nullptr, json::array({json{{"components", {{{"sprite", "hidden"}}}}}}),
                        {{"components", {7, "sprite", json::array(), {{"sprite", "kept"}}}}}}}},
         {"kept"}},
        {"a sprite that is not a name, or empty, is no key",
         {{"components", {{{"sprite", 3}}, {{"sprite", ""}}, {{"sprite", nullptr}}, {{"sprite", {{"k", "v"}}}}}}},
         {}},
        {"components or children that are not lists are passed over",
         {{"components", {{"sprite", "inside an object"}}}, {"children", {{"components", {{{"sprite", "q"}}}}}}},
         {}},
        {"a root that is not an object has none", json::array({json{{"components", {{{"sprite", "a"}}}}}}), {}},
        {"nothing at all", json(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StartWarmup::SpriteKeys(c.root), c.keys) << c.what;
}

// The warm-up over a view of a local content folder, with a renderer whose
// pixel loader says what each upload costs on the engine clock.
class StartWarmupTest : public test::PictureContentTest {
protected:
    void SetUp() override {
        PictureContentTest::SetUp();
        renderer.SetKind(engine::RendererKind::Software);
        // The off-screen target the warm-up uploads into.
        ASSERT_TRUE(renderer.RenderToImage(4, 4));
        renderer.SetTextureLoader([this](const engine::ITexture& t) {
            uploads.push_back(t.key());
            engine::Clock::Instance().Advance(costMs / 1000.0);
            return ContentSetup::LoadPixels(t);
        });
    }
    // A view naming `count` pictures, p0 ... on nested nodes.
    void MakeView(const std::string& view, int count) {
        json node = json::object();
        for (int i = count - 1; i >= 0; --i) {
            WritePicture("p" + std::to_string(i), 4, 4);
            json next = {{"components", {{{"sprite", SpriteKey("p" + std::to_string(i))}}}}};
            if (!node.empty()) next["children"] = json::array({node});
            node = std::move(next);
        }
        WriteView(view, node.dump());
    }
    // Steps one frame and says how many uploads it made.
    size_t Frame() {
        const size_t before = uploads.size();
        engine::Engine::Instance().Step(1.0 / 30);
        return uploads.size() - before;
    }

    engine::Renderer renderer;
    std::vector<std::string> uploads;
    double costMs = 0;
};

// Within a frame the warm-up starts another picture only while it has spent
// less than its 8 ms; a picture that alone costs more still goes, one a frame.
TEST_F(StartWarmupTest, EachFrameWarmsPicturesWithinItsBudget) {
    struct Case {
        double costMs;
        std::vector<size_t> perFrame;
    };
    const std::vector<Case> cases = {
        {0.0, {7}},
        {3.0, {3, 3, 1}},
        {5.0, {2, 2, 2, 1}},
        {20.0, {1, 1, 1, 1, 1, 1, 1}},
    };
    MakeView("warm_budget_view", 7);
    loading_view::Create(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("a load costs " + std::to_string(c.costMs) + " ms");
        costMs = c.costMs;
        uploads.clear();
        StartWarmup::Start(renderer, "warm_budget_view");
        EXPECT_EQ(Frame(), 0u) << "the first frame reads the view's template";
        std::vector<size_t> perFrame;
        for (size_t n; (n = Frame()) != 0;) perFrame.push_back(n);
        EXPECT_EQ(perFrame, c.perFrame);
        std::vector<std::string> expected;
        for (int i = 0; i < 7; ++i) expected.push_back(engine::AssetKey::SpriteImageKey(SpriteKey("p" + std::to_string(i))));
        EXPECT_EQ(uploads, expected) << "each picture once, in the view's order";
        // Let this round's warm-up go before the next round starts another,
        // and the kept pictures with it, so the next round uploads them again.
        loading_view::DestroyScreen();
        Frame();
        Frame();
        ContentSetup::DropRecentPictures();
        loading_view::Create(nullptr);
    }
}

// When the loading screen goes the warm-up stops, lets go of the pictures it
// held (so their textures can go too) and does not start again with a later
// loading screen.
TEST_F(StartWarmupTest, LetsGoWhenTheLoadingScreenGoes) {
    MakeView("warm_release_view", 6);
    costMs = 5.0;
    loading_view::Create(nullptr);
    StartWarmup::Start(renderer, "warm_release_view");
    Frame();
    ASSERT_EQ(Frame(), 2u);
    // The warmed picture's texture, as the view would reuse it.
    std::weak_ptr<engine::ITexture> warmed = ContentSetup::LoadSprite(SpriteKey("p0"))->texture;
    Frame();
    EXPECT_FALSE(warmed.expired()) << "held while the loading screen stands";

    loading_view::DestroyScreen();
    Frame();
    Frame();
    // Past the pictures kept as recently used, nothing of the warm-up holds it.
    ContentSetup::DropRecentPictures();
    EXPECT_TRUE(warmed.expired());
    EXPECT_LT(uploads.size(), 6u) << "the pictures still to come are not loaded";
    loading_view::Create(nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(), 0u);
}

// Without the loading screen there is nothing to warm for.
TEST_F(StartWarmupTest, DoesNothingWithoutALoadingScreen) {
    MakeView("warm_unseen_view", 3);
    StartWarmup::Start(renderer, "warm_unseen_view");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Frame(), 0u);
    loading_view::Create(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Frame(), 0u);
}

}  // namespace
}  // namespace poke
