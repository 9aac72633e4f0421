/*
 * Exercises AssetManager through its two forms of loading: with a bundle name, where the publish
 * type in force picks the place to look, and with an explicit ResSource. Synchronous loads return
 * the asset or null at once, while asynchronous ones are queued, move on as frames are stepped and
 * hand their result to a callback. The tests follow that queue through PendingCount, so frames
 * have to run before a callback can be expected. The publish type is shared state that the fixture
 * sets to MobileLocal before each test, and a test that needs another one sets it before it loads.
 */
#include "client/content/assets/AssetManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "client/content/assets/ResUtil.h"
#include "engine/assets/BundleWriter.h"
#include "tests/support/HttpPeer.h"

namespace poke {
namespace {

using namespace test;

using engine::AssetType;

const char* kCard = "Assets/client_res/prefab/ui/card.prefab";
const char* kCardJson = R"({"name":"card","children":[]})";

class AssetManagerTest : public AssetFixture {};

// Built-in keys are cut at both ends: "Assets/client_res/config/noext" loses its first seven
// characters and, having no extension, nothing at the end. A plain search and replace would also
// damage inner folders such as "MyAssets/" or "a.txt.d".
TEST_F(AssetManagerTest, BuiltinPathLosesOnlyLeadingAssetsAndTrailingExtension) {
    struct Case {
        const char* key;
        const char* path;
    };
    const Case cases[] = {
        {"Assets/client_res/prefab/ui/card.prefab", "client_res/prefab/ui/card"},
        // Inner text that matches "Assets/" or the extension is part of the path.
        {"Assets/client_res/MyAssets/icon.png", "client_res/MyAssets/icon"},
        {"Assets/client_res/lua_txt/a.txt.d/main.txt", "client_res/lua_txt/a.txt.d/main"},
        {"Assets/client_res/config/noext", "client_res/config/noext"},
    };
    for (const auto& c : cases) {
        PublishLocalAssetItem item(ResSource::MobileLocal, AssetType::Text, c.key);
        EXPECT_EQ(item.GetAssetPath(), c.path) << c.key;
    }
    // A bundled item keeps its key whole, prefix and extension included, because bundle entries
    // are stored under the full key.
    BundleAssetItem bundled(ResSource::AssetBundle, AssetType::Text, kCard, "res_bundle");
    EXPECT_EQ(bundled.GetAssetPath(), kCard);
}

TEST_F(AssetManagerTest, MobileLocalLoadsTheBuiltinResource) {
    AddBuiltin(kCard, kCardJson);
    auto asset = AssetManager::Instance().LoadAsset(AssetType::Template, kCard, "");
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->Root()["name"], "card");
    // A missing resource gives null.
    EXPECT_EQ(AssetManager::Instance().LoadAsset(AssetType::Template, "Assets/client_res/prefab/ui/none.prefab", ""),
              nullptr);
}

TEST_F(AssetManagerTest, MobileLocalLoadsAsynchronouslyOverFrames) {
    AddBuiltin(kCard, kCardJson);
    std::vector<std::shared_ptr<engine::Asset>> got;
    auto keep = [&](std::shared_ptr<engine::Asset> a) { got.push_back(std::move(a)); };
    // The callback writes to `got` by reference, so the test has to drain the queue before it
    // returns.
    AssetManager::Instance().LoadAssetAsync(AssetType::Template, kCard, keep, std::string("ignored"));
    AssetManager::Instance().LoadAssetAsync(AssetType::Template, "Assets/client_res/prefab/ui/none.prefab", keep,
                                            std::string());
    EXPECT_TRUE(got.empty());  // never inside the call
    // A count of zero means both requests were delivered and dropped. The missing file calls back
    // too, with null, which is why two results are expected and not one.
    ASSERT_TRUE(FrameUntil([&] { return AssetManager::Instance().PendingCount() == 0; }));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<engine::JsonAsset>(got[0]), nullptr);
    EXPECT_EQ(got[1], nullptr);
}

TEST_F(AssetManagerTest, MobileAssetBundleReadsTextFromConfigBundleAndTheRestFromResBundle) {
    // The fixture starts with MobileLocal, so the switch has to come before the path is read and
    // the manager is used.
    PublishTypeHolder::Set(PublishType::MobileAssetBundle);
    const std::string folder = ResUtil::bundleReadPath();
    std::filesystem::create_directories(folder);
    engine::BundleWriter config;
    config.Add("Assets/client_res/config/a.json", R"({"from":"config"})");
    ASSERT_TRUE(config.WriteTo(folder + "/config_bundle").ok());
    engine::BundleWriter res;
    res.Add("Assets/client_res/ui_atlas/head/photo.png", Png(3, 2));
    // The same key sits in both bundles with different content, so the text that comes back tells
    // which bundle was read: Text assets take "config", although this copy exists too.
    res.Add("Assets/client_res/config/a.json", R"({"from":"res"})");
    ASSERT_TRUE(res.WriteTo(folder + "/res_bundle").ok());

    auto& manager = AssetManager::Instance();
    // The caller's bundle name plays no part.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(
        manager.LoadAsset(AssetType::Text, "Assets/client_res/config/a.json", "ui"));
    ASSERT_NE(text, nullptr);
    EXPECT_THAT(text->Text(), testing::HasSubstr("config"));
    // A sprite key ending in ".asset" names the PNG beside it.
    auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(
        manager.LoadAsset(AssetType::Sprite, "Assets/client_res/ui_atlas/head/photo.asset", "ui"));
    ASSERT_NE(sprite, nullptr);
    // Width 3 is that of photo.png, written as 3 by 2 above, so the ".asset" key did reach the
    // picture.
    EXPECT_EQ(sprite->GetTexture()->Width(), 3);
}

TEST_F(AssetManagerTest, EditorSourceHasNoLoader) {
    PublishTypeHolder::Set(PublishType::Editor);
    LogCapture log;
    EXPECT_EQ(AssetManager::Instance().LoadAsset(AssetType::Text, "Assets/client_res/a.txt", ""), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "ResSourceType is not right value"));

    int calls = 0;
    // Starts as a real asset, so finding null later proves that the callback ran and passed null.
    std::shared_ptr<engine::Asset> got = std::make_shared<engine::TextAsset>(AssetType::Text, "x", "x");
    AssetManager::Instance().LoadAssetAsync(AssetType::Text, "Assets/client_res/a.txt",
                                            [&](std::shared_ptr<engine::Asset> a) {
                                                ++calls;
                                                got = std::move(a);
                                            },
                                            std::string());
    // With no loader to wait for, one frame is enough for the failure to be reported, exactly
    // once.
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
}

// A load given a ResSource instead of a bundle name yields nothing for the three local sources,
// even though the built-in file exists. Net works too, but just in its asynchronous form.
TEST_F(AssetManagerTest, SourceFormsNeverLoadExceptNetAsynchronously) {
    AddBuiltin("Assets/client_res/a.txt", "hello");
    const ResSource sources[] = {ResSource::EditorLocal, ResSource::MobileLocal, ResSource::AssetBundle, ResSource::Net};
    for (auto source : sources) {
        LogCapture log;
        EXPECT_EQ(AssetManager::Instance().LoadAsset(AssetType::Text, "Assets/client_res/a.txt", source), nullptr);
        // The comparison checks both directions: the message has to appear for Net and must be
        // absent for the other three, which return null without it.
        EXPECT_EQ(log.Has(engine::LogType::Error, "asset from net can not by sync method"), source == ResSource::Net);
    }
    int calls = 0;
    // These requests are dropped without a callback, so a caller that waits for one would wait
    // forever. Three frames give a late call the chance to show up.
    for (auto source : {ResSource::EditorLocal, ResSource::MobileLocal, ResSource::AssetBundle})
        AssetManager::Instance().LoadAssetAsync(AssetType::Text, "Assets/client_res/a.txt",
                                                [&](std::shared_ptr<engine::Asset>) { ++calls; }, source);
    Frame(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AssetManager::Instance().PendingCount(), 0u);
}

TEST_F(AssetManagerTest, FinishedLoadersLeaveInTheNextPassAndUnfinishedOnesStay) {
    AddBuiltin("Assets/client_res/a.txt", "builtin");
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    HttpPeerReply slow = HttpPeerReply::Status(200, "late");
    // The delay is real time, long enough for the two single frames below to run while this
    // download is still open.
    slow.delay = std::chrono::milliseconds(300);
    peer.On("GET", "/slow.txt", slow);

    auto& manager = AssetManager::Instance();
    std::vector<std::string> order;
    auto note = [&](const char* tag) {
        return [&order, tag](std::shared_ptr<engine::Asset>) { order.push_back(tag); };
    };
    // Under the Editor type a load by bundle name ends with null in its first update, which gives
    // two quick loaders on either side of the slow one. Removing the first must not make the pass
    // skip or lose the others.
    PublishTypeHolder::Set(PublishType::Editor);
    manager.LoadAssetAsync(AssetType::Text, "Assets/client_res/a.txt", note("editorA"), std::string());
    manager.LoadAssetAsync(AssetType::Text, peer.Url("/slow.txt"), note("net"), ResSource::Net);
    manager.LoadAssetAsync(AssetType::Text, "Assets/client_res/a.txt", note("editorB"), std::string());
    EXPECT_EQ(manager.PendingCount(), 3u);
    // The count goes 3, 3, 1: callbacks come one pass before removal, so PendingCount still
    // includes loaders that have already reported.
    Frame();  // both editor loaders end in their first update
    EXPECT_EQ(order, (std::vector<std::string>{"editorA", "editorB"}));
    EXPECT_EQ(manager.PendingCount(), 3u);
    Frame();  // and are found finished, and removed, in the next pass
    EXPECT_EQ(manager.PendingCount(), 1u);
    ASSERT_TRUE(FrameUntil([&] { return manager.PendingCount() == 0; }));
    EXPECT_EQ(order.back(), "net");
}

TEST_F(AssetManagerTest, NetLoadsHandOnTheDownloadOrNothing) {
    HttpPeer peer;
    ASSERT_TRUE(peer.Start());
    peer.On("GET", "/note.txt", HttpPeerReply::Status(200, "downloaded text"));
    peer.On("GET", "/pic.png", HttpPeerReply::Status(200, Png(4, 4)));
    peer.On("GET", "/missing.txt", HttpPeerReply::Status(404, "<html>not found</html>"));

    struct Case {
        const char* path;
        // For a download the requested type decides what is built from the bytes, so "/note.txt"
        // succeeds as Text and gives no callback as Template.
        AssetType type;
        bool callsBack;
        bool hasAsset;
    };
    const Case cases[] = {
        {"/note.txt", AssetType::Text, true, true},
        {"/pic.png", AssetType::Texture, true, true},
        // An error page is never handed on as the content.
        {"/missing.txt", AssetType::Text, true, false},
        // Kinds that are not made from downloads never call back.
        {"/note.txt", AssetType::Template, false, false},
    };
    for (const auto& c : cases) {
        int calls = 0;
        std::shared_ptr<engine::Asset> got;
        AssetManager::Instance().LoadAssetAsync(c.type, peer.Url(c.path),
                                                [&](std::shared_ptr<engine::Asset> a) {
                                                    ++calls;
                                                    got = std::move(a);
                                                },
                                                ResSource::Net);
        // Waits on the queue and not on the callback, since the Template case never calls back. It
        // also keeps `calls` and `got` alive until the loader is done with them.
        ASSERT_TRUE(FrameUntil([] { return AssetManager::Instance().PendingCount() == 0; })) << c.path;
        // The count tells a failed download, one call with null, from a kind that is never handed
        // on, no call at all. In both cases `got` is null.
        EXPECT_EQ(calls, c.callsBack ? 1 : 0) << c.path;
        EXPECT_EQ(got != nullptr, c.hasAsset) << c.path;
        if (c.type == AssetType::Text && c.hasAsset) {
            EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(got)->Text(), "downloaded text");
        }
    }
}

TEST_F(AssetManagerTest, ReleaseDropsPendingLoads) {
    PublishTypeHolder::Set(PublishType::Editor);
    int calls = 0;
    AssetManager::Instance().LoadAssetAsync(AssetType::Text, "Assets/client_res/a.txt",
                                            [&](std::shared_ptr<engine::Asset>) { ++calls; }, std::string());
    // Released before the first frame, while the request is still queued. The next Instance() call
    // has to find an empty queue, and the callback must not fire in the frames that follow.
    AssetManager::Instance().ReleaseIns();
    Frame(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AssetManager::Instance().PendingCount(), 0u);
}

}  // namespace
}  // namespace poke
