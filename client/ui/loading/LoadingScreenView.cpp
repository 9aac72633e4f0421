/*
 * Holds handles to the widgets of the loading screen and passes progress, tips, animation frames
 * and card scales on to them. Build makes the tree and the constructor looks up its parts once;
 * the other methods fetch each widget through its handle and skip those that are absent. Effect
 * frames and cards are addressed by their index in lists gathered at construction. The view object
 * and the tree have separate lifetimes: Remove destroys the tree, not the view.
 */
#include "client/ui/loading/LoadingScreenView.h"

#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

std::unique_ptr<LoadingScreenView> LoadingScreenView::Build(engine::GameObject* parent, engine::Camera* camera) {
    ENGINE_SLOT_STATIC(LoadingScreenView, Build, parent, camera);
    engine::GameObject* root = engine::Template::Instantiate(engine::TemplateLoader::ViewKey("loading_view"), parent);
    if (!root) {
        CustomDebug::LogError("failed to build the loading screen: no template loading_view");
        return nullptr;
    }
    // Without a camera the canvas keeps the setting it got from the template.
    if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && camera)
        canvas->worldCamera = engine::Handle<engine::Camera>(camera);
    return std::make_unique<LoadingScreenView>(root);
}

LoadingScreenView::LoadingScreenView(engine::GameObject* root) : mRoot(root) {
    ENGINE_SLOT_CTOR(LoadingScreenView, root);
    mSlider = engine::Handle<engine::Slider>(ViewParts::Find<engine::Slider>(root, "slider"));
    mProgressLabel = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "slider/progress_txt"));
    mTipsLabel = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "tips_txt"));
    mEffect = engine::Handle<engine::GameObject>(ViewParts::Node(root, "effect"));
    if (engine::GameObject* effect = mEffect.Get()) {
        // Child order fixes the frame index used by ShowEffectFrame; children added later are not
        // picked up.
        for (engine::GameObject* frame : effect->children()) mEffectFrames.emplace_back(frame);
    }
    if (engine::GameObject* cards = ViewParts::Node(root, "cards")) {
        // A child without a RectTransform is left out and later cards move down one index, so an
        // index need not match the child's position.
        for (engine::GameObject* card : cards->children())
            if (auto* rect = card->GetComponent<engine::RectTransform>()) mCards.emplace_back(rect);
    }
}

void LoadingScreenView::ShowProgress(float barValue, const std::string& label) {
    ENGINE_SLOT(LoadingScreenView, ShowProgress, barValue, label);
    if (auto* slider = mSlider.Get()) slider->SetValue(barValue);
    if (auto* text = mProgressLabel.Get()) text->SetText(label);
}

void LoadingScreenView::ShowStage(ResUpdateStage stage) {
    ENGINE_SLOT(LoadingScreenView, ShowStage, stage);
    // The stage is recorded for stage() and changes no widget.
    mStage = stage;
}

void LoadingScreenView::ShowTips(const std::string& text) {
    ENGINE_SLOT(LoadingScreenView, ShowTips, text);
    if (auto* label = mTipsLabel.Get()) label->SetText(text);
}

int LoadingScreenView::EffectFrameCount() const {
    ENGINE_SLOT(LoadingScreenView, EffectFrameCount);
    return static_cast<int>(mEffectFrames.size());
}

void LoadingScreenView::ShowEffectFrame(int index) {
    ENGINE_SLOT(LoadingScreenView, ShowEffectFrame, index);
    // Exactly the matching frame is switched on and the others off, so an index outside the list,
    // such as -1, hides them all.
    for (size_t i = 0; i < mEffectFrames.size(); ++i)
        if (auto* frame = mEffectFrames[i].Get()) frame->SetActive(static_cast<int>(i) == index);
}

int LoadingScreenView::CardCount() const {
    ENGINE_SLOT(LoadingScreenView, CardCount);
    return static_cast<int>(mCards.size());
}

void LoadingScreenView::SetCardScale(int index, float scale) {
    ENGINE_SLOT(LoadingScreenView, SetCardScale, index, scale);
    if (index < 0 || index >= CardCount()) return;
    // Depth scale stays 1, as the card grows in its own plane.
    if (auto* rect = mCards[static_cast<size_t>(index)].Get()) rect->localScale = {scale, scale, 1.f};
}

void LoadingScreenView::Remove() {
    ENGINE_SLOT_OVERRIDE(LoadingScreenView, poke::ILoadingScreen, Remove);
    // The check on IsDestroying keeps a repeated call from asking for the same destruction twice.
    if (engine::GameObject* root = mRoot.Get(); root && !root->IsDestroying()) engine::World::Instance().Destroy(root);
}

}  // namespace poke
