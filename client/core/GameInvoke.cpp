#include "client/core/GameInvoke.h"

#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void GameShareFunction::DoReleaseAction() {
    ENGINE_SLOT_STATIC(GameShareFunction, DoReleaseAction);
    std::shared_ptr<GameInvoke> invoke = GlobalData::Instance().GetData<GameInvoke>(
        static_cast<int32_t>(eGlobalData::eGameInvoke));
    if (!invoke) return;
    auto& list = invoke->mReleaseAc;
    for (size_t i = 0; i < list.size(); ++i) {
        // Copied: a callback may append and move the list's storage.
        std::function<void()> ac = list[i];
        if (ac) GuardedCall(CaughtAs::Exception, "run a release callback", ac);
    }
    list.clear();
}

}  // namespace poke
