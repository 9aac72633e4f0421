/*
 * Runs AssetBundleManager on real bundle files written to the client's bundle folder. A start-up
 * test writes the bundles and a manifest, calls Initialize and pumps frames until the listener
 * hears eUpdateResAndLoadRes, then looks at the open bundles, the queue and the reference counts.
 * Other tests open single bundles directly, at once or over several frames, and need no manifest.
 * Files lie on disk under plain names, while the manifest lists them with a hash suffix that the
 * manager drops. Files have to be written before the call that opens them.
 */
#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/AsyncBundleLoader.h"

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "client/content/assets/ResUtil.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"

namespace poke {
namespace {

using namespace test;

using engine::AssetType;

class StartListener : public IMsg {
public:
    bool HandleMsg(int32_t sender, eMsg, const std::any& extra) override {
        ++count;
        this->sender = sender;
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // payload shows up as false.
        fromManager = std::any_cast<AssetBundleManager*>(&extra) != nullptr;
        return false;
    }
    int count = 0;
    // Starts at -1 because 0 is the sender the test expects; a message that did not come cannot
    // pass for one that did.
    int32_t sender = -1;
    bool fromManager = false;
};

class AssetBundleManagerTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        folder = ResUtil::bundleReadPath();
        std::filesystem::create_directories(folder);
        // Cleared here because one test calls SetUp again on the same fixture, where the listener
        // would still hold the count of the round before.
        listener.count = 0;
        MsgMgr::Instance().Regist(eMsg::eUpdateResAndLoadRes, &listener);
    }
    // The listener is registered by address and the callbacks refer to locals of a test, so all of
    // them are taken back before the base fixture is torn down.
    void TearDown() override {
        MsgMgr::Instance().UnRegist(eMsg::eUpdateResAndLoadRes, &listener);
        AssetBundleManager::SetResBundleProgress({});
        AssetBundleManager::SetDownloadErrorTips({});
        AssetFixture::TearDown();
    }

    // A failed ASSERT leaves this helper but not the test that called it, which then goes on
    // without the bundle.
    void Bundle(const std::string& name, std::map<std::string, std::string> entries) {
        engine::BundleWriter writer;
        for (auto& [k, v] : entries) writer.Add(k, v);
        ASSERT_TRUE(writer.WriteTo(folder + "/" + name).ok());
    }
    // The manifest bundle "Android" listing bundles with their hash suffix.
    void Manifest(const std::vector<std::pair<std::string, std::vector<std::string>>>& bundles) {
        // The manifest is a bundle as well, with the JSON text as its single entry.
        engine::BundleManifest manifest;
        for (const auto& [name, deps] : bundles) manifest.AddBundle(name, deps);
        Bundle("Android", {{engine::BundleManifest::kManifestEntry, manifest.ToJson()}});
    }
    // Start-up opens the res, config and scene bundles by itself. The common bundle is opened at
    // start-up just when the manifest makes one of those depend on it.
    void StartUpBundles() {
        Bundle("res_bundle", {{"Assets/client_res/prefab/ui/card.prefab", R"({"name":"card"})"}});
        Bundle("config_bundle", {{"Assets/client_res/config/a.json", R"({"a":1})"}});
        Bundle("scene_bundle", {{"Assets/client_res/scene/main.json", "{}"}});
        Bundle("common_bundle", {{"Assets/client_res/common/c.txt", "common"}});
    }
    // Gives false if no message comes within three seconds, so callers assert on it before they
    // look at any result.
    bool Started() {
        return FrameUntil([&] { return listener.count > 0; }, std::chrono::milliseconds(3000));
    }

    std::string folder;
    StartListener listener;
};

TEST_F(AssetBundleManagerTest, StartUpReadsTheManifestOpensTheBundlesAndPostsOnce) {
    StartUpBundles();
    Manifest({{"common_bundle_c0ffee", {}},
              {"res_bundle_abc123", {"common_bundle_c0ffee"}},
              {"config_bundle_def456", {}},
              {"scene_bundle_789", {}},
              {"mainlogic_bundle_1", {}}});
    std::vector<float> progress;
    AssetBundleManager::SetResBundleProgress([&](float p) { progress.push_back(p); });

    auto& manager = AssetBundleManager::Instance();
    manager.Initialize();
    ASSERT_TRUE(Started());
    // Leaves a few frames for a second message to arrive, which the count below would reveal.
    Frame(5);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.sender, 0);
    EXPECT_TRUE(listener.fromManager);

    const auto& deps = manager.Dependencies();
    ASSERT_EQ(deps.count("res_bundle"), 1u);
    // The suffix is gone from the key and from the dependency: "res_bundle_abc123" needing
    // "common_bundle_c0ffee" becomes "res_bundle" needing "common_bundle".
    EXPECT_EQ(deps.at("res_bundle"), std::vector<std::string>{"common_bundle"});
    EXPECT_EQ(deps.count("mainlogic_bundle"), 1u);
    for (const char* name : {"res_bundle", "config_bundle", "scene_bundle", "common_bundle"})
        EXPECT_NE(manager.GetBundleExItem(name), nullptr) << name;
    // Being listed in the manifest makes a bundle known, with its dependencies, but does not open
    // it.
    EXPECT_EQ(manager.GetBundleExItem("mainlogic_bundle"), nullptr);
    EXPECT_TRUE(manager.BundleQueue().empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);

    // The bundles now serve the client's synchronous loads.
    auto card = manager.LoadAsset("res_bundle", "Assets/client_res/prefab/ui/card.prefab");
    EXPECT_NE(std::dynamic_pointer_cast<engine::JsonAsset>(card), nullptr);
}

TEST_F(AssetBundleManagerTest, StartUpGoesOnWithoutAManifestOrWithAMissingBundle) {
    struct Case {
        const char* label;
        bool garbageManifest;
        bool dropScene;
    };
    const Case cases[] = {{"manifest unreadable", true, false}, {"scene bundle missing", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases share one test body, so the fixture is taken down and set up by hand to give
        // each its own manager and an empty folder.
        TearDown();
        SetUp();
        StartUpBundles();
        if (c.garbageManifest)
            WriteFile(folder + "/Android", "not a zip at all");
        else
            Manifest({{"res_bundle_1", {}}, {"config_bundle_2", {}}, {"scene_bundle_3", {}}});
        // The manifest still lists the scene bundle, so start-up tries to open it and fails.
        if (c.dropScene) std::filesystem::remove(folder + "/scene_bundle");
        std::vector<std::string> tips;
        AssetBundleManager::SetDownloadErrorTips([&](const std::string& name) { tips.push_back(name); });
        LogCapture log;

        AssetBundleManager::Instance().Initialize();
        ASSERT_TRUE(Started());
        EXPECT_NE(AssetBundleManager::Instance().GetBundleExItem("res_bundle"), nullptr);
        if (c.garbageManifest) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to read bundle manifest"));
            // An unreadable manifest is logged but brings no download tip; tips are for bundles
            // that fail to open, as in the other case.
            EXPECT_TRUE(tips.empty());
        }
        if (c.dropScene) {
            // The tip carries the plain bundle name, without the manifest's suffix.
            EXPECT_EQ(tips, std::vector<std::string>{"scene_bundle"});
            EXPECT_EQ(AssetBundleManager::Instance().GetBundleExItem("scene_bundle"), nullptr);
        }
    }
}

TEST_F(AssetBundleManagerTest, QueueingCountsReferencesOfOpenDependenciesOnly) {
    StartUpBundles();
    Bundle("ui_bundle", {{"Assets/client_res/ui/u.txt", "ui"}});
    Bundle("x_bundle", {{"Assets/client_res/x/x.txt", "x"}});
    Bundle("y_bundle", {{"Assets/client_res/y/y.txt", "y"}});
    Manifest({{"res_bundle_1", {}},
              {"config_bundle_2", {}},
              {"scene_bundle_3", {}},
              {"common_bundle_4", {}},
              {"ui_bundle_5", {"common_bundle_4"}},
              {"y_bundle_6", {}},
              {"x_bundle_7", {"y_bundle_6"}}});
    auto& manager = AssetBundleManager::Instance();
    manager.Initialize();
    ASSERT_TRUE(Started());

    // Nothing in this manifest makes a start-up bundle need common_bundle, so this load is its
    // first and the count is 1.
    auto common = manager.LoadBundle("common_bundle");
    ASSERT_EQ(common->RefCount(), 1);
    manager.LoadBundleAsync("ui_bundle");
    manager.LoadBundleAsync("ui_bundle");
    // One reference from the direct load and one from each of the two requests: 1 + 1 + 1 = 3. No
    // frame has run since, so ui_bundle itself is still waiting.
    EXPECT_EQ(common->RefCount(), 3);  // an open dependency gets a reference per request
    ASSERT_EQ(manager.BundleQueue().size(), 1u);  // the bundle itself is queued once

    manager.LoadBundleAsync("x_bundle");
    // ui_bundle still waits in front. y_bundle is not open, so it is queued ahead of x_bundle
    // instead of getting a reference.
    ASSERT_EQ(manager.BundleQueue().size(), 3u);
    EXPECT_EQ(manager.BundleQueue()[1]->BundleName(), "y_bundle");  // dependencies first
    EXPECT_EQ(manager.BundleQueue()[2]->BundleName(), "x_bundle");
}

TEST_F(AssetBundleManagerTest, ReleaseUnloadsOnTheLastReferenceAndKeepsLoadedObjects) {
    Bundle("common_bundle", {{"Assets/client_res/common/c.txt", "common"}});
    auto& manager = AssetBundleManager::Instance();
    auto ex = manager.LoadBundle("common_bundle");
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(ex->LoadAsset("Assets/client_res/common/c.txt"));
    ASSERT_NE(text, nullptr);
    // The count goes from 1 to 2, and the two releases below bring it to 1 and then 0. Release
    // answers true when it was the last one.
    ex->Append();
    EXPECT_FALSE(ex->Release());
    EXPECT_EQ(manager.GetBundleExItem("common_bundle"), ex);
    EXPECT_TRUE(ex->Release());
    EXPECT_EQ(manager.GetBundleExItem("common_bundle"), nullptr);
    // The test still holds the wrapper, which outlives its bundle. The text loaded earlier stays
    // readable because it does not depend on the open bundle.
    EXPECT_EQ(ex->Bundle(), nullptr);
    EXPECT_EQ(text->Text(), "common");
}

TEST_F(AssetBundleManagerTest, TableErrorsAreLoggedAndChangeNothing) {
    Bundle("common_bundle", {{"Assets/client_res/common/c.txt", "common"}});
    auto& manager = AssetBundleManager::Instance();
    manager.LoadBundle("common_bundle");
    LogCapture log;
    // This wrapper was never entered in the manager's table, so removing it has to fail without
    // touching the entry of common_bundle.
    manager.RemoveBundleFromLocalContainer(std::make_shared<AssetBundleEx>(nullptr));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "the bundle is not exist !!!"));
    manager.UnLoadBundleEx("nowhere_bundle");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "not exist bundle named by :nowhere_bundle"));
    EXPECT_EQ(manager.OpenCount(), 1u);
}

TEST_F(AssetBundleManagerTest, SynchronousOpenOfAMissingFileKeepsAnEmptyWrapper) {
    auto& manager = AssetBundleManager::Instance();
    LogCapture log;
    EXPECT_EQ(manager.LoadAsset("gone_bundle", "Assets/client_res/a.txt"), nullptr);
    auto ex = manager.GetBundleExItem("gone_bundle");
    // A wrapper in the table does not prove that its bundle is open: after a failed synchronous
    // open, Bundle() is null. Later loads find this wrapper and answer null.
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->Bundle(), nullptr);
    EXPECT_EQ(manager.LoadAsset("gone_bundle", "Assets/client_res/a.txt"), nullptr);
}

TEST_F(AssetBundleManagerTest, DependencyCycleEndsWhereItCloses) {
    Bundle("a_bundle", {{"Assets/client_res/a.txt", "a"}});
    Bundle("b_bundle", {{"Assets/client_res/b.txt", "b"}});
    // Empty bundles are enough for start-up to finish; the cycle lies between a_bundle and
    // b_bundle.
    Bundle("res_bundle", {});
    Bundle("config_bundle", {});
    Bundle("scene_bundle", {});
    Manifest({{"a_bundle_1", {"b_bundle_2"}}, {"b_bundle_2", {"a_bundle_1"}}, {"res_bundle_3", {}},
              {"config_bundle_4", {}}, {"scene_bundle_5", {}}});
    auto& manager = AssetBundleManager::Instance();
    manager.Initialize();
    ASSERT_TRUE(Started());
    manager.LoadBundleAsync("a_bundle");
    // Following a to b and back to a ends at the bundle already on its way, which leaves two
    // entries instead of an endless walk.
    EXPECT_EQ(manager.BundleQueue().size(), 2u);
    // The synchronous load meets the same cycle while both bundles are still queued, and opens the
    // dependency along with a_bundle.
    auto a = manager.LoadBundle("a_bundle");
    EXPECT_NE(manager.GetBundleExItem("b_bundle"), nullptr);
    EXPECT_NE(a->LoadAsset("Assets/client_res/a.txt"), nullptr);
}

TEST_F(AssetBundleManagerTest, AsyncLoadOpensTheBundleFirstThenRepeatsTheRequest) {
    Bundle("res_bundle", {{"Assets/client_res/prefab/ui/card.prefab", R"({"name":"card"})"}});
    auto& manager = AssetBundleManager::Instance();
    int calls = 0;
    std::shared_ptr<engine::Asset> got;
    auto item = std::make_shared<BundleAssetItem>(ResSource::AssetBundle, AssetType::Template,
                                                  "Assets/client_res/prefab/ui/card.prefab", "res_bundle");
    AssetManager::Instance().LoadAssetAsync(item, [&](std::shared_ptr<engine::Asset> a) {
        ++calls;
        got = std::move(a);
    });
    // The bundle is not open yet, so the request waits for it in the bundle queue and does not
    // count as a pending asset load.
    EXPECT_EQ(manager.BundleQueue().size(), 1u);
    EXPECT_EQ(manager.PendingAssetLoads(), 0u);
    bool wentThroughLoaders = false;
    ASSERT_TRUE(FrameUntil([&] {
        // Sampled on every frame, because the pending load has come and gone by the time the
        // callback has run.
        wentThroughLoaders = wentThroughLoaders || manager.PendingAssetLoads() > 0;
        return calls > 0;
    }));
    EXPECT_TRUE(wentThroughLoaders);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(std::dynamic_pointer_cast<engine::JsonAsset>(got), nullptr);
    EXPECT_NE(manager.GetBundleExItem("res_bundle"), nullptr);
}

TEST_F(AssetBundleManagerTest, AsyncLoadFromABundleThatNeverOpensAnswersNothing) {
    auto& manager = AssetBundleManager::Instance();
    int calls = 0;
    // Starts out non-null, so that a null answer can be told from no answer at all.
    std::shared_ptr<engine::Asset> got = std::make_shared<engine::TextAsset>(AssetType::Text, "x", "x");
    manager.LoadAssetAsync(std::make_shared<BundleAssetItem>(ResSource::AssetBundle, AssetType::Text,
                                                             "Assets/client_res/a.txt", "gone_bundle"),
                           [&](std::shared_ptr<engine::Asset> a) {
                               ++calls;
                               got = std::move(a);
                           });
    ASSERT_TRUE(FrameUntil([&] { return calls > 0; }));
    // More frames, in case the failed request is repeated and answers a second time.
    Frame(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(manager.BundleQueue().empty());
}

TEST_F(AssetBundleManagerTest, OpenBundlesSurviveLogout) {
    Bundle("common_bundle", {{"Assets/client_res/common/c.txt", "common"}});
    auto& manager = AssetBundleManager::Instance();
    auto ex = manager.LoadBundle("common_bundle");
    // Releases the singletons as at logout. Both the manager and its table of open bundles must
    // come through, since the wrapper is looked up again below.
    MonoSingletonBase::ReleaseAll();
    Frame();
    EXPECT_EQ(&AssetBundleManager::Instance(), &manager);
    EXPECT_EQ(manager.GetBundleExItem("common_bundle"), ex);
    EXPECT_NE(ex->LoadAsset("Assets/client_res/common/c.txt"), nullptr);
}

TEST_F(AssetBundleManagerTest, ScriptLoaderOpensItsBundleThenLoadsTheAsset) {
    Bundle("ui_bundle", {{"Assets/client_res/ui/u.txt", "ui"}});
    struct Case {
        const char* bundle;
        bool found;
    };
    for (const Case& c : {Case{"ui_bundle", true}, Case{"gone_bundle", false}}) {
        int calls = 0;
        std::shared_ptr<engine::Asset> got;
        // The callback writes to calls and got, which are declared before the loader and so
        // outlive it.
        AsyncBundleLoader loader(std::make_shared<BundleAssetItem>(ResSource::AssetBundle, AssetType::Text,
                                                                   "Assets/client_res/ui/u.txt", c.bundle),
                                 [&](std::shared_ptr<engine::Asset> a) {
                                     ++calls;
                                     got = std::move(a);
                                 });
        loader.Start();
        ASSERT_TRUE(FrameUntil([&] {
            // The loader does not advance by itself: after Start it needs an Update each frame
            // until IsDone, while the frames move the bundle queue along.
            loader.Update();
            return loader.IsDone();
        })) << c.bundle;
        EXPECT_EQ(calls, 1) << c.bundle;
        EXPECT_EQ(got != nullptr, c.found) << c.bundle;
        // An open that fails on this path leaves no entry behind, unlike the synchronous one,
        // which keeps an empty wrapper.
        EXPECT_EQ(AssetBundleManager::Instance().GetBundleExItem(c.bundle) != nullptr, c.found) << c.bundle;
    }
}

}  // namespace
}  // namespace poke
