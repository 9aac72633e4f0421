#pragma once

#include <string>

#include "role.pb.h"

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Attribution reports. A desktop reports nothing. Survives logout.
class KochavaMgr : public Singleton<KochavaMgr> {
    friend class Singleton<KochavaMgr>;

public:
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(KochavaMgr, poke::Singleton<poke::KochavaMgr>, ReleaseIns);
    }
    void SendMsg(const std::string& eventId, const std::string& text);
    void SendPriceMsg(const std::string& productName, float price);
    // Every recharge result the lobby handles, credited or not.
    void SendPrice(const role::ResultRecharge& result);

private:
    KochavaMgr() = default;
};

}  // namespace poke
