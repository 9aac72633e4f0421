/*
 * Checks how objects are looked up by path and name, and what a scene load destroys, keeps and
 * creates. The lookups run on a fixed tree built in one test; the load tests register scenes with
 * the world, then compare recorder journals and handles before and after. A load called outside a
 * frame takes effect within the call, while one called from an Update hook leaves the old objects
 * alive until the frame ends.
 */
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using test::Journal;
using test::SceneTest;

TEST_F(SceneTest, FindByPathAndByName) {
    auto* config = world.CreateObject("SceneConfig");
    auto* ugui = world.CreateObject("UGUI", config);
    auto* root = world.CreateObject("Root", ugui);
    auto* camera = world.CreateObject("UICamera", ugui);
    // A same-named sibling without the child: the search must try the next one.
    auto* decoy = world.CreateObject("SceneConfig");
    world.CreateObject("UGUI", decoy);
    world.CreateObject("SceneConfig");
    // Moves the decoy ahead of the real SceneConfig. Its UGUI has no Root, so
    // "SceneConfig/UGUI/Root" is found only if the search backs out of the first match and goes on
    // to the next.
    decoy->SetSiblingIndex(0);
    auto* hidden = world.CreateObject("Hidden", root);
    hidden->SetActive(false);

    struct Case {
        const char* query;
        engine::GameObject* expected;
    };
    const Case cases[] = {
        {"SceneConfig/UGUI/Root", root},
        {"/SceneConfig/UGUI/UICamera", camera},
        {"UICamera", camera},
        {"Root", root},
        {"SceneConfig/UGUI/Missing", nullptr},
        {"UGUI/Root", root},                        // a relative path may start below a root
        {"/UGUI/Root", nullptr},                    // an absolute one may not
        {"SceneConfig/UGUI/Root/Hidden", nullptr},  // inactive objects are not found
        {"Hidden", nullptr},
        {"", nullptr},
        {"/", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(world.FindObject(c.query), c.expected) << c.query;

    EXPECT_EQ(config->Find("UGUI/Root/Hidden"), hidden) << "a child path includes inactive objects";
    EXPECT_EQ(ugui->Find("Root"), root);
    EXPECT_EQ(ugui->Find("Nope"), nullptr);
    EXPECT_EQ(world.FindByName("Hidden", true), hidden);
    EXPECT_EQ(root->Path(), "SceneConfig/UGUI/Root");
}

TEST_F(SceneTest, SceneLoadReplacesAllButPersistentTrees) {
    auto* keeper = world.CreateObject("GameEnter");
    auto* keptChild = world.CreateObject("Child", keeper);
    world.DontDestroyOnLoad(keptChild);  // keeps its whole tree
    AddRecorder(keeper, "keep");
    auto* old = world.CreateObject("FirstSceneObject");
    AddRecorder(old, "old");
    engine::Handle<engine::GameObject> hOld = old, hKeep = keeper;
    world.RegisterScene("mainScene", [this](engine::World& w) { AddRecorder(w.CreateObject("SceneConfig"), "new"); });
    // Drops the Awake and OnEnable entries of the setup, so the next Take holds only what the load
    // caused.
    Take();

    ASSERT_TRUE(world.LoadScene("mainScene"));
    // The keeper adds no "keep" entry: a persistent tree is neither disabled nor woken again. No
    // Start appears either, since no frame has run.
    EXPECT_EQ(Take(), (Journal{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_FALSE(hOld);
    EXPECT_TRUE(hKeep);
    EXPECT_TRUE(world.IsPersistent(keeper));
    EXPECT_NE(world.FindObject("SceneConfig"), nullptr);
    EXPECT_EQ(world.activeSceneName(), "mainScene");
}

TEST_F(SceneTest, SceneLoadAskedInAFrameCompletesAtItsEnd) {
    world.RegisterScene("empty");
    auto* old = world.CreateObject("Old");
    engine::Handle<engine::GameObject> hOld = old;
    bool aliveInViews = false;
    engine::Engine::Instance().AddHook(engine::FramePhase::Update, [&] {
        if (engine::Time::frameCount() == 1) world.LoadScene("empty");
    });
    engine::Engine::Instance().AddHook(engine::FramePhase::Views, [&] { aliveInViews = hOld.IsAlive(); });
    Step();
    EXPECT_TRUE(aliveInViews);
    EXPECT_FALSE(hOld);
    // "empty" was registered without a builder, so nothing replaces the destroyed object.
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(world.activeSceneName(), "empty");
}

TEST_F(SceneTest, UnknownSceneLeavesEverythingAsItWas) {
    // The echo switch is static, so it is off only around the call expected to fail.
    engine::Log::SetEcho(false);
    auto* o = world.CreateObject("Stay");
    EXPECT_FALSE(world.LoadScene("noSuchScene"));
    engine::Log::SetEcho(true);
    EXPECT_EQ(world.FindObject("Stay"), o);
    EXPECT_EQ(world.activeSceneName(), "");
}

}  // namespace
}  // namespace engine
