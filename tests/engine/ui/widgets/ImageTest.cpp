/*
 * Checks the meshes that the image widgets build, by reading positions and texture coordinates
 * from vertices() after each change of sprite, type, fill or rect. The fixture's image is 100x100
 * around its centre, so its corners lie at -50 and 50. Vertices come in groups of four, with the
 * lower left corner first and the upper right one third in the quads checked here. Fills are
 * compared by area, since their shape differs with method and origin.
 */
#include <cmath>

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::Image;
using test::UiTest;

struct ImageTest : UiTest {
    Image* image = nullptr;
    std::shared_ptr<engine::TextureRef> atlas = std::make_shared<engine::TextureRef>("atlas", 256, 128);
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* go = world.CreateObject("image", canvas->gameObject());
        go->AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
        image = go->AddComponent<Image>();
    }
    // A 64x32 part of the 256x128 atlas that starts 64 from the left, so that wrong offsets and
    // swapped axes show up in the texture coordinates.
    std::shared_ptr<engine::Sprite> Icon() {
        auto s = std::make_shared<engine::Sprite>();
        s->name = "icon";
        s->texture = atlas;
        s->rect = {64, 0, 64, 32};
        return s;
    }
    // Area covered by the mesh (quads and fan triangles alike).
    float Area() {
        float area = 0.f;
        const auto& v = image->vertices();
        // Written as i + 3 < size because the size is unsigned: size - 3 would wrap around on an
        // empty mesh.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            auto tri = [](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
                return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
            };
            // Each group is split along the diagonal from its first to its third vertex. A group
            // with a repeated corner adds a triangle of area 0, so a lone triangle is counted
            // correctly, and the absolute value makes the winding irrelevant.
            area += tri(v[i].position, v[i + 1].position, v[i + 2].position) +
                    tri(v[i].position, v[i + 2].position, v[i + 3].position);
        }
        return area;
    }
};

TEST_F(ImageTest, NativeSizeAndUvsComeFromTheSpritesPartOfItsTexture) {
    image->SetSprite(Icon());
    image->SetNativeSize();
    EXPECT_EQ(engine::RectTransform::Of(image->gameObject())->rect().size(), glm::vec2(64, 32));
    const auto& v = image->vertices();
    ASSERT_EQ(v.size(), 4u);
    // The sprite's left edge is 64 / 256 = 0.25 and its right edge 128 / 256 = 0.5; its top is 32
    // / 128 = 0.25.
    EXPECT_EQ(v[0].uv0, glm::vec2(0.25f, 0.f));
    EXPECT_EQ(v[2].uv0, glm::vec2(0.5f, 0.25f));

    // Keeping the aspect fits the 2:1 sprite inside a square, centred.
    engine::RectTransform::Of(image->gameObject())->sizeDelta = {100, 100};
    image->SetPreserveAspect(true);
    // A width of 100 at 2:1 gives a height of 50, so y runs from -25 to 25.
    EXPECT_EQ(image->vertices()[0].position, glm::vec3(-50, -25, 0));
    EXPECT_EQ(image->vertices()[2].position, glm::vec3(50, 25, 0));
}

TEST_F(ImageTest, FillAmountCoversThatShareOfTheRect) {
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    // The partial radial amounts end on an edge's middle or a corner, where angle and area agree.
    // A 360 fill of 0.125 turns 45 degrees and covers one triangle of 50 * 50 / 2 = 1250, an
    // eighth of 10000.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f},   {Image::FillMethod::Horizontal, 1, true, 0.3f},
        {Image::FillMethod::Vertical, 0, true, 0.75f},    {Image::FillMethod::Radial360, 0, true, 0.125f},
        {Image::FillMethod::Radial360, 2, false, 0.625f}, {Image::FillMethod::Radial360, 1, true, 1.f},
        {Image::FillMethod::Radial180, 0, true, 0.5f},    {Image::FillMethod::Radial180, 3, false, 1.f},
        {Image::FillMethod::Radial90, 0, true, 0.5f},     {Image::FillMethod::Radial90, 2, false, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        // All four settings are written for each case, so none carries over from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        // Radial fills go by angle; at these amounts the share of angle is the share of area.
        EXPECT_NEAR(Area(), 10000.f * c.amount, 1.f);
        // A mesh could have the right area and still stick out of the rect, so each vertex is
        // checked against the edges too.
        for (auto& vert : image->vertices()) {
            EXPECT_LE(std::fabs(vert.position.x), 50.001f);
            EXPECT_LE(std::fabs(vert.position.y), 50.001f);
        }
    }
    // Horizontal from the right: the filled part hugs the right edge.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.3f);
    // The filled part is 30 wide and ends at 50, so it begins at 20.
    EXPECT_FLOAT_EQ(image->vertices()[0].position.x, 20.f);
    // Amounts outside 0 to 1 are limited: 2 reads back as 1, and -1 leaves no vertices to draw.
    image->SetFillAmount(2.f);
    EXPECT_EQ(image->fillAmount(), 1.f);
    image->SetFillAmount(-1.f);
    EXPECT_TRUE(image->vertices().empty());
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAtSpriteSize) {
    auto s = Icon();
    s->border = {8, 8, 8, 8};
    image->SetSprite(s);
    image->SetType(Image::Type::Sliced);
    const auto& v = image->vertices();
    // Three by three cells with four vertices each; the first four belong to the lower left
    // corner.
    ASSERT_EQ(v.size(), 9u * 4u);
    EXPECT_EQ(v[0].position, glm::vec3(-50, -50, 0));
    // The 8 wide border is drawn at its own size: -50 + 8 = -42.
    EXPECT_EQ(v[2].position, glm::vec3(-42, -42, 0)) << "corner cell is 8x8";
    EXPECT_FLOAT_EQ(v[2].uv0.x, (64.f + 8.f) / 256.f);

    // Borders wider than the rect shrink instead of overlapping (and a resized
    // rect rebuilds the mesh).
    engine::RectTransform::Of(image->gameObject())->sizeDelta = {10, 100};
    // Two borders of 8 need 16 but the rect is 10 wide, so x has to stay within 5 of the centre.
    for (auto& vert : image->vertices()) EXPECT_LE(std::fabs(vert.position.x), 5.001f);
}

TEST_F(ImageTest, RawImageShowsItsUvRectAtTextureSize) {
    auto* go = world.CreateObject("raw", image->gameObject());
    go->AddComponent<engine::RectTransform>();
    auto* raw = go->AddComponent<engine::RawImage>();
    raw->SetTexture(atlas);
    raw->SetUVRect({0.5f, 0.f, 0.5f, 1.f});
    raw->SetNativeSize();
    // The right half of the texture at full height: 0.5 * 256 = 128 by 1 * 128 = 128.
    EXPECT_EQ(engine::RectTransform::Of(go)->rect().size(), glm::vec2(128, 128));
    EXPECT_EQ(raw->vertices()[2].uv0, glm::vec2(1.f, 1.f));
    EXPECT_EQ(raw->vertices()[0].uv0, glm::vec2(0.5f, 0.f));
}

}  // namespace
}  // namespace engine
