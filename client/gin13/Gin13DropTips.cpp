/*
 * Asks the player to confirm a drop and states its price. OnCreate finds the nodes and wires the
 * clicks, OnShow fills the text and starts the opening animation, and the sure button sends the
 * request through DropBtnModel before closing. The mask, the cancel button and the close button
 * all share one closing path. mClosing_ guards that path and the sure button, so a window that is
 * already fading sends nothing more.
 */
#include "client/gin13/Gin13DropTips.h"

#include <string>

#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/PlayMethodType.h"
#include "client/gin13/Gin13DropBtn.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void dropTipsWindow_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(dropTipsWindow_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    bgmask_tr = ViewParts::Node(root, "bgmask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    btnCancel_tr = ViewParts::Node(root, "ViewNode_tr/btnCancel_tr");
    cancelLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnCancel_tr/cancelLabel_txt");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/contentNode/content_txt");
    btnSure_tr = ViewParts::Node(root, "ViewNode_tr/btnSure_tr");
    sureLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnSure_tr/sureLabel_txt");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/btnClose_tr");
    toggle_img = ViewParts::Node(root, "ViewNode_tr/toggle_img");
    toggleicon_img = ViewParts::Node(root, "ViewNode_tr/toggleicon_img");
    // The click handlers hold a handle instead of a plain pointer and check it at each press, so a
    // click after the view is gone does nothing.
    engine::Handle<dropTipsWindow_view> self(this);
    const auto relay = [self](engine::GameObject* ob, void (dropTipsWindow_view::*step)()) {
        // A template without this node simply gets no handler for it.
        if (!ob) return;
        EventListener::get(ob)->onClick = [self, step](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) (me->*step)();
        };
    };
    relay(bgmask_tr, &dropTipsWindow_view::OnClickClose);
    relay(btnCancel_tr, &dropTipsWindow_view::OnClickClose);
    relay(btnClose_tr, &dropTipsWindow_view::OnClickClose);
    relay(btnSure_tr, &dropTipsWindow_view::OnClickSure);
    relay(toggle_img, &dropTipsWindow_view::OnClickSetSel);
    if (toggleicon_img) toggleicon_img->SetActive(isSetSel);
}

void dropTipsWindow_view::OnShow(const ViewArgs& args) {
    ENGINE_SLOT_OVERRIDE(dropTipsWindow_view, poke::UIBase, OnShow, args);
    UIBase::OnShow({});
    InitData();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// Turns the points a drop costs now into money and puts the amount into the localized sentence for
// the play method. Without a lobby the ordinary points table is assumed; without the controller
// the template's text stays.
void dropTipsWindow_view::InitData() {
    ENGINE_SLOT(dropTipsWindow_view, InitData);
    if (!content_txt || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    const int64_t amount = game.GetGoldFromPoint(game.GetDropLostPoint());
    const PlayMethodType play = GameLobby::HasInstance() ? GameLobby::Instance().mCurChooseGameType : Play_13;
    const char* key = play == Play_13PRIX ? "PRIX_TIPS_15" : play == Play_13Gem ? "REAL_DROP_tips_1" : "DROP_tips_1";
    // Gem amounts pass through ChangeNumTwo before they are formatted; gold is formatted as it is.
    const bool gem = play == Play_13Gem || play == Play_PoolGem;
    const std::string value = gem ? NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, true)
                                  : NumberShow::GetShowNumber(amount, true, false);
    content_txt->SetText(CompositeFormat(Localization::GetStr(key), {value}));
}

void dropTipsWindow_view::OnClickSure() {
    ENGINE_SLOT(dropTipsWindow_view, OnClickSure);
    // Stops a second press during the closing animation from sending a second drop request.
    if (mClosing_) return;
    DropBtnModel::SendDrop();
    // The tick is stored only on confirming: ticking it and then cancelling leaves the question in
    // place. DropBtnModel::SetDrop looks for this same key.
    if (isSetSel) engine::Settings::SetString(DropBtnModel::kNoTipsKey, "1");
    // OnClickClose sets mClosing_ itself. Setting it here beforehand would make that call return
    // early and leave the window open.
    OnClickClose();
}

void dropTipsWindow_view::OnClickClose() {
    ENGINE_SLOT(dropTipsWindow_view, OnClickClose);
    // One close: a second press while it fades changes nothing.
    if (mClosing_) return;
    mClosing_ = true;
    AudioMgr::Instance().PlayOneShot(kCloseSound);
    // The view may be destroyed before the animation ends, so the callback checks the handle
    // before it asks for the close.
    engine::Handle<dropTipsWindow_view> self(this);
    auto close = [self] {
        if (auto* me = self.Get()) UIManager::Instance().CloseView(kViewName, me);
    };
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), close);
}

void dropTipsWindow_view::OnClickSetSel() {
    ENGINE_SLOT(dropTipsWindow_view, OnClickSetSel);
    // The choice lives only in this view until the sure button stores it.
    isSetSel = !isSetSel;
    if (toggleicon_img) toggleicon_img->SetActive(isSetSel);
}

void RegisterDropTipsView() {
    ENGINE_SLOT_STATIC(poke, RegisterDropTipsView);
    UIManager::RegisterView<dropTipsWindow_view>(dropTipsWindow_view::kViewName);
}

}  // namespace poke
