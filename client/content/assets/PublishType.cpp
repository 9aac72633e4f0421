/*
 * Holds the build kind in one process-wide variable, which reads as MobileAssetBundle until Set is
 * called; access is not locked.
 */
#include "client/content/assets/PublishType.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
PublishType gPublishType = PublishType::MobileAssetBundle;
}

PublishType PublishTypeHolder::Get() {
    ENGINE_SLOT_STATIC(PublishTypeHolder, Get);
    return gPublishType;
}
void PublishTypeHolder::Set(PublishType type) {
    ENGINE_SLOT_STATIC(PublishTypeHolder, Set, type);
    gPublishType = type;
}

}  // namespace poke
