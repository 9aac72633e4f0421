#include "client/malay/MalayRyCardValue.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

float MalayRyCardValue::LocalServerSetting() {
    ENGINE_SLOT_STATIC(MalayRyCardValue, LocalServerSetting);
    float value = -1.0f;
    GuardedCall(CaughtAs::Error, "read view_effect.localServer", [&] {
        if (!XLuaMgr::HasInstance()) return;
        if (auto effect = XLuaMgr::Instance().mViewEffect()) value = effect->GetFloat("localServer");
    });
    return value;
}

}  // namespace poke
