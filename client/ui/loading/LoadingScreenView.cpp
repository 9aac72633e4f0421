#include "client/ui/loading/LoadingScreenView.h"

#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

std::unique_ptr<LoadingScreenView> LoadingScreenView::Build(engine::GameObject* parent, engine::Camera* camera) {
    ENGINE_PATCH("LoadingScreenView.Build",
                 ([](engine::GameObject* a0_, engine::Camera* a1_) -> decltype(auto) {
                     return poke::LoadingScreenView::Build(a0_, a1_);
                 }),
                 parent, camera);
    engine::GameObject* root = engine::Template::Instantiate(engine::TemplateLoader::ViewKey("loading_view"), parent);
    if (!root) {
        CustomDebug::LogError("failed to build the loading screen: no template loading_view");
        return nullptr;
    }
    if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && camera)
        canvas->worldCamera = engine::Handle<engine::Camera>(camera);
    return std::make_unique<LoadingScreenView>(root);
}

LoadingScreenView::LoadingScreenView(engine::GameObject* root) : mRoot(root) {
    ENGINE_PATCH_CTOR("LoadingScreenView.ctor", *this, root);
    mSlider = engine::Handle<engine::Slider>(ViewParts::Find<engine::Slider>(root, "slider"));
    mProgressLabel = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "slider/progress_txt"));
    mTipsLabel = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "tips_txt"));
    mEffect = engine::Handle<engine::GameObject>(ViewParts::Node(root, "effect"));
    if (engine::GameObject* effect = mEffect.Get()) {
        for (engine::GameObject* frame : effect->children()) mEffectFrames.emplace_back(frame);
    }
    if (engine::GameObject* cards = ViewParts::Node(root, "cards")) {
        for (engine::GameObject* card : cards->children())
            if (auto* rect = card->GetComponent<engine::RectTransform>()) mCards.emplace_back(rect);
    }
}

void LoadingScreenView::ShowProgress(float barValue, const std::string& label) {
    ENGINE_PATCH("LoadingScreenView.ShowProgress",
                 ([](poke::LoadingScreenView& s_, float a0_, const std::string& a1_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::ShowProgress(a0_, a1_);
                 }),
                 *this, barValue, label);
    if (auto* slider = mSlider.Get()) slider->SetValue(barValue);
    if (auto* text = mProgressLabel.Get()) text->SetText(label);
}

void LoadingScreenView::ShowStage(ResUpdateStage stage) {
    ENGINE_PATCH("LoadingScreenView.ShowStage",
                 ([](poke::LoadingScreenView& s_, poke::ResUpdateStage a0_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::ShowStage(a0_);
                 }),
                 *this, stage);
    mStage = stage;
}

void LoadingScreenView::ShowTips(const std::string& text) {
    ENGINE_PATCH("LoadingScreenView.ShowTips",
                 ([](poke::LoadingScreenView& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::ShowTips(a0_);
                 }),
                 *this, text);
    if (auto* label = mTipsLabel.Get()) label->SetText(text);
}

int LoadingScreenView::EffectFrameCount() const {
    ENGINE_PATCH("LoadingScreenView.EffectFrameCount",
                 ([](const poke::LoadingScreenView& s_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::EffectFrameCount();
                 }),
                 *this);
    return static_cast<int>(mEffectFrames.size());
}

void LoadingScreenView::ShowEffectFrame(int index) {
    ENGINE_PATCH("LoadingScreenView.ShowEffectFrame",
                 ([](poke::LoadingScreenView& s_, int a0_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::ShowEffectFrame(a0_);
                 }),
                 *this, index);
    for (size_t i = 0; i < mEffectFrames.size(); ++i)
        if (auto* frame = mEffectFrames[i].Get()) frame->SetActive(static_cast<int>(i) == index);
}

int LoadingScreenView::CardCount() const {
    ENGINE_PATCH("LoadingScreenView.CardCount", ([](const poke::LoadingScreenView& s_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::CardCount();
                 }),
                 *this);
    return static_cast<int>(mCards.size());
}

void LoadingScreenView::SetCardScale(int index, float scale) {
    ENGINE_PATCH("LoadingScreenView.SetCardScale",
                 ([](poke::LoadingScreenView& s_, int a0_, float a1_) -> decltype(auto) {
                     return s_.poke::LoadingScreenView::SetCardScale(a0_, a1_);
                 }),
                 *this, index, scale);
    if (index < 0 || index >= CardCount()) return;
    if (auto* rect = mCards[static_cast<size_t>(index)].Get()) rect->localScale = {scale, scale, 1.f};
}

}  // namespace poke
