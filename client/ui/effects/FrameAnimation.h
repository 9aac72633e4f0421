#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

namespace poke {

// A frame-by-frame sprite animation on the image of its object: looping
// (Play) or once through, after which the image is left clear (PlayOnce).
class FrameAnimation : public engine::Component {
public:
    static constexpr const char* kTypeName = "FrameAnimation";
    // "FrameAnimation" for templates: path, mFormatStr, mClampIndex ([x, y]),
    // mTotalTime and mPlayOnCreate.
    static void RegisterTemplateType();

    std::string path;
    std::string mFormatStr = "yel_face{0}";
    glm::ivec2 mClampIndex{0, 0};
    float mTotalTime = 1.f;
    bool mPlayOnCreate = false;
    std::vector<std::shared_ptr<engine::Sprite>> mFrames_;
    // The most frames a template may ask for (one sprite load each).
    static constexpr int kMaxFrames = 1000;

    void Play();
    // Every frame once, each for an equal share of mTotalTime; a new call
    // starts again from the first frame.
    void PlayOnce();
    void CreateFrame();
    int CurrentFrame() const {
        ENGINE_SLOT(FrameAnimation, CurrentFrame);
        return mShown;
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Image* Image();
    void Show(int v);

    engine::Image* mImage_ = nullptr;  // on this same object: lives as long as the component
    engine::Tween mTween;
    bool mHasTween = false;
    int mShown = -1;
};

// Builds a frame animation's list of frames, one entry per index.
class FrameAnimationProxy {
public:
    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& assetPath)>;
    // The asset layer installs this at start-up; without it every frame is empty.
    static void SetSpriteLoader(SpriteLoader loader);

    static void HandleProxy(FrameAnimation* ani, const std::string& func);
    static void CreateFrame(FrameAnimation& ani);
};

}  // namespace poke
