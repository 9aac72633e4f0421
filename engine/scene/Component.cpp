/*
 * Switches components on and off, and lets classes without their own Update or LateUpdate drop out
 * of the frame passes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

void Component::Update() {
    // Reached only when the base version runs, so the first call reveals that there is no
    // override; World then updates its counts.
    mKeepsBaseUpdate = true;
    World::Instance().SyncPassCounts(this);
}

void Component::LateUpdate() {
    mKeepsBaseLateUpdate = true;
    World::Instance().SyncPassCounts(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    // On an inactive object only the flag changes, with no callback.
    if (mDestroying || !mGameObject || !mGameObject->activeInHierarchy()) return;
    auto& world = World::Instance();
    World::CallbackScope scope;
    if (enabled)
        world.CallAwakeEnable(this);
    else
        world.CallDisable(this);
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && !mDestroying && mGameObject && !mGameObject->IsDestroying() &&
           mGameObject->activeInHierarchy();
}

}  // namespace engine
