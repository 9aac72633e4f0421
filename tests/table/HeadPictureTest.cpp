// The table heads' picture component: found or added only where a head has
// an image, and a picture that is not in memory never blanks the shown one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/table/HeadPicture.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace poke {
namespace {

// Core state is reset before and after each test, so heads and pictures set up by one test do not
// lean on what another left.
class HeadPictureTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }

    // Without withImage the head still gets its RectTransform, so the missing Image alone decides
    // the null case.
    static engine::GameObject* Object(bool withImage) {
        engine::GameObject* ob = engine::World::Instance().CreateObject("headImg");
        ob->AddComponent<engine::RectTransform>();
        if (withImage) ob->AddComponent<engine::Image>();
        return ob;
    }
    static std::shared_ptr<engine::SpriteAsset> Sprite(const char* name) {
        // A texture of 2 by 2 pixels at four bytes each takes 2 * 2 * 4 = 16 bytes, the length of
        // the vector. The name is what a test later reads off the image to tell which picture
        // shows.
        auto texture = std::make_shared<engine::Texture>(name, 2, 2, std::vector<uint8_t>(16, 0xff));
        engine::SpriteInfo info;
        info.width = 2;
        info.height = 2;
        return std::make_shared<engine::SpriteAsset>(name, texture, info);
    }
};

TEST_F(HeadPictureTest, ForFindsOrAddsThePictureOnlyWhereTheHeadHasAnImage) {
    EXPECT_EQ(HeadPicture::For(nullptr), nullptr);
    EXPECT_EQ(HeadPicture::For(Object(false)), nullptr) << "nothing to show it on";
    engine::GameObject* head = Object(true);
    IHeadImage* picture = HeadPicture::For(head);
    ASSERT_NE(picture, nullptr);
    // The same pointer means the second call found the component the first one added.
    EXPECT_EQ(HeadPicture::For(head), picture) << "one picture a head";
}

TEST_F(HeadPictureTest, ALoadedPictureShowsAndOneNotInMemoryKeepsTheShownOne) {
    engine::GameObject* head = Object(true);
    IHeadImage* picture = HeadPicture::For(head);
    ASSERT_NE(picture, nullptr);
    auto* image = head->GetComponent<engine::Image>();

    const std::shared_ptr<engine::SpriteAsset> first = Sprite("first");
    picture->SetHeadSprite(first);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "first");
    EXPECT_EQ(picture->HeadSprite(), first);

    const std::shared_ptr<engine::SpriteAsset> gone = Sprite("gone");
    // After Unload the pointer is still set but the picture is out of memory, a different case
    // from the empty pointer tried next.
    gone->Unload();
    // Both rounds begin with "first" on the image. HeadSprite follows each new value, even null,
    // while the image stays as it was.
    for (const std::shared_ptr<engine::SpriteAsset>& next : {gone, std::shared_ptr<engine::SpriteAsset>()}) {
        picture->SetHeadSprite(next);
        EXPECT_EQ(picture->HeadSprite(), next) << "the service still sees what it set";
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name, "first");
    }
}

}  // namespace
}  // namespace poke
