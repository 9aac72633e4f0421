#include "client/content/assets/PublishType.h"

namespace poke {

namespace {
PublishType gPublishType = PublishType::MobileAssetBundle;
}

PublishType PublishTypeHolder::Get() { return gPublishType; }
void PublishTypeHolder::Set(PublishType type) { gPublishType = type; }

}  // namespace poke
