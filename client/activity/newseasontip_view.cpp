/*
 * Shows the new-season pop-up and, on a click, shrinks its panel into the spot marked by
 * headPos_tr before the manager removes the view. Close button, mask and confirm button all lead
 * to OnClickClose. The closing sequence is kept in _tween, so that a later click can stop the one
 * still running.
 */
#include "client/activity/newseasontip_view.h"

#include "client/core/CustomDebug.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void newseasontip_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(newseasontip_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    maskBg_tr = ViewParts::Node(root, "maskBg_tr");
    headPos_tr = ViewParts::Node(root, "headPos_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/constNode/title_txt");
    btnConfirm_tr = ViewParts::Node(root, "ViewNode_tr/detailNode/btnConfirm_tr");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/btnClose_tr");
    engine::Handle<newseasontip_view> self(this);
    // The plain pointer relay: the close plays its own sound.
    for (engine::GameObject* closer : {btnClose_tr, maskBg_tr, btnConfirm_tr})
        if (closer) EventListener::OnClick(closer, [self] {
                if (newseasontip_view* view = self.Get()) view->OnClickClose();
            });
}

void newseasontip_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(newseasontip_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the view is not closed because of it.
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void newseasontip_view::OnClickClose() {
    ENGINE_SLOT(newseasontip_view, OnClickClose);
    // A click during the close stops the running sequence, and the new one starts from the panel's
    // current scale and position, so nothing jumps.
    _tween.Kill();
    UiSound::Play(kCloseSound);
    if (!ViewNode_tr) return;
    engine::Handle<engine::RectTransform> panel(engine::RectTransform::Of(ViewNode_tr));
    // The marker's local position can serve as the panel's target because both nodes are direct
    // children of the root. Without a marker the panel shrinks towards (0, 0).
    const glm::vec2 spot = headPos_tr ? glm::vec2(engine::RectTransform::Of(headPos_tr)->localPosition())
                                      : glm::vec2(0.f);
    engine::Tween shrink = engine::Tweens::To([panel] { return panel ? panel.Get()->localScale : glm::vec3(0.f); },
                                              [panel](glm::vec3 v) {
                                                  if (auto* r = panel.Get()) r->localScale = v;
                                              },
                                              glm::vec3(0.f), _closeTime);
    engine::Tween fly = engine::Tweens::To(
        [panel] { return panel ? glm::vec2(panel.Get()->localPosition()) : glm::vec2(0.f); },
        [panel](glm::vec2 v) {
            // Only x and y are moved; the panel keeps its own z.
            if (auto* r = panel.Get()) r->SetLocalPosition({v.x, v.y, r->localPosition().z});
        },
        spot, _closeTime);
    shrink.SetEase(engine::Ease::InOutSine);
    fly.SetEase(engine::Ease::InOutSine);
    engine::Handle<newseasontip_view> self(this);
    _tween = engine::Tweens::NewSequence();
    // Both tweens start at 0 and last _closeTime, so the callback there removes the view just as
    // they end.
    _tween.Insert(0, shrink).Insert(0, fly).InsertCallback(_closeTime, [self] {
        if (newseasontip_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
    _tween.SetLink(gameObject());
}

}  // namespace poke
