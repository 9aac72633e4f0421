#include "client/content/assets/PublishType.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
PublishType gPublishType = PublishType::MobileAssetBundle;
}

PublishType PublishTypeHolder::Get() {
    ENGINE_PATCH("PublishTypeHolder.Get",
                 ([]() -> decltype(auto) { return poke::PublishTypeHolder::Get(); }));
    return gPublishType;
}
void PublishTypeHolder::Set(PublishType type) {
    ENGINE_PATCH("PublishTypeHolder.Set",
                 ([](poke::PublishType a0_) -> decltype(auto) { return poke::PublishTypeHolder::Set(a0_); }),
                 type);
    gPublishType = type;
}

}  // namespace poke
