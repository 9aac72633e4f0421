#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/update/ILoadingScreen.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace poke {

// The loading screen's widgets, built from the "loading_view" template: the
// bar "slider" with its label "slider/progress_txt", the tip "tips_txt", the
// effect "effect" (one child per animation frame) and the card pictures
// "cards/card_<i>".
class LoadingScreenView : public ILoadingScreen {
public:
    // Instantiates the template under `parent` and points its canvas at
    // `camera`; none (logged) when the template cannot be built.
    static std::unique_ptr<LoadingScreenView> Build(engine::GameObject* parent, engine::Camera* camera);
    // Over an already built tree (its root).
    explicit LoadingScreenView(engine::GameObject* root);

    void ShowProgress(float barValue, const std::string& label) override;
    void ShowStage(ResUpdateStage stage) override;
    void ShowTips(const std::string& text) override;
    int EffectFrameCount() const override;
    void ShowEffectFrame(int index) override;
    int CardCount() const override;
    void SetCardScale(int index, float scale) override;
    void Remove() override;

    engine::GameObject* root() const {
        ENGINE_SLOT(LoadingScreenView, root);
        return mRoot.Get();
    }
    std::optional<ResUpdateStage> stage() const {
        ENGINE_SLOT(LoadingScreenView, stage);
        return mStage;
    }

private:
    engine::Handle<engine::GameObject> mRoot;
    engine::Handle<engine::Slider> mSlider;
    engine::Handle<engine::Text> mProgressLabel;
    engine::Handle<engine::Text> mTipsLabel;
    engine::Handle<engine::GameObject> mEffect;
    std::vector<engine::Handle<engine::GameObject>> mEffectFrames;
    std::vector<engine::Handle<engine::RectTransform>> mCards;
    std::optional<ResUpdateStage> mStage;
};

}  // namespace poke
