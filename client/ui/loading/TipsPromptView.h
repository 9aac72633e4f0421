#pragma once

#include <memory>
#include <string>

#include "client/content/update/ILoadingScreen.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The update prompt's widgets, built from the "globalTipsNode" template: the
// panel "ViewNode_tr" with its title, content, the action button
// "btnSure_tr" and the quit button "btnQuit_tr". The buttons press the live
// globalTipsNode, so they do nothing before it exists.
class TipsPromptView : public ITipsPrompt {
public:
    static std::unique_ptr<TipsPromptView> Build(engine::GameObject* parent, engine::Camera* camera);
    explicit TipsPromptView(engine::GameObject* root);

    void ShowTexts(const std::string& title, const std::string& content, const std::string& actionLabel) override;
    void SetVisible(bool visible) override;

    engine::GameObject* root() const {
        ENGINE_SLOT(TipsPromptView, root);
        return mRoot.Get();
    }
    engine::Button* actionButton() const {
        ENGINE_SLOT(TipsPromptView, actionButton);
        return mAction.Get();
    }
    engine::Button* quitButton() const {
        ENGINE_SLOT(TipsPromptView, quitButton);
        return mQuit.Get();
    }

private:
    engine::Handle<engine::GameObject> mRoot;
    engine::Handle<engine::Text> mTitle;
    engine::Handle<engine::Text> mContent;
    engine::Handle<engine::Text> mActionLabel;
    engine::Handle<engine::Button> mAction;
    engine::Handle<engine::Button> mQuit;
    engine::Handle<engine::CanvasGroup> mGroup;
};

}  // namespace poke
