/*
 * Steps a sprite sequence over the Image of the component's own object, driven by a tween. Play
 * and PlayOnce both drop a running tween, request the frame list through CreateFrame, then start a
 * new tween whose callback calls Show. CreateFrame only posts a message on LocalProxy;
 * FrameAnimationProxy::HandleProxy answers it by filling mFrames_ through the installed loader.
 * Tween values are positions in mFrames_, counted from zero, not the frame numbers of mClampIndex.
 */
#include "client/ui/effects/FrameAnimation.h"

#include <algorithm>

#include "client/core/CompositeFormat.h"
#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateComponents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {
FrameAnimationProxy::SpriteLoader& Loader() {
    static FrameAnimationProxy::SpriteLoader loader;
    return loader;
}
}  // namespace

void FrameAnimationProxy::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_SLOT_STATIC(FrameAnimationProxy, SetSpriteLoader, loader);
    Loader() = std::move(loader);
}

void FrameAnimationProxy::HandleProxy(FrameAnimation* ani, const std::string& func) {
    ENGINE_SLOT_STATIC(FrameAnimationProxy, HandleProxy, ani, func);
    if (ani && func == "CreateFrame") CreateFrame(*ani);
}

void FrameAnimationProxy::CreateFrame(FrameAnimation& ani) {
    ENGINE_SLOT_STATIC(FrameAnimationProxy, CreateFrame, ani);
    // Folder and name are joined without a separator, so a path set on the component must end in a
    // slash. With the default folder and format, index 3 loads
    // "Assets/client_res/ui_atlas/dynamic_face/yel_face3.asset".
    const std::string folder = ani.path.empty() ? "Assets/client_res/ui_atlas/dynamic_face/" : ani.path;
    ani.mFrames_.clear();
    for (int i = ani.mClampIndex.x; i <= ani.mClampIndex.y; ++i) {
        std::string name = CompositeFormat(ani.mFormatStr, {std::to_string(i)});
        std::shared_ptr<engine::Sprite> sprite;
        if (Loader()) sprite = Loader()(folder + name + ".asset");
        // An empty sprite is stored too, so position k keeps standing for frame mClampIndex.x + k.
        // With a range of 3 to 5, position 0 is frame 3 even if frame 4 failed to load.
        ani.mFrames_.push_back(std::move(sprite));
    }
}

engine::Image* FrameAnimation::Image() {
    ENGINE_SLOT(FrameAnimation, Image);
    if (!mImage_ && gameObject()) mImage_ = gameObject()->GetComponent<engine::Image>();
    return mImage_;
}

void FrameAnimation::CreateFrame() {
    ENGINE_SLOT(FrameAnimation, CreateFrame);
    LocalProxy::Instance().Post(this, "CreateFrame", kTypeName);
}

void FrameAnimation::Show(int v) {
    ENGINE_SLOT(FrameAnimation, Show, v);
    // Set before the image is looked up, so CurrentFrame follows the tween even on an object
    // without an Image. A position outside mFrames_ is recorded as well and shows an empty sprite.
    mShown = v;
    auto* img = Image();
    if (!img) return;
    std::shared_ptr<engine::Sprite> sprite =
        v >= 0 && v < static_cast<int>(mFrames_.size()) ? mFrames_[v] : nullptr;
    img->SetSprite(sprite);
    // Brings back the opacity that the end of an earlier PlayOnce took away.
    img->SetColor(engine::Color::White());
    img->SetNativeSize();
}

void FrameAnimation::Play() {
    ENGINE_SLOT(FrameAnimation, Play);
    // Without this the old tween would go on calling Show beside the new one.
    if (mHasTween) mTween.Kill();
    CreateFrame();
    const int last = mClampIndex.y - mClampIndex.x;
    mTween = engine::Tweens::Value<int>(0, last, mTotalTime, [this](int v) { Show(v); });
    mTween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetLink(gameObject());
    mHasTween = true;
}

void FrameAnimation::PlayOnce() {
    ENGINE_SLOT(FrameAnimation, PlayOnce);
    if (mHasTween) mTween.Kill();
    CreateFrame();
    const int count = mClampIndex.y - mClampIndex.x + 1;
    // Runs to count, not count - 1, so that truncation gives each frame an equal share. For 4
    // frames in 1 second, f goes from 0 to 4 and each frame lasts 0.25 seconds; the closing value
    // 4 is capped to position 3.
    mTween = engine::Tweens::Value<float>(0.f, static_cast<float>(count), mTotalTime, [this, count](float f) {
        Show(std::min(static_cast<int>(f), count - 1));
    });
    mTween.SetEase(engine::Ease::Linear).SetLink(gameObject()).OnComplete([this] {
        // Played out: nothing stays on show until the next play.
        mShown = -1;
        if (auto* img = Image()) img->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    });
    mHasTween = true;
}

void FrameAnimation::Start() {
    ENGINE_SLOT_OVERRIDE(FrameAnimation, engine::Component, Start);
    if (mPlayOnCreate) Play();
}

void FrameAnimation::OnEnable() {
    ENGINE_SLOT_OVERRIDE(FrameAnimation, engine::Component, OnEnable);
    if (mHasTween && mTween.IsActive()) {
        // Sends a still active tween back to time zero, so a re-enabled object does not resume at
        // the point where OnDisable paused it.
        mTween.Goto(0.0, true);
    }
}

void FrameAnimation::OnDisable() {
    ENGINE_SLOT_OVERRIDE(FrameAnimation, engine::Component, OnDisable);
    if (mHasTween && mTween.IsActive()) mTween.Pause();
}

void FrameAnimation::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(FrameAnimation, engine::Component, OnDestroy);
    // The tween callbacks hold a bare this, so they must not outlive the component.
    if (mHasTween) mTween.Kill();
    mHasTween = false;
}

void FrameAnimation::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(FrameAnimation, RegisterTemplateType);
    engine::TemplateComponentType<FrameAnimation>(kTypeName)
        .Property<std::string>("path", [](FrameAnimation& a, std::string v) { a.path = std::move(v); })
        .Property<std::string>("mFormatStr", [](FrameAnimation& a, std::string v) { a.mFormatStr = std::move(v); })
        .Custom("mClampIndex",
                [](engine::Component& c, const nlohmann::json& v, engine::TemplateBuild&) -> std::optional<std::string> {
                    // Whole frame numbers, the first not after the last.
                    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
                        return "two whole numbers expected";
                    const int first = v[0].get<int>(), last = v[1].get<int>();
                    if (first < 0 || last < first || last - first > kMaxFrames) return "out of range";
                    static_cast<FrameAnimation&>(c).mClampIndex = {first, last};
                    return std::nullopt;
                })
        .Property<float>("mTotalTime", [](FrameAnimation& a, float v) { a.mTotalTime = v; })
        .Property<bool>("mPlayOnCreate", [](FrameAnimation& a, bool v) { a.mPlayOnCreate = v; })
        .Register();
}

}  // namespace poke
