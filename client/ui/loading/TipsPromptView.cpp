/*
 * Shows the update prompt's texts and forwards presses of its two buttons to the live
 * globalTipsNode. Build instantiates the template and hands its root to the constructor, which
 * finds the widgets and wires the clicks. Afterwards ShowTexts fills the labels and SetVisible
 * switches the whole tree on or off; the two are independent, so filling in texts does not reveal
 * the prompt.
 */
#include "client/ui/loading/TipsPromptView.h"

#include "client/content/update/globalTipsNode.h"
#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

std::unique_ptr<TipsPromptView> TipsPromptView::Build(engine::GameObject* parent, engine::Camera* camera) {
    ENGINE_SLOT_STATIC(TipsPromptView, Build, parent, camera);
    engine::GameObject* root =
        engine::Template::Instantiate(engine::TemplateLoader::ViewKey("globalTipsNode"), parent);
    if (!root) {
        CustomDebug::LogError("failed to build the update prompt: no template globalTipsNode");
        return nullptr;
    }
    // The camera is optional: given none, the canvas keeps what the template set.
    if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && camera)
        canvas->worldCamera = engine::Handle<engine::Camera>(camera);
    return std::make_unique<TipsPromptView>(root);
}

TipsPromptView::TipsPromptView(engine::GameObject* root) : mRoot(root) {
    ENGINE_SLOT_CTOR(TipsPromptView, root);
    mTitle = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt"));
    mContent = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "ViewNode_tr/contentNode/content_txt"));
    mActionLabel =
        engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnSure_tr/sureLabel_txt"));
    if (root) {
        mGroup = engine::Handle<engine::CanvasGroup>(root->GetComponent<engine::CanvasGroup>());
        // A group is added when the root has none, so that SetVisible has an alpha to reset.
        if (!mGroup) mGroup = engine::Handle<engine::CanvasGroup>(root->AddComponent<engine::CanvasGroup>());
    }
    // The prompt decides what a press does; a press with no prompt is dropped.
    mAction = engine::Handle<engine::Button>(ViewParts::OnClick(ViewParts::Node(root, "ViewNode_tr/btnSure_tr"), [] {
        if (globalTipsNode* tips = globalTipsNode::Instance()) tips->PressAction();
    }));
    mQuit = engine::Handle<engine::Button>(ViewParts::OnClick(ViewParts::Node(root, "ViewNode_tr/btnQuit_tr"), [] {
        if (globalTipsNode* tips = globalTipsNode::Instance()) tips->PressQuit();
    }));
}

void TipsPromptView::ShowTexts(const std::string& title, const std::string& content, const std::string& actionLabel) {
    ENGINE_SLOT(TipsPromptView, ShowTexts, title, content, actionLabel);
    // A label the template lacks is skipped and the others are still filled.
    if (auto* text = mTitle.Get()) text->SetText(title);
    if (auto* text = mContent.Get()) text->SetText(content);
    if (auto* text = mActionLabel.Get()) text->SetText(actionLabel);
}

void TipsPromptView::SetVisible(bool visible) {
    ENGINE_SLOT(TipsPromptView, SetVisible, visible);
    // Alpha goes back to 1 on hiding as well as on showing, so a value left by an earlier fade
    // cannot keep the next prompt invisible; activity alone decides visibility.
    if (auto* group = mGroup.Get()) group->alpha = 1.f;
    if (auto* root = mRoot.Get()) root->SetActive(visible);
}

}  // namespace poke
