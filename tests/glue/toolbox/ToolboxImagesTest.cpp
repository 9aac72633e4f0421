/*
 * Checks how icons and sprites reach a widget from script: from a saved file, from a download, or
 * from the asset loader. The download hook only queues its callbacks, and a test completes one
 * with Finish, so it can look at or change the scene between request and answer. Saved icons are
 * real PNG files under the fixture's temporary root, written by the test or by the toolbox and
 * found again through IconPath.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "client/content/assets/HashStrCreator.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "tests/glue/toolbox/ToolboxFixture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;
using test::ToolboxFixture;

// Encodes a picture whose bytes are all 0x40, four per pixel, so 24 by 12 takes 1152 bytes before
// encoding. The result is raw PNG data held in a string, ready to be streamed to a file.
std::string PngBytes(int w, int h) {
    engine::RgbaImage image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 0x40)};
    auto bytes = engine::PngCodec::Encode(image);
    return {bytes.value().begin(), bytes.value().end()};
}

std::shared_ptr<engine::Texture> MakeTexture(const std::string& name, int w, int h) {
    return std::make_shared<engine::Texture>(name, w, h,
                                             std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 0x80));
}

class ToolboxImagesTest : public ToolboxFixture {
protected:
    void SetUp() override {
        // The base goes first: it resets the scene, and a head made before that would be lost.
        ToolboxFixture::SetUp();
        head = Widget("head");
        image = head->AddComponent<engine::Image>();
        // Nothing is answered here. The callback waits in pending until Finish runs it, which
        // leaves room to destroy the object in between.
        LuaHelper::SetIconDownloader([this](const std::string& url, AvatorDown done) {
            asked.push_back(url);
            pending.push_back(std::move(done));
        });
    }
    // The file name is the hash of the whole URL, with no extension added, so this has to match
    // the name under which the toolbox saves and looks up icons.
    fs::path IconPath(const std::string& url) const { return root / "icons" / HashStrCreator::Hash(url); }
    void Finish(std::shared_ptr<engine::Texture> texture) {
        // ASSERT leaves only this helper, not the calling test. It also catches a request that was
        // answered from disk, since pending is then empty.
        ASSERT_EQ(pending.size(), 1u);
        auto done = std::move(pending.front());
        // Emptied before the callback runs, so a download requested from inside it would stay
        // queued for the next Finish.
        pending.clear();
        done(std::move(texture), asked.back());
    }

    engine::GameObject* head = nullptr;
    engine::Image* image = nullptr;
    std::vector<std::string> asked;
    std::vector<AvatorDown> pending;
};

TEST_F(ToolboxImagesTest, SavedIconIsShownWithoutDownloading) {
    const std::string url = "http://icons.test/a.png";
    fs::create_directories(root / "icons");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // script reads it.
    std::ofstream(IconPath(url), std::ios::binary) << PngBytes(24, 12);
    Run("LuaHelper.DownIcon('" + url + "', find('head'), false, 'icons/', nil)");
    EXPECT_TRUE(asked.empty());
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->pivot, glm::vec2(0.5f, 0.5f));
    // The widget started at 100 by 100 and has taken the size of the picture.
    EXPECT_EQ(engine::RectTransform::Of(head)->rect().size(), glm::vec2(24, 12));
    // With no saved file the answer is false, yet the folder asked for is created on the way.
    EXPECT_EQ(Eval("r = LuaHelper.GetLocalIcon('http://icons.test/other.png', find('head'), 'fresh/')"),
              "false");
    EXPECT_TRUE(fs::is_directory(root / "fresh"));
}

TEST_F(ToolboxImagesTest, DownloadShowsAndSavesOnlyWhenAsked) {
    const std::string url = "http://icons.test/b.png";
    // The false asks for no saving: the picture is shown, but no file appears.
    Run("LuaHelper.DownIcon('" + url + "', find('head'), false, 'icons/', nil)");
    ASSERT_EQ(asked, std::vector<std::string>{url});
    Finish(MakeTexture("b", 8, 6));
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(engine::RectTransform::Of(head)->rect().size(), glm::vec2(8, 6));
    EXPECT_FALSE(fs::exists(IconPath(url)));

    // The first download left no file, so the same URL is requested again instead of being read
    // from disk. This time the true has it saved.
    Run("LuaHelper.DownIcon('" + url + "', find('head'), true, 'icons/', nil)");
    Finish(MakeTexture("b", 8, 6));
    ASSERT_TRUE(fs::exists(IconPath(url)));
    std::ifstream in(IconPath(url), std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = engine::PngCodec::Decode(saved);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().width, 8);
    // No temporary file may stay beside the finished icon.
    EXPECT_FALSE(fs::exists(IconPath(url).string() + ".tmp"));
}

TEST_F(ToolboxImagesTest, FailedOrOrphanedDownloadsLeaveTheImage) {
    const std::string url = "http://icons.test/c.png";
    Run("failed = 0 LuaHelper.DownIcon('" + url +
        "', find('head'), true, 'icons/', function() failed = failed + 1 end)");
    // A null texture stands for a failed download. The sprite stays unset and the script's
    // callback runs exactly once.
    Finish(nullptr);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(Eval("r = failed"), "1");

    Run("LuaHelper.DownIcon('" + url + "', find('head'), true, 'icons/', nil)");
    // From here on head and image point to a destroyed object, so the test looks only at the disk:
    // the late answer is not saved, although saving was asked for.
    engine::World::Instance().Destroy(head);
    Finish(MakeTexture("c", 4, 4));
    EXPECT_FALSE(fs::exists(IconPath(url)));
}

TEST_F(ToolboxImagesTest, DamagedOrEscapingIconFilesAreNotUsed) {
    const std::string url = "http://icons.test/d.png";
    fs::create_directories(root / "icons");
    // The file exists under the right name but does not decode, which has to count as no icon.
    std::ofstream(IconPath(url), std::ios::binary) << "not a png";
    EXPECT_EQ(Eval("r = LuaHelper.GetLocalIcon('" + url + "', find('head'), 'icons/')"), "false");
    EXPECT_EQ(image->sprite(), nullptr);
    // A folder outside the data folder is refused, not created.
    EXPECT_EQ(Eval("r = LuaHelper.GetLocalIcon('" + url + "', find('head'), '../escape/')"), "false");
    // This is where '../escape/' would lead from root.
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape"));
}

class FakeLoader : public IAssetLoader {
public:
    // Answers by name alone and ignores the asset type asked for. A texture can therefore come
    // back where a sprite was wanted, and turning it down is left to the toolbox.
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType, const std::string& name,
                                             const std::string&) override {
        auto it = assets.find(name);
        return it == assets.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<engine::Asset>> assets;
};

TEST_F(ToolboxImagesTest, SetSpriteTakesTexturesSpritesAndClears) {
    FakeLoader loader;
    auto texture = MakeTexture("atlas", 64, 32);
    engine::SpriteInfo info;
    // A 16 by 16 cut from a 64 by 32 texture, so a width of 16 shows the sprite's own rectangle
    // and 64 the whole texture.
    info.x = 8;
    info.width = 16;
    info.height = 16;
    loader.assets["ui/star"] = std::make_shared<engine::SpriteAsset>("star", texture, info);
    loader.assets["ui/tex"] = texture;
    // The provider refers to a local, so it is valid only while this test body runs; TearDown
    // replaces it.
    LuaHelper::SetAssetLoader([&loader] { return &loader; });

    EXPECT_EQ(Eval("r = LuaHelper.LoadAsset('ui/missing')"), "nil");
    // Only sprite assets: a texture of that name is not a sprite.
    EXPECT_EQ(Eval("r = LuaHelper.LoadAsset('ui/tex')"), "nil");
    Run("LuaHelper.SetSprite(find('head'), LuaHelper.LoadAsset('ui/star'))");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "star");
    EXPECT_EQ(image->sprite()->rect.width, 16);

    lua.SetFunction(lua.Globals(), "texture", [texture] { return texture; });
    Run("LuaHelper.SetSprite(find('head'), texture())");
    // A bare texture becomes a sprite over its full width with its pivot in the corner, unlike a
    // saved icon, whose pivot is the centre.
    EXPECT_EQ(image->sprite()->pivot, glm::vec2(0, 0));
    EXPECT_EQ(image->sprite()->rect.width, 64);
    // A nil asset leaves the present sprite alone, and a nil object is passed over.
    Run("LuaHelper.SetSprite(find('head'), nil) LuaHelper.SetSprite(nil, texture())");
    EXPECT_NE(image->sprite(), nullptr);
    // A texture that is gone by the time of the call is a missing asset: nothing changes.
    auto passing = MakeTexture("passing", 4, 4);
    // Captured by reference so that the lambda is no second owner; a copy would keep the texture
    // alive past the reset below.
    lua.SetFunction(lua.Globals(), "passing", [&passing] { return passing; });
    Run("gone = passing()");
    passing.reset();
    Run("LuaHelper.SetSprite(find('head'), gone)");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect.width, 64);
    // A value that is no asset at all clears the sprite, where nil and a vanished texture keep it.
    Run("LuaHelper.SetSprite(find('head'), 'not an asset')");
    EXPECT_EQ(image->sprite(), nullptr);

    auto* raw = Widget("raw")->AddComponent<engine::RawImage>();
    Run("LuaHelper.SetSprite(find('raw'), texture())");
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 64);
}

}  // namespace
}  // namespace poke
