#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/assets/AssetKey.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/app/PictureContentTest.h"

namespace poke {
namespace {

using test::PictureContentTest;

class PictureTexturesTest : public PictureContentTest {
protected:
    // An image on an overlay canvas showing `sprite`.
    void Show(const std::shared_ptr<engine::Sprite>& sprite) {
        if (!mCanvas) {
            mCanvas = engine::World::Instance().CreateObject("Canvas");
            mCanvas->AddComponent<engine::RectTransform>();
            mCanvas->AddComponent<engine::Canvas>();
        }
        auto* go = engine::World::Instance().CreateObject("Image", mCanvas);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {16.f, 16.f};
        go->AddComponent<engine::Image>()->SetSprite(sprite);
    }
    // Whether ContentSetup still has pixels for `name`'s picture once its file is gone.
    bool StillHeld(const std::string& name) const {
        std::filesystem::remove(PicturePath(name));
        engine::TextureRef probe(engine::AssetKey::SpriteImageKey(SpriteKey(name)), 0, 0);
        return ContentSetup::LoadPixels(probe).has_value();
    }

    engine::GameObject* mCanvas = nullptr;
};

// Images of one picture, whether named by its sprite key again or by the
// picture itself, draw from one texture: the renderer asks for the pixels once.
TEST_F(PictureTexturesTest, SpritesOfOnePictureShareOneUpload) {
    WritePicture("shared", 8, 8);
    WritePicture("other", 8, 8);
    auto first = ContentSetup::LoadSprite(SpriteKey("shared"));
    auto again = ContentSetup::LoadSprite(SpriteKey("shared"));
    auto byPicture = ContentSetup::LoadSprite(engine::AssetKey::SpriteImageKey(SpriteKey("shared")));
    auto other = ContentSetup::LoadSprite(SpriteKey("other"));
    ASSERT_TRUE(first && again && byPicture && other);
    EXPECT_EQ(first->texture, again->texture);
    EXPECT_EQ(first->texture, byPicture->texture);
    EXPECT_NE(first->texture, other->texture);

    std::vector<std::string> asked;
    engine::Renderer renderer;
    renderer.SetKind(engine::RendererKind::Software);
    renderer.SetTextureLoader([&](const engine::ITexture& t) {
        asked.push_back(t.key());
        return ContentSetup::LoadPixels(t);
    });
    for (const auto& sprite : {first, again, byPicture, other}) Show(sprite);
    ASSERT_TRUE(renderer.RenderToImage(64, 64));
    ASSERT_TRUE(renderer.RenderToImage(64, 64));
    EXPECT_EQ(asked, (std::vector<std::string>{first->texture->key(), other->texture->key()}));
}

// A picture whose sprites are gone stays among the recent pictures: loaded
// again (its file gone, so nothing could be decoded) it comes back on the same
// texture. Past the budget of 48 MiB the least recently used go first, and a
// load counts as a use. 2048 x 2048 pictures are 16 MiB each: three fit.
TEST_F(PictureTexturesTest, RecentPicturesOutliveTheirSpritesWithinTheBudget) {
    constexpr int kSide = 2048;
    WritePicture("again", 4, 4);
    auto sprite = ContentSetup::LoadSprite(SpriteKey("again"));
    ASSERT_TRUE(sprite);
    std::weak_ptr<engine::ITexture> kept = sprite->texture;
    sprite.reset();
    EXPECT_FALSE(kept.expired());
    std::filesystem::remove(PicturePath("again"));
    sprite = ContentSetup::LoadSprite(SpriteKey("again"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, kept.lock());
    sprite.reset();

    std::vector<std::weak_ptr<engine::ITexture>> big;
    for (const char* name : {"r1", "r2", "r3"}) {
        WritePicture(name, kSide, kSide);
        auto s = ContentSetup::LoadSprite(SpriteKey(name));
        ASSERT_TRUE(s) << name;
        big.push_back(s->texture);
    }
    ASSERT_TRUE(ContentSetup::LoadSprite(SpriteKey("r1")));  // r1 used again: r2 is now the least recent
    WritePicture("r4", kSide, kSide);
    ASSERT_TRUE(ContentSetup::LoadSprite(SpriteKey("r4")));
    EXPECT_FALSE(big[0].expired());
    EXPECT_TRUE(big[1].expired());
    EXPECT_FALSE(big[2].expired());
    EXPECT_TRUE(kept.expired());
}

// The pixels a sprite load decoded serve the first draw and are then let go:
// a second ask reads the file again (here gone, so nothing).
TEST_F(PictureTexturesTest, HeldPixelsAreHandedOutOnce) {
    WritePicture("once", 6, 3, 77);
    auto sprite = ContentSetup::LoadSprite(SpriteKey("once"));
    ASSERT_TRUE(sprite);
    std::filesystem::remove(PicturePath("once"));
    auto pixels = ContentSetup::LoadPixels(*sprite->texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 6);
    EXPECT_EQ(pixels->height, 3);
    ASSERT_EQ(pixels->pixels.size(), 6u * 3u * 4u);
    EXPECT_EQ(pixels->pixels[0], 77);
    EXPECT_FALSE(ContentSetup::LoadPixels(*sprite->texture));
}

// Pictures loaded but not drawn yet are held up to 32 MiB; past that the ones
// held longest go first, and a picture bigger than the whole cap is not held.
// 2048 x 1536 pictures are 12 MiB each: two fit, a third pushes one out.
TEST_F(PictureTexturesTest, TheHeldPixelsCapDropsTheOldestFirst) {
    constexpr int kW = 2048, kH = 1536;
    struct Case {
        const char* what;
        std::vector<std::string> loads;  // "-name": the first draw takes name's pixels and its sprites go
        std::vector<std::string> held;
        std::vector<std::string> dropped;
    };
    const std::vector<Case> cases = {
        {"three in a row", {"a", "b", "c"}, {"b", "c"}, {"a"}},
        // Its texture is recent, so the second load decodes nothing and holds nothing.
        {"a picture drawn and loaded again is not held again", {"a", "-a", "b", "a", "c"}, {"b", "c"}, {"a"}},
        {"a fourth pushes out the next oldest", {"a", "b", "c", "d"}, {"c", "d"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string round = std::to_string(&c - cases.data()) + "_";
        std::vector<std::shared_ptr<engine::Sprite>> live;
        for (const std::string& load : c.loads) {
            if (load[0] == '-') {
                const std::string name = round + load.substr(1);
                for (auto& s : live)
                    if (s && s->texture->key() == engine::AssetKey::SpriteImageKey(SpriteKey(name))) {
                        EXPECT_TRUE(ContentSetup::LoadPixels(*s->texture));
                        s.reset();
                    }
                continue;
            }
            WritePicture(round + load, kW, kH);
            live.push_back(ContentSetup::LoadSprite(SpriteKey(round + load)));
            ASSERT_TRUE(live.back());
        }
        for (const std::string& name : c.held) EXPECT_TRUE(StillHeld(round + name)) << name;
        for (const std::string& name : c.dropped) EXPECT_FALSE(StillHeld(round + name)) << name;
    }
    WritePicture("huge", 4096, 2049);
    auto huge = ContentSetup::LoadSprite(SpriteKey("huge"));
    ASSERT_TRUE(huge);
    EXPECT_FALSE(StillHeld("huge"));
}

}  // namespace
}  // namespace poke
