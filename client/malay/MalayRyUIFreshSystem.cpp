/*
 * Turns refresh messages into calls on the refresher registered under the message's key.
 * HandleMsgSub extracts the key and passes it to FreshInfo or ForceFreshInfo, which look the
 * refresher up in a registry built on first use. RegistMsg and UnRegistMsg walk the same message
 * list and keep mSubscribed in step, which the destructor relies on.
 */
#include "client/malay/MalayRyUIFreshSystem.h"

#include <optional>

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyUi.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// The key of a request: the enum, or its number from a script.
std::optional<int> KeyOf(const std::any& extra) {
    // any_cast matches the exact stored type, so an enum is not found as an int and both must be
    // tried. eTableBoom and a plain 4 give the same key.
    if (const auto* k = std::any_cast<eMalayRyUI>(&extra)) return static_cast<int>(*k);
    if (const auto* i = std::any_cast<int>(&extra)) return *i;
    return std::nullopt;
}

}  // namespace

MalayRyUIFreshSystem::MalayRyUIFreshSystem() {
    ENGINE_SLOT_CTOR(MalayRyUIFreshSystem);
}

MalayRyUIFreshSystem::~MalayRyUIFreshSystem() {
    // mSubscribed avoids a second unsubscribe after an earlier UnRegistMsg, and the instance check
    // covers a shutdown in which the message manager went first. Within a destructor the call
    // resolves to this class's own UnRegistMsg.
    if (mSubscribed && MsgMgr::HasInstance()) UnRegistMsg();
}

MalayRyFuncUi& MalayRyUIFreshSystem::mModual() {
    ENGINE_SLOT(MalayRyUIFreshSystem, mModual);
    if (!_module) _module = std::make_unique<MalayRyFuncUi>();
    return *_module;
}

// Does not call Dispose on the refreshers; a reference obtained from mModual() earlier dangles
// afterwards.
void MalayRyUIFreshSystem::ClrOldData() {
    ENGINE_SLOT(MalayRyUIFreshSystem, ClrOldData);
    _module.reset();
}

void MalayRyUIFreshSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyUIFreshSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : eMsgs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed = true;
}

void MalayRyUIFreshSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyUIFreshSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : eMsgs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed = false;
    // Comes after the subscriptions are dropped. The refreshers are reached through mModual(),
    // which makes a registry if there is none.
    DisposeInfo();
}

bool MalayRyUIFreshSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyUIFreshSystem, HandleMsgSub, sender, ms, extra);
    const std::optional<int> key = KeyOf(extra);
    // A message with no payload, or one of another type, is ignored here.
    if (!key) return false;
    if (ms == eMsg::eFreshUI) {
        FreshInfo(*key);
    } else if (ms == eMsg::eForceFreshUI) {
        ForceFreshInfo(*key);
    }
    return false;
}

void MalayRyUIFreshSystem::FreshInfo(int key) {
    ENGINE_SLOT(MalayRyUIFreshSystem, FreshInfo, key);
    // A key without a refresher is skipped silently.
    if (IUIFre* fre = mModual().GetUiModule(key)) fre->Fresh();
}

void MalayRyUIFreshSystem::ForceFreshInfo(int key) {
    ENGINE_SLOT(MalayRyUIFreshSystem, ForceFreshInfo, key);
    if (IUIFre* fre = mModual().GetUiModule(key)) fre->ForceFresh();
}

void MalayRyUIFreshSystem::DisposeInfo() {
    ENGINE_SLOT(MalayRyUIFreshSystem, DisposeInfo);
    // By the fixed key range, not the count: a key left empty must not hide
    // the refreshers above it.
    for (int key = 0; key < MalayRyFuncUi::kKeys; ++key)
        if (IUIFre* fre = mModual().GetUiModule(key)) fre->Dispose();
}

}  // namespace poke
