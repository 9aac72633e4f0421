/*
 * Shows the granted subsidy in a pop-up and closes it on a click. OnCreate looks up the nodes,
 * OnShow fills the texts, binds the clicks and starts the turning light, and OnClickClose plays
 * the closing animation before UIManager closes the view.
 */
#include "client/activity/broke_help_view.h"

#include "client/activity/SpinMotion.h"
#include "client/core/role/singleValue.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/CompositeFormat.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void broke_help_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(broke_help_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    yellowlight_tr = ViewParts::Node(root, "ViewNode_tr/yellowlight_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/content_txt");
    btn_send_tr = ViewParts::Node(root, "ViewNode_tr/btn_send_tr");
    btn_send_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btn_send_tr/btn_send_txt");
}

void broke_help_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(broke_help_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // A flag left true from an earlier close would make OnClickClose ignore every click.
    mClosing = false;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (btn_send_txt) btn_send_txt->SetText(CompositeFormat(Localization::GetStr("SHARED_18"), {}));
    // The configured subsidy, whatever the answer's own amount says.
    const std::string amount = NumberShow::GetShowNumber(singleValue::GetInt("BROKE_REWARD"), true, false);
    if (content_txt) content_txt->SetText(CompositeFormat(Localization::GetStr("ANKRUPTCY_SUBSIDY_1"), {amount}));
    // Button and mask share one handler, so mClosing covers a click on both in quick succession.
    for (engine::GameObject* node : {mask_tr, btn_send_tr})
        if (node) ButtonWarp::BindClick(node, kClickSound, this, &broke_help_view::OnClickClose);
    if (yellowlight_tr) {
        // 360 degrees in 3 seconds is 120 a second. The end angle equals the start, so the endless
        // loop shows no jump, and linear easing keeps the speed even from one turn to the next.
        engine::Tween turn = SpinMotion::Tilt(yellowlight_tr, 0.f, 360.f, kLightSeconds);
        turn.SetEase(engine::Ease::Linear).SetLoops(-1);
        SpinMotion::Run(yellowlight_tr, turn);
    }
}

void broke_help_view::OnClickClose() {
    ENGINE_SLOT(broke_help_view, OnClickClose);
    if (mClosing) return;
    mClosing = true;
    engine::Handle<broke_help_view> self(this);
    // The view may be gone by the time the callback runs, so it is reached through the handle
    // instead of this.
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (broke_help_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
