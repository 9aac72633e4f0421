/*
 * Keeps the back-key handlers as weak handles in one vector and offers a press to them from the
 * front. The static calls reach the shared chain through Chain() and do nothing when it yields
 * none; the member calls work on the vector itself.
 */
#include "client/bridge/AndroidBackInvoke.h"

#include <algorithm>

#include "client/core/GlobalData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

IMsg* LiveHandler(const std::weak_ptr<IMsg*>& entry) {
    const auto alive = entry.lock();
    return alive ? *alive : nullptr;
}

}  // namespace

int32_t AndroidBackInvoke::getGlobalDataKey() {
    ENGINE_SLOT(AndroidBackInvoke, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eAndroidBack);
}

std::shared_ptr<AndroidBackInvoke> AndroidBackInvoke::Chain() {
    // A lookup that finds nothing leaves mInvoke null, so the next call tries the registry again.
    ENGINE_SLOT_STATIC(AndroidBackInvoke, Chain);
    // Taken from the registry once and kept for the run: a logout releases the registry, and the entry
    // registered at start-up must still get the back key afterwards.
    if (!mInvoke)
        mInvoke = GlobalData::Instance().GetSingleData<AndroidBackInvoke>(static_cast<int32_t>(eGlobalData::eAndroidBack));
    return mInvoke;
}

void AndroidBackInvoke::Regist(IMsg* handler) {
    ENGINE_SLOT_STATIC(AndroidBackInvoke, Regist, handler);
    if (auto chain = Chain()) chain->RegistAndroidBack(handler);
}

void AndroidBackInvoke::Unregist(IMsg* handler) {
    ENGINE_SLOT_STATIC(AndroidBackInvoke, Unregist, handler);
    if (auto chain = Chain()) chain->UnregistAndroidBack(handler);
}

bool AndroidBackInvoke::DoBack() {
    ENGINE_SLOT_STATIC(AndroidBackInvoke, DoBack);
    auto chain = Chain();
    return chain && chain->InvokeBack();
}

void AndroidBackInvoke::RegistAndroidBack(IMsg* handler) {
    ENGINE_SLOT(AndroidBackInvoke, RegistAndroidBack, handler);
    if (!handler) return;
    // A handler already present keeps its place: registering A again in [B, A] leaves B in front.
    for (const auto& entry : ms)
        if (LiveHandler(entry) == handler) return;
    ms.insert(ms.begin(), handler->MsgHandle());
}

void AndroidBackInvoke::UnregistAndroidBack(IMsg* handler) {
    ENGINE_SLOT(AndroidBackInvoke, UnregistAndroidBack, handler);
    // Needed for more than tidiness: expired entries also read as null, so a null handler would
    // match and erase them all.
    if (!handler) return;
    std::erase_if(ms, [handler](const std::weak_ptr<IMsg*>& entry) { return LiveHandler(entry) == handler; });
}

bool AndroidBackInvoke::InvokeBack() {
    ENGINE_SLOT(AndroidBackInvoke, InvokeBack);
    // By index: a handler may register or unregister others while it runs.
    for (size_t i = 0; i < ms.size();) {
        IMsg* handler = LiveHandler(ms[i]);
        if (!handler) {
            // The index stays put because the next entry slides into this slot: with [expired, A,
            // B], A is at 0 after the erase and is offered the key next.
            ms.erase(ms.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (handler->HandleMsg(0, eMsg::eAndroidBack, {})) return true;
        ++i;
    }
    return false;
}

std::vector<IMsg*> AndroidBackInvoke::Handlers() const {
    ENGINE_SLOT(AndroidBackInvoke, Handlers);
    std::vector<IMsg*> out;
    for (const auto& entry : ms)
        if (IMsg* h = LiveHandler(entry)) out.push_back(h);
    return out;
}

}  // namespace poke
