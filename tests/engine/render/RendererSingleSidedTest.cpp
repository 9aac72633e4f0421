// A card made of a one-sided face and a one-sided back turned half about y:
// turned past 90 degrees it shows its back, the right way round, on both
// backends, with an overlay canvas and with a perspective camera's.
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Camera.h"
#include "engine/ui/SingleSided.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class RendererSingleSided : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
    }

    // A 40x56 card centred on the 64x64 screen: a red face with a white pip
    // at its upper left, and a back whose left half is green and right half
    // blue as seen from behind the card.
    RectTransform* AddCard(GameObject* parent) {
        auto* card = AddBox(parent, "card", {12.f, 4.f, 40.f, 56.f});
        auto* rt = RectTransform::Of(card);
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {32.f, 32.f};
        auto* face = AddImage(card, "Card", {0.f, 0.f, 40.f, 56.f}, {1.f, 0.f, 0.f, 1.f})->gameObject();
        face->AddComponent<SingleSided>();
        AddImage(face, "pip", {2.f, 42.f, 10.f, 10.f}, {1.f, 1.f, 1.f, 1.f});
        auto* back = AddBox(card, "back", {0.f, 0.f, 40.f, 56.f});
        auto* backRt = RectTransform::Of(back);
        backRt->pivot = {0.5f, 0.5f};
        backRt->anchoredPosition = {20.f, 28.f};
        backRt->localRotation = glm::angleAxis(glm::radians(180.f), glm::vec3(0.f, 1.f, 0.f));
        back->AddComponent<SingleSided>();
        AddImage(back, "left", {0.f, 0.f, 20.f, 56.f}, {0.f, 1.f, 0.f, 1.f});
        AddImage(back, "right", {20.f, 0.f, 20.f, 56.f}, {0.f, 0.f, 1.f, 1.f});
        return rt;
    }

    static void TurnY(RectTransform* rt, float degrees) {
        rt->localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f));
    }
};

TEST_P(RendererSingleSided, PastNinetyDegreesTheCardShowsItsBackTheRightWayRound) {
    RectTransform* card = AddCard(canvasGo);
    struct Case {
        float degrees;
        Rgba left, right;  // 6 px either side of the centre, at mid height
    };
    const Case cases[] = {
        {0.f, kRed, kRed},     {60.f, kRed, kRed},     {85.f, kRed, kRed},     {95.f, kGreen, kBlue},
        {120.f, kGreen, kBlue}, {180.f, kGreen, kBlue}, {240.f, kGreen, kBlue}, {300.f, kRed, kRed},
        {-60.f, kRed, kRed},   {-120.f, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        TurnY(card, c.degrees);
        // Near edge on the card is a few pixels wide: look just either side.
        const int dx = std::abs(std::cos(glm::radians(c.degrees))) < 0.2f ? 1 : 6;
        auto img = Shoot();
        EXPECT_EQ(At(img, 32 - dx, 32), c.left) << c.degrees << " degrees";
        EXPECT_EQ(At(img, 31 + dx, 32), c.right) << c.degrees << " degrees";
    }
}

TEST_P(RendererSingleSided, ATurnedAwaySideHidesWhatIsUnderIt) {
    RectTransform* card = AddCard(canvasGo);
    auto img = Shoot();
    EXPECT_EQ(At(img, 18, 50), kWhite);  // the pip, face up
    EXPECT_EQ(At(img, 44, 50), kRed);
    TurnY(card, 180.f);
    img = Shoot();
    // Mirrored, the pip would lie on the right: the whole face is gone.
    EXPECT_EQ(At(img, 44, 50), kBlue);
    EXPECT_EQ(At(img, 18, 50), kGreen);
}

TEST_P(RendererSingleSided, WithoutTheMarkATurnedImageStillDraws) {
    auto* image = AddImage(canvasGo, "plain", {12.f, 4.f, 40.f, 56.f}, {1.f, 0.f, 0.f, 1.f});
    auto* rt = RectTransform::Of(image->gameObject());
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {32.f, 32.f};
    TurnY(rt, 180.f);
    EXPECT_EQ(At(Shoot(), 32, 32), kRed);
}

TEST_P(RendererSingleSided, APerspectiveCameraSeesTheSameSides) {
    auto* cam = World::Instance().CreateObject("Cam")->AddComponent<Camera>();
    cam->SetPosition({0.f, 0.f, -10.f});
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(cam);
    canvas->planeDistance = 10.f;
    RectTransform* card = AddCard(canvasGo);
    for (float degrees : {0.f, 45.f}) {
        TurnY(card, degrees);
        EXPECT_EQ(At(Shoot(), 32, 32), kRed) << degrees << " degrees";
    }
    for (float degrees : {135.f, 180.f}) {
        TurnY(card, degrees);
        auto img = Shoot();
        EXPECT_EQ(At(img, 28, 32), kGreen) << degrees << " degrees";
        EXPECT_EQ(At(img, 36, 32), kBlue) << degrees << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererSingleSided, ::testing::ValuesIn(kBackends), BackendName);

}  // namespace
}  // namespace engine
