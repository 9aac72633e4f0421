/*
 * Delivers event messages to subscribers kept in one list per event id, or straight to one entity.
 * Subscribers are held weakly, so one that is destroyed without unsubscribing is skipped and later
 * purged. Delivery runs inside SendMsg, on a copy of the list.
 */
#include "client/core/MsgMgr.h"

#include <algorithm>

#include "client/core/GameCenter.h"
#include "client/core/ListPool.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void MsgMgr::Purge(std::vector<Entry>& list) {
    ENGINE_SLOT_STATIC(MsgMgr, Purge, list);
    std::erase_if(list, [](const Entry& e) { return e.alive.expired(); });
}

void MsgMgr::Regist(eMsg ms, IMsg* handle) {
    ENGINE_SLOT(MsgMgr, Regist, ms, handle);
    if (!handle) return;
    auto& list = mHandles_[static_cast<int32_t>(ms)];
    // A dead entry could carry the address of a new subscriber; drop it first.
    Purge(list);
    // Subscribing again keeps the handler's first place in the order.
    for (const Entry& e : list) {
        if (e.key == handle) return;
    }
    list.push_back({handle, handle->MsgHandle()});
}

void MsgMgr::UnRegist(eMsg ms, IMsg* handle) {
    ENGINE_SLOT(MsgMgr, UnRegist, ms, handle);
    if (!handle) return;
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return;
    Purge(it->second);
    std::erase_if(it->second, [handle](const Entry& e) { return e.key == handle; });
}

void MsgMgr::SendMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERLOAD(MsgMgr, SendMsg, "(int32_t,eMsg,any)", sender, ms, extra);
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return;
    Purge(it->second);
    // The copy fixes who receives this event.
    auto copy = ListPool<Entry>::Get();
    // Handlers may subscribe, unsubscribe or send while this runs, which could invalidate
    // iteration over the stored list. A newcomer waits for the next message; one that unsubscribes
    // midway but still lives is still called.
    copy->assign(it->second.begin(), it->second.end());
    for (const Entry& e : *copy) {
        std::shared_ptr<IMsg*> alive = e.alive.lock();
        if (!alive) continue;  // destroyed during this delivery
        // True consumes the message: with A, B, C subscribed and B returning true, C is not
        // called.
        if ((*alive)->HandleMsg(sender, ms, extra)) break;
    }
}

void MsgMgr::SendMsg(int32_t sender, int32_t rece, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERLOAD(MsgMgr, SendMsg, "(int32_t,int32_t,eMsg,any)", sender, rece, ms, extra);
    // Subscriptions play no part here, and a null entity drops the message.
    std::shared_ptr<GameEntity> entity = GameCenter::Instance().GetEntity(rece);
    if (entity) entity->HandleMsg(sender, ms, extra);
}

int MsgMgr::SubscriberCount(eMsg ms) const {
    ENGINE_SLOT(MsgMgr, SubscriberCount, ms);
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return 0;
    // Being const, this counts around expired entries instead of purging them.
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.alive.expired(); }));
}

}  // namespace poke
