#include "engine/ui/UIBehaviour.h"

#include "engine/ui/UIComponentCache.h"

namespace engine {

// The key is only compared, never followed, so the owner may be mid-destruction.
UIBehaviour::~UIBehaviour() {
    if (gameObject()) UIComponentCache::Invalidate(gameObject());
}

void UIBehaviour::Awake() {
    UIComponentCache::Invalidate(gameObject());
    OnAwake();
}

}  // namespace engine
