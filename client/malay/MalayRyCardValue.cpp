#include "client/malay/MalayRyCardValue.h"

#include "client/lobby/GinEntryUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

float MalayRyCardValue::LocalServerSetting() {
    ENGINE_SLOT_STATIC(MalayRyCardValue, LocalServerSetting);
    // The lobby's reading: the lobby and the table never disagree on where the table is served.
    return GinEntryUtil::LocalServerSetting();
}

}  // namespace poke
