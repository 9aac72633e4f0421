// A still layer draws what a person would see without it: each frame of a
// desk whose chips land, move, go and come is drawn by one renderer that
// keeps the layer and by another with the layer switched off, and the two
// pictures agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelTexture.h"
#include "engine/render/StillLayer.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// A chip: a disc whose edge fades over a few texels, so its pixels blend at
// every strength; its colour turns with the angle.
std::shared_ptr<Sprite> ChipSprite() {
    constexpr int kSide = 12;
    RgbaImage pic;
    pic.width = pic.height = kSide;
    pic.pixels.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.f, dy = static_cast<float>(y) + 0.5f - kSide / 2.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp((kSide / 2.f - d) / 3.f, 0.f, 1.f);
            uint8_t* p = &pic.pixels[static_cast<size_t>(y * kSide + x) * 4];
            p[0] = static_cast<uint8_t>(40 + 17 * x);
            p[1] = static_cast<uint8_t>(200 - 13 * y);
            p[2] = static_cast<uint8_t>(90 + 7 * (x + y));
            p[3] = static_cast<uint8_t>(std::lround(a * 255.f));
        }
    return Sprite::Create("chip", std::make_shared<PixelTexture>("chip", pic));
}

struct Difference {
    int most = 0;      // the largest difference of one channel
    size_t count = 0;  // channels that differ at all
};
Difference Compare(const RgbaImage& a, const RgbaImage& b) {
    Difference d;
    if (a.pixels.size() != b.pixels.size()) return {256, SIZE_MAX};
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const int diff = std::abs(int{a.pixels[i]} - int{b.pixels[i]});
        d.most = std::max(d.most, diff);
        d.count += diff != 0;
    }
    return d;
}

class StillLayerDraw : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!NoGlReason().empty()) GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        kept.SetKind(RendererKind::Gl);
        plain.SetKind(RendererKind::Gl);
        AddImage(canvasGo, "felt", {0, 0, 200, 120}, {0.1f, 0.45f, 0.25f, 1.f});
        desk = AddBox(canvasGo, "desk", {20, 10, 160, 100});
        layer = desk->AddComponent<StillLayer>();
        sprite = ChipSprite();
    }
    // A chip lying at x, y of the desk, its colour's alpha `alpha`.
    Image* Chip(float x, float y, float alpha = 1.f) {
        Image* chip = AddImage(desk, "chip" + std::to_string(chips.size()), {x, y, 12, 12}, {1.f, 1.f, 1.f, alpha});
        chip->SetSprite(sprite);
        chips.push_back(chip);
        return chip;
    }
    static void MoveTo(Image* chip, float x, float y) { chip->rectTransform()->anchoredPosition = {x, y}; }

    // This frame by the renderer that keeps the layer and by one that draws
    // without it; gives how far they differ.
    Difference Frame(int width = 200, int height = 120) {
        auto withLayer = kept.RenderToImage(width, height);
        layer->SetEnabled(false);
        auto without = plain.RenderToImage(width, height);
        layer->SetEnabled(true);
        if (!withLayer || !without) return {256, SIZE_MAX};
        return Compare(*withLayer, *without);
    }

    Renderer kept, plain;
    GameObject* desk = nullptr;
    StillLayer* layer = nullptr;
    std::shared_ptr<Sprite> sprite;
    std::vector<Image*> chips;
};

TEST_F(StillLayerDraw, EveryFrameLooksAsItWouldWithoutTheLayer) {
    // Forty chips lying in heaps, some see-through, then two in flight.
    for (int i = 0; i < 40; ++i)
        Chip(static_cast<float>((i * 37) % 140), static_cast<float>((i * 23) % 84), i % 5 == 0 ? 0.6f : 1.f);
    Image* flying = Chip(0, 0);
    Image* second = Chip(140, 80, 0.8f);
    struct Step {
        const char* what;
        std::function<void()> change;
        int width = 200, height = 120;
    } steps[] = {
        {"the first frame", [] {}},
        {"the flights go on over the lying chips", [&] { MoveTo(flying, 10, 8), MoveTo(second, 120, 70); }},
        {"the same again, the layer in use", [&] { MoveTo(flying, 20, 16), MoveTo(second, 100, 60); }},
        {"one flight lands and lies still", [&] { MoveTo(second, 90, 55); }},
        {"the landed chip lies behind the others", [&] { MoveTo(flying, 30, 24); }},
        {"nothing changes", [] {}},
        {"a lying chip moves", [&] { MoveTo(chips[7], 3, 3); }},
        {"it lies still again", [] {}},
        {"a lying chip goes", [&] { chips[3]->gameObject()->SetActive(false); }},
        {"it comes back", [&] { chips[3]->gameObject()->SetActive(true); }},
        {"a chip lands on top", [&] { MoveTo(Chip(70, 40, 0.7f), 71, 41); }},
        {"a lying chip fades", [&] { chips[11]->SetColor({1.f, 1.f, 1.f, 0.3f}); }},
        {"a frame drawn in software between two in GL",
         [&] {
             kept.SetKind(RendererKind::Software);
             EXPECT_TRUE(kept.RenderToImage(200, 120));
             kept.SetKind(RendererKind::Gl);
         }},
        {"the screen grows", [] {}, 240, 150},
        {"and stays so", [] {}, 240, 150},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Difference d = Frame(step.width, step.height);
        // Colour kept multiplied by alpha in eight bits may round a step apart.
        EXPECT_LE(d.most, 1) << d.count << " channels differ";
    }
}

TEST_F(StillLayerDraw, TheLyingChipsDrawAsOneQuadOfTheirOwn) {
    for (int i = 0; i < 20; ++i) Chip(static_cast<float>(i * 7), static_cast<float>(i * 4));
    Image* flying = Chip(0, 0);
    for (int frame = 0; frame < 3; ++frame) {
        MoveTo(flying, static_cast<float>(frame * 9), 50.f);
        ASSERT_LE(Frame().most, 1) << "frame " << frame;
    }
    // Without the layer the felt and the chips share an atlas page: one run.
    // With it: the felt, the layer's picture (blended as kept colour) and the flight.
    EXPECT_EQ(plain.lastDrawCalls(), 1u);
    EXPECT_EQ(kept.lastDrawCalls(), 3u);
}

}  // namespace
}  // namespace engine::test
