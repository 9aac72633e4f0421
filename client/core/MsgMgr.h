#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The in-process bus: a sender posts an event id with an optional payload and
// the id's subscribers are called at once, in subscription order, until one
// consumes it. Main thread only; survives logout with its subscriptions.
class MsgMgr : public Singleton<MsgMgr> {
    friend class Singleton<MsgMgr>;

public:
    struct Entry {
        const IMsg* key;
        std::weak_ptr<IMsg*> alive;
    };

    // A none handler, or one already subscribed to ms, is ignored.
    void Regist(eMsg ms, IMsg* handle);
    void UnRegist(eMsg ms, IMsg* handle);
    void SendMsg(int32_t sender, eMsg ms, const std::any& extra = {});
    // Direct delivery to one entity of the offline prototype.
    void SendMsg(int32_t sender, int32_t rece, eMsg ms, const std::any& extra = {});

    // Live subscribers of ms (dead ones are not counted).
    int SubscriberCount(eMsg ms) const;

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(MsgMgr, poke::Singleton<poke::MsgMgr>, ReleaseIns);
    }

private:
    MsgMgr() = default;
    static void Purge(std::vector<Entry>& list);
    std::unordered_map<int32_t, std::vector<Entry>> mHandles_;
};

}  // namespace poke
