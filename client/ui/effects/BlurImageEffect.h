#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace poke {

// Fills the raw image of its object with a blurred, half-size copy of the
// screen, optionally leaving one panel out of the capture. The blur runs on
// the CPU over the renderer's capture.
class BlurImageEffect : public engine::Component {
public:
    static constexpr const char* kTypeName = "BlurImageEffect";
    static void RegisterTemplateType();

    // Draws the current screen; the app points it at the renderer.
    using ScreenCapture = std::function<std::optional<engine::RgbaImage>()>;
    static void SetScreenCapture(ScreenCapture capture);

    static BlurImageEffect* Get(engine::RawImage* rawImg);
    void ShowEffect(engine::GameObject* needHide);

    // Half the width and height, each pixel the mean of its 2x2 block.
    static engine::RgbaImage HalfSize(const engine::RgbaImage& source);
    // `time` rounds of a horizontal then a vertical pass; round i blurs
    // with radius i + 1.
    static engine::RgbaImage DoSample(engine::RgbaImage source, int time);

    bool busy() const {
        ENGINE_SLOT(BlurImageEffect, busy);
        return mStage != 0;
    }

    void Update() override;
    void LateUpdate() override;

private:
    static engine::RgbaImage Pass(const engine::RgbaImage& source, int radius, bool horizontal);
    engine::RawImage* Raw() const;

    engine::Handle<engine::GameObject> mNeedHide;
    int mStage = 0;  // 1: wait a frame, 2: capture at the end of this frame
};

}  // namespace poke
