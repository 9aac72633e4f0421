/*
 * Captures the screen, shrinks and blurs it, and shows the result in a raw image, with mStage
 * spreading the work over the frame. ShowEffect clears the image and sets stage 1, Update hides
 * the chosen panel and sets 2, and LateUpdate captures, brings the panel back and returns to 0.
 * SetScreenCapture has to supply the capture function beforehand, or LateUpdate logs a warning and
 * shows no blur.
 */
#include "client/ui/effects/BlurImageEffect.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RawImage.h"

namespace poke {

namespace {
BlurImageEffect::ScreenCapture& Capture() {
    static BlurImageEffect::ScreenCapture capture;
    return capture;
}

void SetScale(engine::GameObject* go, float s) {
    if (auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr) rt->localScale = glm::vec3(s);
}
}  // namespace

void BlurImageEffect::SetScreenCapture(ScreenCapture capture) {
    ENGINE_SLOT_STATIC(BlurImageEffect, SetScreenCapture, capture);
    Capture() = std::move(capture);
}

BlurImageEffect* BlurImageEffect::Get(engine::RawImage* rawImg) {
    ENGINE_SLOT_STATIC(BlurImageEffect, Get, rawImg);
    if (!rawImg || !rawImg->gameObject()) return nullptr;
    auto* go = rawImg->gameObject();
    if (auto* fx = go->GetComponent<BlurImageEffect>()) return fx;
    return go->AddComponent<BlurImageEffect>();
}

engine::RawImage* BlurImageEffect::Raw() const {
    ENGINE_SLOT(BlurImageEffect, Raw);
    return gameObject() ? gameObject()->GetComponent<engine::RawImage>() : nullptr;
}

void BlurImageEffect::ShowEffect(engine::GameObject* needHide) {
    ENGINE_SLOT(BlurImageEffect, ShowEffect, needHide);
    auto* raw = Raw();
    if (!raw) return;
    // The previous blur is released before a new one starts.
    raw->SetTexture(nullptr);
    raw->SetColor({0.f, 0.f, 0.f, 0.1f});
    SetScale(gameObject(), 1.f);
    mNeedHide = needHide;
    mStage = 1;
}

void BlurImageEffect::Update() {
    ENGINE_SLOT_OVERRIDE(BlurImageEffect, engine::Component, Update);
    if (mStage != 1) return;
    // Scale 0 takes the panel out of the picture without deactivating it; with no panel given this
    // does nothing.
    SetScale(mNeedHide.Get(), 0.f);
    mStage = 2;
}

void BlurImageEffect::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(BlurImageEffect, engine::Component, LateUpdate);
    if (mStage != 2) return;
    mStage = 0;
    std::optional<engine::RgbaImage> shot = Capture() ? Capture()() : std::nullopt;
    // Done before the capture is checked, so a failed one does not leave the panel hidden.
    SetScale(mNeedHide.Get(), 1.f);
    mNeedHide.Reset();
    auto* raw = Raw();
    // A side below 2 pixels would halve to 0. On this path the image keeps the faint black from
    // ShowEffect.
    if (!shot || shot->width < 2 || shot->height < 2) {
        CustomDebug::LogWarning("failed to blur the screen: no screen capture");
        return;
    }
    if (!raw) return;
    auto blurred = DoSample(HalfSize(*shot), 4);
    raw->SetTexture(std::make_shared<engine::PixelTexture>("blur_screen", std::move(blurred)));
    raw->SetColor(engine::Color::White());
}

// Integer division drops an odd last column or row, so 5x5 gives 2x2. A pixel array too short for
// its size gives an empty image.
engine::RgbaImage BlurImageEffect::HalfSize(const engine::RgbaImage& source) {
    ENGINE_SLOT_STATIC(BlurImageEffect, HalfSize, source);
    engine::RgbaImage out;
    out.width = source.width / 2;
    out.height = source.height / 2;
    if (out.width <= 0 || out.height <= 0 ||
        source.pixels.size() < static_cast<size_t>(source.width) * source.height * 4)
        return {};
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum +=
                            source
                                .pixels[((static_cast<size_t>(y) * 2 + dy) * source.width + x * 2 + dx) * 4 +
                                        c];
                // Adding 2 rounds to nearest: 1, 2, 3 and 4 sum to 10, and 12 / 4 gives 3.
                out.pixels[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

// Averages 2 * radius + 1 samples along one axis. Reading from source and writing to a copy keeps
// blurred pixels from feeding into their neighbours.
engine::RgbaImage BlurImageEffect::Pass(const engine::RgbaImage& source, int radius, bool horizontal) {
    ENGINE_SLOT_STATIC(BlurImageEffect, Pass, source, radius, horizontal);
    engine::RgbaImage out = source;
    const int w = source.width, h = source.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    // Past the edge the border pixel repeats: at x 0 with radius 1, a row starting
                    // 10, 40 gives (10 + 10 + 40 + 1) / 3 = 20.
                    int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    sum += source.pixels[(static_cast<size_t>(sy) * w + sx) * 4 + c];
                    ++n;
                }
                out.pixels[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>((sum + n / 2) / n);
            }
    return out;
}

// With time 4 the radii are 1, 2, 3 and 4, so colour spreads up to 10 pixels along each axis. Two
// passes at radius 4 take 18 reads per channel, where a full 9x9 square takes 81. Pass indexes
// without checks, so empty or short images are returned unchanged here.
engine::RgbaImage BlurImageEffect::DoSample(engine::RgbaImage source, int time) {
    ENGINE_SLOT_STATIC(BlurImageEffect, DoSample, source, time);
    if (source.width <= 0 || source.height <= 0 ||
        source.pixels.size() < static_cast<size_t>(source.width) * source.height * 4)
        return source;
    for (int i = 0; i < time; ++i) source = Pass(Pass(source, i + 1, true), i + 1, false);
    return source;
}

void BlurImageEffect::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(BlurImageEffect, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(engine::TemplateComponentType<BlurImageEffect>(kTypeName).Build());
}

}  // namespace poke
