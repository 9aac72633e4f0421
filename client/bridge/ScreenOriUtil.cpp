/*
 * Switches the screen's orientation and can run an action once the new shape is real. A waiting
 * switch is represented by one static clean-up action, which both finishes and cancels it.
 * OriChangeDownDoAc polls the screen size from a looping sequence, since the settings alone do not
 * show that the screen has turned.
 */
#include "client/bridge/ScreenOriUtil.h"

#include <memory>

#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/ui/MsgHideView.h"
#include "engine/device/DeviceScreen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

using engine::DeviceScreen;
using engine::ScreenOrientation;

// Compares real sizes: 1280 by 720 counts as turned for eHori and not for ePort.
bool Turned(ScreenOriUtil::eOri ori) {
    const DeviceScreen::Size size = DeviceScreen::CurrentSize();
    // Equal sides never count as turned.
    return ori == ScreenOriUtil::eOri::ePort ? size.width < size.height : size.height < size.width;
}

}  // namespace

ScreenOriUtil::~ScreenOriUtil() {
    // The message manager may already be gone at shutdown, so its existence is checked first.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eCloseAllUI, this);
}

void ScreenOriUtil::Init() {
    ENGINE_SLOT_OVERRIDE(ScreenOriUtil, poke::SingleBase, Init);
    MsgMgr::Instance().Regist(eMsg::eCloseAllUI, this);
}

void ScreenOriUtil::ChangeOri(eOri ori) {
    ENGINE_SLOT_STATIC(ScreenOriUtil, ChangeOri, ori);
    switch (ori) {
        case eOri::ePort:
            // The autorotate flag doubles as the record of the current mode: if portrait is
            // already allowed, the switch was made before and nothing is touched. Each case clears
            // the flag that the other one tests.
            if (DeviceScreen::AutorotateTo(ScreenOrientation::Portrait)) return;
            DeviceScreen::SetOrientation(ScreenOrientation::Portrait);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeLeft, false);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeRight, false);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::Portrait, true);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, true);
            return;
        case eOri::eHori:
            if (DeviceScreen::AutorotateTo(ScreenOrientation::LandscapeLeft)) return;
            DeviceScreen::SetOrientation(ScreenOrientation::LandscapeLeft);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeLeft, true);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeRight, true);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::Portrait, false);
            DeviceScreen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
            // Comes last, when only the two landscape sides are allowed, so the device can flip
            // between them but not into portrait. The portrait case has no such step and stays on
            // the fixed setting.
            DeviceScreen::SetOrientation(ScreenOrientation::AutoRotation);
            return;
    }
}

void ScreenOriUtil::OriChangeFinal(eOri ori) {
    ENGINE_SLOT_STATIC(ScreenOriUtil, OriChangeFinal, ori);
    DoFinalAction();
    ChangeOri(ori);
}

void ScreenOriUtil::OriChangeDownDoAc(eOri ori, Action down) {
    ENGINE_SLOT_STATIC(ScreenOriUtil, OriChangeDownDoAc, ori, down);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    MsgHideView::SetShow(mHideId, "", true);
    SetFinalAction([sequence] {
        sequence.Kill();
        MsgHideView::SetShow(mHideId, "", false);
    });
    ChangeOri(ori);
    // Once the switch is done (or cancelled) the check must not run again
    // within the same loop pass, so it asks whether its sequence still lives.
    auto done = std::make_shared<bool>(false);
    // The loop has no end of its own; killing the sequence through the final action is what stops
    // it.
    sequence
        .AppendCallback([ori, down, done] {
            // A pass that finds the screen not yet turned returns, and the next comes mFrame (1/30
            // s) later. The flag is set before `down` runs, so `down` runs at most once.
            if (*done || !Turned(ori)) return;
            *done = true;
            if (down) GuardedCall(CaughtAs::Error, "run the action after the screen turned", down);
            DoFinalAction();
        })
        .AppendInterval(mFrame)
        .SetLoops(-1)
        .OnKill([done] { *done = true; });
}

void ScreenOriUtil::SetFinalAction(Action action) {
    ENGINE_SLOT_STATIC(ScreenOriUtil, SetFinalAction, action);
    // The previous action is run, not just overwritten, so a switch still waiting gets its
    // clean-up.
    DoFinalAction();
    mOriFinalAction = std::move(action);
}

void ScreenOriUtil::DoFinalAction() {
    ENGINE_SLOT_STATIC(ScreenOriUtil, DoFinalAction);
    // Taken out and cleared before the call, so an action that comes back here finds nothing to
    // run and Waiting() is already false. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    Action action = std::move(mOriFinalAction);
    mOriFinalAction = nullptr;
    if (action) action();
}

bool ScreenOriUtil::Waiting() {
    ENGINE_SLOT_STATIC(ScreenOriUtil, Waiting);
    return mOriFinalAction != nullptr;
}

bool ScreenOriUtil::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(ScreenOriUtil, HandleMsg, sender, ms, extra);
    // Also runs any pending clean-up, since OriChangeFinal does that before turning the screen.
    if (ms == eMsg::eCloseAllUI) OriChangeFinal(eOri::eHori);
    return false;
}

}  // namespace poke
