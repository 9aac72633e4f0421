/*
 * Finds the screen's nodes on creation and wires two controls when shown: BtnDown_tr folds Down_tr
 * out and in, and btnBack_tr plays a sound and closes the view. OnCreate has to run first, since
 * OnShow wires the nodes it found and skips a button that is null. The other nodes are only looked
 * up here.
 */
#include "client/activity/winning_goals_view.h"

#include <string>

#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace poke {

void winning_goals_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(winning_goals_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    auto node = [root](const std::string& path) { return ViewParts::Node(root, path); };
    // The template counts from 1: i = 0 finds option1_tr and i = 4 finds option5_tr, filling the
    // five places of option_tr.
    for (int i = 0; i < 5; ++i) option_tr[i] = node("main/right_cho/option" + std::to_string(i + 1) + "_tr");
    const std::string row = "main/Scroll View/Viewport/Content/item_tr";
    item_tr = node(row);
    title_txt = node(row + "/title/title_txt");
    Kick_off_time_txt = node(row + "/Kick_off_time/Kick_off_time_txt");
    btn1_new_tr = node(row + "/btn1_new_tr");
    btn2_new_tr = node(row + "/btn2_new_tr");
    BtnDown_tr = node("BtnDown_tr");
    Down_tr = node("Down_tr");
    switchSound_tr = node("Down_tr/switch/switchSound_tr");
    switchVib_tr = node("Down_tr/switch/switchVib_tr");
    switchAssist_tr = node("Down_tr/switch/switchAssist_tr");
    BtnFeedBack_tr = node("Down_tr/BtnFeedBack_tr");
    BtnStore_tr = node("Down_tr/BtnStore_tr");
    btnBack_tr = node("Down_tr/btnBack_tr");
    BtnSwitchTable_tr = node("Down_tr/BtnSwitchTable_tr");
}

void winning_goals_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(winning_goals_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The back button's callback goes through a handle, so a click after the view is gone does
    // nothing.
    engine::Handle<winning_goals_view> self(this);
    if (btnBack_tr) EventListener::OnClick(btnBack_tr, [self] {
            if (winning_goals_view* view = self.Get()) view->OnClickBack();
        });
    // Wired on every show; each wiring replaces the one before.
    if (BtnDown_tr) ButtonWarp::BindClick(BtnDown_tr, kClickSound, this, &winning_goals_view::OnClickFold);
}

void winning_goals_view::OnClickFold() {
    ENGINE_SLOT(winning_goals_view, OnClickFold);
    // The flag holds the fold state and starts false, so the first click shows Down_tr and the
    // second hides it. OnShow does not reset it.
    mSecondOp = !mSecondOp;
    if (Down_tr) Down_tr->SetActive(mSecondOp);
}

void winning_goals_view::OnClickBack() {
    ENGINE_SLOT(winning_goals_view, OnClickBack);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName, this);
}

void winning_goals_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(winning_goals_view, poke::UIBase, OnRelease);
    UIBase::OnRelease();
}

}  // namespace poke
