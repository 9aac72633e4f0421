/*
 * Listens for two game messages and owns the signal icon between them. The view-created message
 * builds the icon once, and game over unsubscribes, stops the icon and frees it. After that the
 * object hears nothing more unless RegistMsg is called again.
 */
#include "client/login/views/WifiSystem.h"

#include <utility>

#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/login/views/wifiShowModel.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

WifiSystem::WifiSystem(ParentGetter getParent, float x, float y) : mGetParent(std::move(getParent)), mPos_x(x), mPos_y(y) {
    ENGINE_SLOT_CTOR(WifiSystem, mGetParent, x, y);
    RegistMsg();
}

// Defined here because wifiShowModel is complete in this file, which the unique_ptr needs to
// delete it.
WifiSystem::~WifiSystem() { UnRegistMsg(); }

void WifiSystem::RegistMsg() {
    ENGINE_SLOT(WifiSystem, RegistMsg);
    MsgMgr::Instance().Regist(eMsg::eGameOver, this);
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    mListening = true;
}

void WifiSystem::UnRegistMsg() {
    ENGINE_SLOT(WifiSystem, UnRegistMsg);
    // The flag lets both EndGame and the destructor call this, with only the first call doing the
    // work.
    if (!mListening) return;
    mListening = false;
    if (!MsgMgr::HasInstance()) return;
    MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
    MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
}

bool WifiSystem::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(WifiSystem, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGameOver) {
        EndGame();
        return false;
    }
    return HandleMsgSub(sender, ms, extra);
}

bool WifiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(WifiSystem, HandleMsgSub, sender, ms, extra);
    // A repeated view-created message is ignored while an icon exists. The false result leaves the
    // message to other subscribers.
    if (ms != eMsg::eGameViewCreate || mWifi) return false;
    mWifi = std::make_unique<wifiShowModel>();
    engine::GameObject* parent = nullptr;
    // If no getter is set, or it throws before returning, parent stays null and Build is still
    // called with it.
    if (mGetParent) GuardedCall(CaughtAs::Error, "find the signal icon's parent", [&] { parent = mGetParent(); });
    mWifi->Build(parent, {mPos_x, mPos_y});
    return false;
}

void WifiSystem::EndGame() {
    ENGINE_SLOT(WifiSystem, EndGame);
    UnRegistMsg();
    if (mWifi) mWifi->End();
    mWifi.reset();
}

}  // namespace poke
