/*
 * Tests BuiltinResources against real files in a temporary folder: finding an asset by path
 * without extension, decoding it by type, and deciding when an earlier answer may be reused. Reuse
 * depends on two clocks. File and folder modification times, which the tests backdate, tell
 * settled content from fresh, and the engine clock, which they advance by hand, tells when a
 * listing is due for another look. Many checks compare pointers, since the same object means reuse
 * and another one means a new read.
 */
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/time/Clock.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace engine {

using engine::Asset;
using engine::AssetKey;
using engine::AssetType;
using engine::BuiltinResources;

namespace {

// Writes a small resource tree for each test and points a single-root BuiltinResources at it.
// Everything written here has a current modification time, so it counts as fresh until a test
// backdates it.
class BuiltinResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine and its clock are shared by the whole process, so each test starts from a
        // reset.
        engine::Engine::ResetForTests();
        root.Write("client_res/prefab/ui/card.prefab", R"({"name":"card","children":[]})");
        root.Write("client_res/prefab/ui/broken.prefab", "{ not json");
        root.Write("client_res/config/scene_data.json", R"({"camera":1})");
        root.Write("client_res/lua_txt/luamain.txt", "return 1");
        root.Write("client_res/ui_atlas/btn.png", test::MakePng(8, 4));
        // Only the left border is given, and the pivot differs from the centred default, so a side
        // file that was ignored would show.
        root.Write("client_res/ui_atlas/btn.asset", R"({"pivot":{"x":0,"y":0},"border":{"left":2}})");
        root.Write("client_res/ui_atlas/plain.png", test::MakePng(2, 2));
        root.Write("client_res/audio/win.ogg", "OggS-bytes");
        root.Write("client_res/mat/glow.mat", R"({"shader":"ui","color":[1,1,1,1]})");
        resources = BuiltinResources({root.Path()});
    }

    // Goes from the key to the path the way a caller does, so the key's extension is dropped
    // before the search and only the type steers it.
    std::shared_ptr<Asset> ByKey(const std::string& key, AssetType type) {
        return resources.Load(AssetKey::ToResourcePath(key), type);
    }

    // Declared before resources, so it is destroyed after it and the folder outlives the object
    // that reads from it.
    test::TempFolder root;
    BuiltinResources resources;
};

}  // namespace

TEST_F(BuiltinResourcesTest, LoadsEachKindByAssetKey) {
    auto prefab = ByKey("Assets/client_res/prefab/ui/card.prefab", AssetType::Template);
    ASSERT_TRUE(prefab);
    // The casts here are unchecked; each relies on the loaded object matching the type that was
    // asked for.
    EXPECT_EQ(static_cast<engine::JsonAsset&>(*prefab).Root()["name"], "card");

    auto text = ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(static_cast<engine::TextAsset&>(*text).Text(), "return 1");

    auto clip = ByKey("Assets/client_res/audio/win.ogg", AssetType::SoundClip);
    ASSERT_TRUE(clip);
    // The name is the bare stem; the extension found on disk is kept apart from it.
    EXPECT_EQ(clip->Name(), "win");
    EXPECT_EQ(static_cast<engine::SoundClip&>(*clip).Extension(), ".ogg");

    auto material = ByKey("Assets/client_res/mat/glow.mat", AssetType::Material);
    ASSERT_TRUE(material);
    EXPECT_EQ(static_cast<engine::JsonAsset&>(*material).Root()["shader"], "ui");

    auto texture = ByKey("Assets/client_res/ui_atlas/plain.png", AssetType::Texture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(static_cast<engine::Texture&>(*texture).Width(), 2);
}

TEST_F(BuiltinResourcesTest, SpriteTakesThePngAndItsSideFile) {
    auto sprite = ByKey("Assets/client_res/ui_atlas/btn.asset", AssetType::Sprite);
    ASSERT_TRUE(sprite);
    auto& s = static_cast<engine::SpriteAsset&>(*sprite);
    ASSERT_TRUE(s.GetTexture());
    EXPECT_EQ(s.GetTexture()->Width(), 8);
    EXPECT_EQ(s.GetTexture()->Height(), 4);
    // The size comes from the PNG, the pivot and border from the side file.
    EXPECT_FLOAT_EQ(s.Info().width, 8);
    EXPECT_FLOAT_EQ(s.Info().pivotX, 0);
    EXPECT_FLOAT_EQ(s.Info().borderLeft, 2);

    auto plain = ByKey("Assets/client_res/ui_atlas/plain.asset", AssetType::Sprite);
    ASSERT_TRUE(plain);  // no side file: the whole image, centred pivot
    EXPECT_FLOAT_EQ(static_cast<engine::SpriteAsset&>(*plain).Info().pivotX, 0.5f);
}

// What a settled folder holds is looked at again once a second of the engine
// clock has passed; a change then shows, whether it added, replaced or
// removed a file, and a missing folder that appears shows too.
TEST_F(BuiltinResourcesTest, KeptFolderListingFollowsTheFolder) {
    namespace fs = std::filesystem;
    const fs::path audio = fs::path(root.Path()) / "client_res/audio";
    // Backdates the folder by an hour. Adding, replacing or removing an entry stamps the folder
    // with the current time again, so this has to be repeated after each change that should count
    // as settled.
    const auto settle = [&](const fs::path& folder) {
        fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    // Moves the engine clock only, so no test has to wait for real time to pass.
    const auto nextSecond = [] { engine::Clock::Instance().Advance(1.0); };
    settle(audio);
    ASSERT_TRUE(ByKey("Assets/client_res/audio/win.ogg", AssetType::SoundClip));
    root.Write("client_res/audio/lose.wav", "RIFF-bytes");
    // The load of win just above listed the folder, and that listing still answers although
    // lose.wav is already on disk.
    EXPECT_FALSE(ByKey("Assets/client_res/audio/lose.ogg", AssetType::SoundClip)) << "looked at within the second";
    nextSecond();
    auto lose = ByKey("Assets/client_res/audio/lose.ogg", AssetType::SoundClip);
    ASSERT_TRUE(lose);
    // The key said .ogg, but the search goes by stem and type, so the .wav is found.
    EXPECT_EQ(static_cast<engine::SoundClip&>(*lose).Extension(), ".wav");

    // A copy shares what was looked at.
    settle(audio);
    nextSecond();
    ASSERT_TRUE(ByKey("Assets/client_res/audio/lose.ogg", AssetType::SoundClip));
    const BuiltinResources copy = resources;
    root.Write("client_res/audio/lose.ogg", "OggS-bytes");
    nextSecond();
    // Now lose.wav and lose.ogg lie side by side, and the .ogg is the one chosen. The copy gets
    // the new file too, so sharing the listing does not freeze it.
    lose = copy.Load("client_res/audio/lose", AssetType::SoundClip);
    ASSERT_TRUE(lose);
    EXPECT_EQ(static_cast<engine::SoundClip&>(*lose).Extension(), ".ogg");

    settle(audio);
    nextSecond();
    ASSERT_TRUE(ByKey("Assets/client_res/audio/win.ogg", AssetType::SoundClip));
    // The load just before has put win.ogg in the kept listing, so the removal has something stale
    // to overturn.
    fs::remove(audio / "win.ogg");
    nextSecond();
    EXPECT_FALSE(ByKey("Assets/client_res/audio/win.ogg", AssetType::SoundClip));

    // The music folder does not exist yet, so the nearest folder that can be settled is its
    // parent.
    settle(fs::path(root.Path()) / "client_res");
    EXPECT_FALSE(ByKey("Assets/client_res/music/theme.ogg", AssetType::SoundClip));
    root.Write("client_res/music/theme.ogg", "OggS-theme");
    nextSecond();
    EXPECT_TRUE(ByKey("Assets/client_res/music/theme.ogg", AssetType::SoundClip));
}

// Settled files of assets other than pictures are read once and handed out
// again while they stay as they were; a rewritten or unloaded one is read anew.
TEST_F(BuiltinResourcesTest, KeptAssetsFollowTheirFiles) {
    namespace fs = std::filesystem;
    // Both stamps matter: the file's, for keeping the asset, and the folder's, for keeping the
    // listing.
    const auto settle = [&](const std::string& relative) {
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(fs::path(root.Path()) / relative, old);
        fs::last_write_time((fs::path(root.Path()) / relative).parent_path(), old);
    };
    const auto nextSecond = [] { engine::Clock::Instance().Advance(1.0); };
    // A failed load turns into "(none)", so that it shows up in the comparison instead of
    // dereferencing null.
    const auto text = [&] {
        auto a = ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text);
        return a ? static_cast<engine::TextAsset&>(*a).Text() : std::string("(none)");
    };
    settle("client_res/lua_txt/luamain.txt");
    auto first = ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text);
    ASSERT_TRUE(first);
    EXPECT_EQ(ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text), first) << "kept";
    nextSecond();
    EXPECT_EQ(ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text), first) << "unchanged after a look";

    // The new text is as long as the old one, 8 bytes, so the size alone would not give the change
    // away; the modification time does.
    root.Write("client_res/lua_txt/luamain.txt", "return 2");
    nextSecond();
    EXPECT_EQ(text(), "return 2");

    settle("client_res/lua_txt/luamain.txt");
    nextSecond();
    auto kept = ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text);
    ASSERT_TRUE(kept);
    kept->Unload();
    auto again = ByKey("Assets/client_res/lua_txt/luamain.txt", AssetType::Text);
    ASSERT_TRUE(again);
    // kept still owns the unloaded object, so its address cannot be reused and differing pointers
    // really mean a new object.
    EXPECT_NE(again, kept);
    EXPECT_EQ(static_cast<engine::TextAsset&>(*again).Text(), "return 2");

    // Fresh files are read every time.
    root.Write("client_res/config/fresh.json", R"({"a":1})");
    // Nothing is backdated here, and both results live until the comparison is done, so they are
    // two separate reads.
    EXPECT_NE(ByKey("Assets/client_res/config/fresh.json", AssetType::Text),
              ByKey("Assets/client_res/config/fresh.json", AssetType::Text));
}

// A picture is handed out again while something holds it and its files stay
// as they were: the PNG and, for a sprite, its side file. Nothing keeps it
// alive; one unloaded, rewritten or removed is not handed out again.
TEST_F(BuiltinResourcesTest, HeldPictureIsHandedOutAgainWhileItsFilesStay) {
    namespace fs = std::filesystem;
    // The age is a parameter so that a rewritten file can be given a stamp clearly apart from its
    // earlier one: first one hour, later two.
    const auto settle = [&](const std::string& relative, std::chrono::hours ago) {
        const auto old = fs::file_time_type::clock::now() - ago;
        fs::last_write_time(fs::path(root.Path()) / relative, old);
        fs::last_write_time((fs::path(root.Path()) / relative).parent_path(), old);
    };
    const auto nextSecond = [] { engine::Clock::Instance().Advance(1.0); };
    // Returns a new reference on each call and stores none, so only the test's own variables keep
    // a sprite alive.
    const auto sprite = [&] {
        return std::static_pointer_cast<engine::SpriteAsset>(
            ByKey("Assets/client_res/ui_atlas/btn.asset", AssetType::Sprite));
    };
    settle("client_res/ui_atlas/btn.asset", std::chrono::hours(1));
    settle("client_res/ui_atlas/btn.png", std::chrono::hours(1));
    settle("client_res/ui_atlas/plain.png", std::chrono::hours(1));

    auto held = sprite();
    ASSERT_TRUE(held);
    EXPECT_EQ(sprite(), held);
    nextSecond();
    EXPECT_EQ(sprite(), held) << "unchanged after a look";
    auto texture = ByKey("Assets/client_res/ui_atlas/btn.png", AssetType::Texture);
    ASSERT_TRUE(texture);
    EXPECT_NE(texture, held->GetTexture()) << "each type is held on its own";
    EXPECT_EQ(ByKey("Assets/client_res/ui_atlas/btn.png", AssetType::Texture), texture);

    // The last holder lets go: nothing is left of it.
    std::weak_ptr<Asset> gone = ByKey("Assets/client_res/ui_atlas/plain.png", AssetType::Texture);
    // The returned pointer was a temporary and died with its statement, so expiry shows that
    // resources holds no owning reference.
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(ByKey("Assets/client_res/ui_atlas/plain.png", AssetType::Texture));
    // texture is still held here, but it is a separate object and does not keep the sprite alive.
    gone = held;
    held.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(resources.UnloadUnused(), 0u) << "pictures are not kept";

    held = sprite();
    ASSERT_TRUE(held);
    // Unloaded while still held: being alive is not enough to be handed out again.
    held->Unload();
    auto again = sprite();
    ASSERT_TRUE(again);
    EXPECT_NE(again, held);
    EXPECT_FALSE(again->IsUnloaded());
    // Each round ends by holding the newest sprite, so that the next round has a living candidate
    // for reuse.
    held = again;

    // A rewritten PNG or side file is decoded anew, a second after the last look.
    root.Write("client_res/ui_atlas/btn.png", test::MakePng(16, 4));
    // The rewrite left a current stamp on the file and its folder; both are backdated again, so
    // the picture counts as settled and only the changed file can be the reason for a new decode.
    settle("client_res/ui_atlas/btn.png", std::chrono::hours(2));
    EXPECT_EQ(sprite(), held) << "within the second";
    nextSecond();
    again = sprite();
    ASSERT_TRUE(again);
    EXPECT_NE(again, held);
    // The width went from 8 to 16, so the pixels were read again and not just wrapped in a new
    // object.
    EXPECT_EQ(again->GetTexture()->Width(), 16);
    held = again;
    // The PNG stays as it is in this round; the pivot moving from 0 to 1 shows that the side file
    // is watched on its own.
    root.Write("client_res/ui_atlas/btn.asset", R"({"pivot":{"x":1,"y":0}})");
    settle("client_res/ui_atlas/btn.asset", std::chrono::hours(2));
    nextSecond();
    again = sprite();
    ASSERT_TRUE(again);
    EXPECT_NE(again, held);
    EXPECT_FLOAT_EQ(again->Info().pivotX, 1);
    held = again;

    // A removed one gives nothing, as a missing one always did.
    poke::test::LogCapture log;
    fs::remove(fs::path(root.Path()) / "client_res/ui_atlas/btn.png");
    nextSecond();
    // held still owns the last sprite, yet it is not offered once its PNG is gone.
    EXPECT_FALSE(sprite());
    EXPECT_FALSE(ByKey("Assets/client_res/ui_atlas/none.png", AssetType::Texture));
    EXPECT_TRUE(log.Lines().empty());

    // Fresh pictures are decoded every time.
    root.Write("client_res/ui_atlas/fresh.png", test::MakePng(2, 2));
    auto fresh = ByKey("Assets/client_res/ui_atlas/fresh.png", AssetType::Texture);
    ASSERT_TRUE(fresh);
    // fresh is held during the second load, so reuse was possible and is ruled out by the file's
    // recent stamp.
    EXPECT_NE(ByKey("Assets/client_res/ui_atlas/fresh.png", AssetType::Texture), fresh);
}

// A kept asset handed out again without a search follows the folder
// listings its search read: a file that appears in an earlier root shows a
// second after those listings were looked at, however recently the asset
// itself was last asked for.
TEST_F(BuiltinResourcesTest, KeptAnswerFollowsTheListingsItWasFoundThrough) {
    namespace fs = std::filesystem;
    test::TempFolder early;
    // Gives the earlier root an audio folder that can be listed but has no win in it.
    early.Write("client_res/audio/readme.txt", "sounds");
    const auto settle = [](const fs::path& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    settle(fs::path(early.Path()) / "client_res/audio");
    settle(fs::path(root.Path()) / "client_res/audio");
    settle(fs::path(root.Path()) / "client_res/audio/win.ogg");
    // Root order is search order: early is asked first, so a win appearing there must replace the
    // one from root.
    const BuiltinResources both({early.Path(), root.Path()});
    // Gives the clip's content as text, or an empty string if nothing was found. The conditional
    // yields a temporary vector, which the const reference keeps alive until the return.
    const auto bytes = [&] {
        auto a = both.Load("client_res/audio/win", AssetType::SoundClip);
        const auto& b = a ? static_cast<engine::SoundClip&>(*a).Bytes() : std::vector<uint8_t>{};
        return std::string(b.begin(), b.end());
    };

    // Time 0: a miss has to go through both roots, so both listings start their second here.
    EXPECT_FALSE(both.Load("client_res/audio/lose", AssetType::SoundClip)) << "both folders looked at";
    engine::Clock::Instance().Advance(0.5);
    // Time 0.5: found through listings that are already half a second old.
    auto kept = both.Load("client_res/audio/win", AssetType::SoundClip);
    ASSERT_TRUE(kept);
    EXPECT_EQ(both.Load("client_res/audio/win", AssetType::SoundClip), kept);
    EXPECT_EQ(bytes(), "OggS-bytes");

    early.Write("client_res/audio/win.ogg", "OggS-early");
    // Writing stamped the folder as changed; backdating it again keeps it settled, so that only
    // the clock decides when the file shows.
    settle(fs::path(early.Path()) / "client_res/audio");
    engine::Clock::Instance().Advance(0.25);
    // Time 0.75: the listings of time 0 still hold.
    EXPECT_EQ(bytes(), "OggS-bytes") << "within the second of the listings";
    engine::Clock::Instance().Advance(0.25);
    // Time 1.0: the listings are due although the asset was last asked for only 0.25 earlier.
    // Counting from the asset's own last load would still give the old bytes.
    EXPECT_EQ(bytes(), "OggS-early") << "a second after the folders were looked at";
    auto text = both.Load("client_res/audio/win", AssetType::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Type(), AssetType::Text) << "each type is found on its own";
}

// A folder changed in the last seconds is looked at on every load.
TEST_F(BuiltinResourcesTest, FreshFolderIsLookedAtEveryTime) {
    // This miss lists the folder, and the clock does not move before the next load. Since the
    // folder was written moments ago, that listing must not be reused.
    EXPECT_FALSE(ByKey("Assets/client_res/audio/lose.ogg", AssetType::SoundClip));
    root.Write("client_res/audio/lose.ogg", "OggS-bytes");
    EXPECT_TRUE(ByKey("Assets/client_res/audio/lose.ogg", AssetType::SoundClip));
}

// Names that share a stem's first letters are not that stem.
TEST_F(BuiltinResourcesTest, StemMatchesOnlyWholeNames) {
    root.Write("client_res/audio/win2.ogg", "OggS-two");
    root.Write("client_res/audio/win.ogg.meta", "meta");
    root.Write("client_res/audio/wi.mp3", "ID3");
    auto win = ByKey("Assets/client_res/audio/win.ogg", AssetType::SoundClip);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Name(), "win");
    auto wi = ByKey("Assets/client_res/audio/wi.mp3", AssetType::SoundClip);
    ASSERT_TRUE(wi);
    EXPECT_EQ(static_cast<engine::SoundClip&>(*wi).Extension(), ".mp3");
    // w begins both wi and win and still matches neither.
    EXPECT_FALSE(ByKey("Assets/client_res/audio/w.ogg", AssetType::SoundClip));
}

TEST_F(BuiltinResourcesTest, MissingUnsafeOrBrokenGivesNothing) {
    poke::test::LogCapture log;
    EXPECT_FALSE(ByKey("Assets/client_res/prefab/ui/nothing.prefab", AssetType::Template));
    EXPECT_TRUE(log.Lines().empty());  // a missing asset is the caller's to report
    EXPECT_FALSE(resources.Load("../outside", AssetType::Text));
    // Starts inside the root but climbs out of it, so checking only the first segment would not
    // catch it.
    EXPECT_FALSE(resources.Load("client_res/../../etc/passwd", AssetType::Text));
    // The side file alone is no sprite.
    root.Write("client_res/ui_atlas/lonely.asset", "{}");
    EXPECT_FALSE(ByKey("Assets/client_res/ui_atlas/lonely.asset", AssetType::Sprite));

    EXPECT_FALSE(ByKey("Assets/client_res/prefab/ui/broken.prefab", AssetType::Template));
    // A file that exists but cannot be parsed is logged, unlike the missing one above.
    EXPECT_TRUE(log.Has("failed to load asset"));
}

TEST_F(BuiltinResourcesTest, TextResourcesComeFromRootsInOrder) {
    test::TempFolder packaged;
    packaged.Write("bigVer.txt", "4");
    packaged.Write("pack_ver.txt", "v.1.0.3");
    packaged.Write("client_res/lua_txt/luamain.txt", "shadowed");
    // Added after the fixture's root and so searched after it: luamain comes from the first root,
    // while bigVer and pack_ver exist only in this one.
    resources.AddRoot(packaged.Path());
    EXPECT_EQ(resources.LoadText("bigVer"), "4");
    EXPECT_EQ(resources.LoadText("pack_ver"), "v.1.0.3");
    EXPECT_EQ(resources.LoadText("client_res/lua_txt/luamain"), "return 1");
    // Found in no root, which gives nullopt and so differs from an empty file.
    EXPECT_EQ(resources.LoadText("googletoken"), std::nullopt);
}

TEST_F(BuiltinResourcesTest, AsyncLoadCompletesOnTheNextFrame) {
    std::shared_ptr<Asset> got;
    int calls = 0;
    auto request = resources.LoadAsync("client_res/config/scene_data", AssetType::Text,
                                       [&](std::shared_ptr<Asset> asset) {
                                           got = std::move(asset);
                                           ++calls;
                                       });
    // The callback is optional; a request can also be polled.
    auto missing = resources.LoadAsync("client_res/config/none", AssetType::Text);
    // Even a file that is there completes only with a frame step, so a caller can rely on the
    // callback not running inside LoadAsync.
    EXPECT_FALSE(request->isDone());
    test::StepFrame();
    EXPECT_TRUE(request->isDone());
    // A missing asset also completes, with a null result, so waiting on isDone ends either way.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    ASSERT_TRUE(got);
    EXPECT_EQ(got, request->asset());
    test::StepFrame();
    // The second step shows that a completed request is not delivered again.
    EXPECT_EQ(calls, 1);
}

}  // namespace engine
