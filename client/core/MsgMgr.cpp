#include "client/core/MsgMgr.h"

#include <algorithm>

#include "client/core/GameCenter.h"
#include "client/core/ListPool.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void MsgMgr::Purge(std::vector<Entry>& list) {
    ENGINE_PATCH("MsgMgr.Purge",
                 ([](std::vector<Entry>& a0_) -> decltype(auto) { return poke::MsgMgr::Purge(a0_); }), list);
    std::erase_if(list, [](const Entry& e) { return e.alive.expired(); });
}

void MsgMgr::Regist(eMsg ms, IMsg* handle) {
    ENGINE_PATCH("MsgMgr.Regist", ([](poke::MsgMgr& s_, poke::eMsg a0_, poke::IMsg* a1_) -> decltype(auto) {
                     return s_.poke::MsgMgr::Regist(a0_, a1_);
                 }),
                 *this, ms, handle);
    if (!handle) return;
    auto& list = mHandles_[static_cast<int32_t>(ms)];
    // A dead entry could carry the address of a new subscriber; drop it first.
    Purge(list);
    for (const Entry& e : list) {
        if (e.key == handle) return;
    }
    list.push_back({handle, handle->MsgHandle()});
}

void MsgMgr::UnRegist(eMsg ms, IMsg* handle) {
    ENGINE_PATCH("MsgMgr.UnRegist", ([](poke::MsgMgr& s_, poke::eMsg a0_, poke::IMsg* a1_) -> decltype(auto) {
                     return s_.poke::MsgMgr::UnRegist(a0_, a1_);
                 }),
                 *this, ms, handle);
    if (!handle) return;
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return;
    Purge(it->second);
    std::erase_if(it->second, [handle](const Entry& e) { return e.key == handle; });
}

void MsgMgr::SendMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_PATCH("MsgMgr.SendMsg(int32_t,eMsg,any)",
                 ([](poke::MsgMgr& s_, int32_t a0_, poke::eMsg a1_, const std::any& a2_) -> decltype(auto) {
                     return s_.poke::MsgMgr::SendMsg(a0_, a1_, a2_);
                 }),
                 *this, sender, ms, extra);
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return;
    Purge(it->second);
    // The copy fixes who receives this event.
    auto copy = ListPool<Entry>::Get();
    copy->assign(it->second.begin(), it->second.end());
    for (const Entry& e : *copy) {
        std::shared_ptr<IMsg*> alive = e.alive.lock();
        if (!alive) continue;  // destroyed during this delivery
        if ((*alive)->HandleMsg(sender, ms, extra)) break;
    }
}

void MsgMgr::SendMsg(int32_t sender, int32_t rece, eMsg ms, const std::any& extra) {
    ENGINE_PATCH(
        "MsgMgr.SendMsg(int32_t,int32_t,eMsg,any)",
        ([](poke::MsgMgr& s_, int32_t a0_, int32_t a1_, poke::eMsg a2_,
            const std::any& a3_) -> decltype(auto) { return s_.poke::MsgMgr::SendMsg(a0_, a1_, a2_, a3_); }),
        *this, sender, rece, ms, extra);
    std::shared_ptr<GameEntity> entity = GameCenter::Instance().GetEntity(rece);
    if (entity) entity->HandleMsg(sender, ms, extra);
}

int MsgMgr::SubscriberCount(eMsg ms) const {
    ENGINE_PATCH("MsgMgr.SubscriberCount", ([](const poke::MsgMgr& s_, poke::eMsg a0_) -> decltype(auto) {
                     return s_.poke::MsgMgr::SubscriberCount(a0_);
                 }),
                 *this, ms);
    auto it = mHandles_.find(static_cast<int32_t>(ms));
    if (it == mHandles_.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.alive.expired(); }));
}

}  // namespace poke
