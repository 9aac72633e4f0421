/*
 * Checks that asset bundles, which are zip archives, can be written, opened, read and unloaded.
 * The fixture writes a small bundle to a temporary folder, and most tests open it and load entries
 * by their full path. Asynchronous requests finish when a frame is stepped, so tests look at them
 * before and after that step. Unloading is checked for its effect on the bundle, on objects
 * already loaded and on requests still waiting.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace engine {

using engine::Asset;
using engine::AssetBundle;
using engine::AssetType;

namespace {

// Keys are complete archive paths, extension included; the tests expect the extension to decide
// the default asset type.
constexpr const char* kCard = "Assets/client_res/prefab/ui/card.prefab";
constexpr const char* kBtn = "Assets/client_res/ui_atlas/btn.asset";
constexpr const char* kConfig = "Assets/client_res/config/scene_data.json";

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears engine state left by an earlier test before this one builds its bundle.
        engine::Engine::ResetForTests();
        engine::BundleWriter writer;
        writer.Add(kCard, R"({"name":"card"})");
        writer.Add(kConfig, R"({"camera":1})");
        writer.Add("Assets/client_res/ui_atlas/btn.png", test::MakePng(4, 4));
        // The sprite's picture is the btn.png beside it; this entry adds the border.
        writer.Add(kBtn, R"({"border":{"left":1,"right":1}})");
        // Stored like the others, since writing does not decode; only loading it should fail.
        writer.Add("Assets/client_res/ui_atlas/bad.png", "not a png");
        path = folder.Path() + "/res_bundle";
        ASSERT_TRUE(writer.WriteTo(path));
    }

    std::unique_ptr<AssetBundle> OpenFixture() {
        auto bundle = AssetBundle::Open(path);
        // The helper returns a value, so it cannot use ASSERT, which returns nothing. Callers must
        // check for null themselves. The error text is evaluated only when the check fails.
        EXPECT_TRUE(bundle) << bundle.error().message;
        return bundle ? std::move(*bundle) : nullptr;
    }

    test::TempFolder folder;
    std::string path;
};

}  // namespace

TEST_F(AssetBundleTest, LoadsAssetsByKeyWhateverTheirKind) {
    auto bundle = OpenFixture();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "res_bundle");
    // Counts the five entries written in SetUp, including the picture that cannot be decoded.
    EXPECT_EQ(bundle->AssetNames().size(), 5u);

    auto card = bundle->LoadAsset(kCard);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Type(), AssetType::Template);
    auto config = bundle->LoadAsset(kConfig);
    ASSERT_TRUE(config);
    EXPECT_EQ(static_cast<engine::TextAsset&>(*config).Text(), R"({"camera":1})");

    EXPECT_TRUE(bundle->Contains(kBtn));
    auto sprite = bundle->LoadAsset(kBtn);
    ASSERT_TRUE(sprite);
    auto& s = static_cast<engine::SpriteAsset&>(*sprite);
    EXPECT_EQ(s.GetTexture()->Width(), 4);
    EXPECT_FLOAT_EQ(s.Info().borderRight, 1);

    // The same entry asked for as bytes.
    auto raw = bundle->LoadAsset(kCard, AssetType::Bytes);
    ASSERT_TRUE(raw);
    // The explicit type bypasses the template decoder, leaving the 15 characters of the JSON text.
    EXPECT_EQ(static_cast<engine::TextAsset&>(*raw).Bytes().size(), 15u);
}

TEST_F(AssetBundleTest, MissingOrUndecodableEntriesGiveNothing) {
    auto bundle = OpenFixture();
    ASSERT_TRUE(bundle);
    poke::test::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("Assets/client_res/prefab/ui/none.prefab"));
    EXPECT_FALSE(bundle->Contains("Assets/client_res/ui_atlas/none.asset"));
    // This key exists, so unlike the absent prefab above it reaches the decoder, and the failure
    // is logged.
    EXPECT_FALSE(bundle->LoadAsset("Assets/client_res/ui_atlas/bad.png"));
    EXPECT_TRUE(log.Has("failed to load asset Assets/client_res/ui_atlas/bad.png"));
}

TEST_F(AssetBundleTest, OpeningRefusesWhatIsNoBundle) {
    EXPECT_FALSE(AssetBundle::Open(folder.Path() + "/absent"));
    // Starts with the letters of a zip signature, so a check of the first two bytes alone would
    // accept it.
    const std::string junk = folder.Write("junk", "PK this is not a zip archive at all");
    auto bad = AssetBundle::Open(junk);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("junk"), std::string::npos);
    // A truncated copy of a real bundle.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A zip is read from the directory at its end, so losing the last 30 bytes breaks it although
    // the entries at the front are intact.
    const std::string cut = folder.Write("cut", bytes.substr(0, bytes.size() - 30));
    EXPECT_FALSE(AssetBundle::Open(cut));
}

TEST_F(AssetBundleTest, EmptyBundleOpensWithNoAssets) {
    engine::BundleWriter empty;
    const std::string emptyPath = folder.Path() + "/scene_bundle";
    ASSERT_TRUE(empty.WriteTo(emptyPath));
    auto bundle = AssetBundle::Open(emptyPath);
    // Having no entries must be told apart from failing to open.
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_TRUE((*bundle)->AssetNames().empty());
    EXPECT_FALSE((*bundle)->LoadAsset(kCard));
}

TEST_F(AssetBundleTest, AsyncLoadCompletesOnALaterFrame) {
    auto bundle = OpenFixture();
    ASSERT_TRUE(bundle);
    std::shared_ptr<Asset> called;
    auto request = bundle->LoadAssetAsync(kCard, [&](std::shared_ptr<Asset> a) { called = a; });
    auto missing = bundle->LoadAssetAsync("Assets/client_res/none.prefab");
    // Nothing may complete inside the call itself, so callers can store the request before its
    // callback runs.
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(called);
    test::StepFrame();
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(called, request->asset());
    // A missing key still completes, with a null asset, so a caller waiting on isDone() does not
    // wait forever.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetBundleTest, UnloadBeforeAnAsyncLoadFinishesGivesNothing) {
    auto bundle = OpenFixture();
    ASSERT_TRUE(bundle);
    auto request = bundle->LoadAssetAsync(kCard);
    // Closes the bundle while the request is queued. The request must still complete, but empty.
    bundle->Unload(false);
    test::StepFrame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
    // Destroying the bundle itself is just as safe.
    auto again = OpenFixture();
    auto late = again->LoadAssetAsync(kCard);
    // The test's handle keeps the request alive after its bundle is gone, so completing it must
    // not depend on the bundle object.
    again.reset();
    test::StepFrame();
    EXPECT_TRUE(late->isDone());
    EXPECT_FALSE(late->asset());
}

TEST_F(AssetBundleTest, UnloadKeepsOrEmptiesLoadedObjects) {
    auto keep = OpenFixture();
    auto kept = keep->LoadAsset(kBtn);
    // With false only the bundle closes: new loads fail, but the sprite and its texture stay
    // usable.
    keep->Unload(false);
    EXPECT_FALSE(keep->IsOpen());
    EXPECT_FALSE(keep->LoadAsset(kCard));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsUnloaded());
    EXPECT_EQ(static_cast<engine::SpriteAsset&>(*kept).GetTexture()->Width(), 4);

    auto drop = OpenFixture();
    auto dropped = drop->LoadAsset(kBtn);
    // Taken before the unload, because the sprite drops its own reference; this one lets the test
    // see that the pixels were released too.
    auto texture = static_cast<engine::SpriteAsset&>(*dropped).GetTexture();
    drop->Unload(true);
    EXPECT_TRUE(dropped->IsUnloaded());
    EXPECT_FALSE(static_cast<engine::SpriteAsset&>(*dropped).GetTexture());
    EXPECT_TRUE(texture->Pixels().empty());
}

TEST_F(AssetBundleTest, UnloadAllClosesEveryOpenBundle) {
    // Opening the same file twice gives two separate live bundles, and both must be closed.
    auto a = OpenFixture();
    auto b = OpenFixture();
    auto asset = b->LoadAsset(kCard);
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(b->IsOpen());
    EXPECT_TRUE(asset->IsUnloaded());
}

// A bundle held by a static made before the first bundle opened (as the client's bundle manager is) is let go
// at exit after the list of live bundles was first used; the list must still be there. In a fresh process, so
// that this program's earlier bundles do not decide the order.
TEST_F(AssetBundleTest, ABundleHeldByAStaticIsLetGoCleanlyAtExit) {
    // This style runs the test program again for the child instead of continuing from a plain
    // fork, which provides the fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::unique_ptr<AssetBundle> held;
            held = OpenFixture();
            std::exit(held ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AssetBundleTest, OpenAsyncHandsOverTheBundleOrTheError) {
    auto good = AssetBundle::OpenAsync(path);
    auto bad = AssetBundle::OpenAsync(folder.Path() + "/absent");
    EXPECT_FALSE(good->isDone());
    // Capturing starts after both calls, so the message must be logged while the frame runs.
    poke::test::LogCapture log;
    test::StepFrame();
    ASSERT_TRUE(good->isDone());
    ASSERT_TRUE(good->bundle());
    EXPECT_TRUE(good->bundle()->LoadAsset(kCard));
    ASSERT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->bundle());
    EXPECT_FALSE(bad->error().empty());
    EXPECT_TRUE(log.Has("failed to open bundle"));
}

TEST_F(AssetBundleTest, ReadsArchivesWrittenByOtherTools) {
    // A plain libzip archive, stored without compression and with a folder entry.
    const std::string other = folder.Path() + "/other";
    int code = 0;
    zip_t* zip = zip_open(other.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(zip);
    static const char kText[] = "hello";
    // The folder entry must not appear among the asset names below.
    zip_dir_add(zip, "Assets/", 0);
    // The length 5 leaves out the terminating null. The final 0 means libzip does not free the
    // buffer, which must stay valid until zip_close reads it.
    auto* source = zip_source_buffer(zip, kText, 5, 0);
    auto index = zip_file_add(zip, "Assets/a.txt", source, 0);
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    // The archive is written to disk here, so it must succeed before the bundle is opened.
    ASSERT_EQ(zip_close(zip), 0);
    auto bundle = AssetBundle::Open(other);
    ASSERT_TRUE(bundle);
    EXPECT_EQ((*bundle)->AssetNames(), std::vector<std::string>{"Assets/a.txt"});
    auto text = (*bundle)->LoadAsset("Assets/a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(static_cast<engine::TextAsset&>(*text).Text(), "hello");
}

}  // namespace engine
