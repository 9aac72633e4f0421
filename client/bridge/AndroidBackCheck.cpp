/*
 * Turns a release of the back key into exactly one step: the view manager takes it while a popup,
 * a notice, a current normal view or a stacked one exists, and otherwise the handler chain is
 * offered it.
 */
#include "client/bridge/AndroidBackCheck.h"

#include "client/bridge/AndroidBackInvoke.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Input.h"

namespace poke {

void AndroidBackCheck::Update() {
    ENGINE_SLOT_OVERRIDE(AndroidBackCheck, engine::Component, Update);
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Back();
}

void AndroidBackCheck::Back() {
    ENGINE_SLOT_STATIC(AndroidBackCheck, Back);
    UIManager& ui = UIManager::Instance();
    const bool viewTakesIt = !ui.PopViews().empty() || !ui.NoticeViews().empty() || ui.CurNormalView() != nullptr ||
                             !ui.NormalStack().empty();
    if (viewTakesIt)
        ui.BackBefore();
    else
        AndroidBackInvoke::DoBack();
}

}  // namespace poke
