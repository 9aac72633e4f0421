#include "client/ui/effects/FrameAnimation.h"

#include "client/core/CompositeFormat.h"
#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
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
    ENGINE_PATCH("FrameAnimationProxy.SetSpriteLoader",
                 ([](poke::FrameAnimationProxy::SpriteLoader a0_) -> decltype(auto) {
                     return poke::FrameAnimationProxy::SetSpriteLoader(std::move(a0_));
                 }),
                 loader);
    Loader() = std::move(loader);
}

void FrameAnimationProxy::HandleProxy(FrameAnimation* ani, const std::string& func) {
    ENGINE_PATCH("FrameAnimationProxy.HandleProxy",
                 ([](poke::FrameAnimation* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::FrameAnimationProxy::HandleProxy(a0_, a1_);
                 }),
                 ani, func);
    if (ani && func == "CreateFrame") CreateFrame(*ani);
}

void FrameAnimationProxy::CreateFrame(FrameAnimation& ani) {
    ENGINE_PATCH("FrameAnimationProxy.CreateFrame", ([](poke::FrameAnimation& a0_) -> decltype(auto) {
                     return poke::FrameAnimationProxy::CreateFrame(a0_);
                 }),
                 ani);
    const std::string folder = ani.path.empty() ? "Assets/client_res/ui_atlas/dynamic_face/" : ani.path;
    ani.mFrames_.clear();
    for (int i = ani.mClampIndex.x; i <= ani.mClampIndex.y; ++i) {
        std::string name = CompositeFormat(ani.mFormatStr, {std::to_string(i)});
        std::shared_ptr<engine::Sprite> sprite;
        if (Loader()) sprite = Loader()(folder + name + ".asset");
        ani.mFrames_.push_back(std::move(sprite));
    }
}

engine::Image* FrameAnimation::Image() {
    ENGINE_PATCH(
        "FrameAnimation.Image",
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::Image(); }), *this);
    if (!mImage_ && gameObject()) mImage_ = gameObject()->GetComponent<engine::Image>();
    return mImage_;
}

void FrameAnimation::CreateFrame() {
    ENGINE_PATCH("FrameAnimation.CreateFrame", ([](poke::FrameAnimation& s_) -> decltype(auto) {
                     return s_.poke::FrameAnimation::CreateFrame();
                 }),
                 *this);
    LocalProxy::Instance().Post(this, "CreateFrame", "FrameAnimation");
}

void FrameAnimation::Show(int v) {
    ENGINE_PATCH("FrameAnimation.Show", ([](poke::FrameAnimation& s_, int a0_) -> decltype(auto) {
                     return s_.poke::FrameAnimation::Show(a0_);
                 }),
                 *this, v);
    mShown = v;
    auto* img = Image();
    if (!img) return;
    std::shared_ptr<engine::Sprite> sprite =
        v >= 0 && v < static_cast<int>(mFrames_.size()) ? mFrames_[v] : nullptr;
    img->SetSprite(sprite);
    img->SetColor(engine::Color::White());
    img->SetNativeSize();
}

void FrameAnimation::Play() {
    ENGINE_PATCH("FrameAnimation.Play",
                 ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::Play(); }),
                 *this);
    if (mHasTween) mTween.Kill();
    CreateFrame();
    const int last = mClampIndex.y - mClampIndex.x;
    mTween = engine::Tweens::Value<int>(0, last, mTotalTime, [this](int v) { Show(v); });
    mTween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetLink(gameObject());
    mHasTween = true;
}

void FrameAnimation::Start() {
    ENGINE_PATCH_OVERRIDE(
        "FrameAnimation.Start",
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::Start(); }),
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.engine::Component::Start(); }), *this);
    if (mPlayOnCreate) Play();
}

void FrameAnimation::OnEnable() {
    ENGINE_PATCH_OVERRIDE(
        "FrameAnimation.OnEnable",
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::OnEnable(); }),
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.engine::Component::OnEnable(); }), *this);
    if (mHasTween && mTween.IsActive()) {
        mTween.Goto(0.0, true);
    }
}

void FrameAnimation::OnDisable() {
    ENGINE_PATCH_OVERRIDE(
        "FrameAnimation.OnDisable",
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::OnDisable(); }),
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.engine::Component::OnDisable(); }),
        *this);
    if (mHasTween && mTween.IsActive()) mTween.Pause();
}

void FrameAnimation::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "FrameAnimation.OnDestroy",
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.poke::FrameAnimation::OnDestroy(); }),
        ([](poke::FrameAnimation& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }),
        *this);
    if (mHasTween) mTween.Kill();
    mHasTween = false;
}

}  // namespace poke
