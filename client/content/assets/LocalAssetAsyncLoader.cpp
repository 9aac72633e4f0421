/*
 * Ends on its first Update and passes the never-assigned, hence null, asset to Call, after the
 * base class's own End.
 */
#include "client/content/assets/LocalAssetAsyncLoader.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void LocalAssetAsyncLoader::Update() {
    ENGINE_SLOT_OVERRIDE(LocalAssetAsyncLoader, poke::AsyncLoader, Update);
    AsyncLoader::Update();
    End();
}

void LocalAssetAsyncLoader::End() {
    ENGINE_SLOT_OVERRIDE(LocalAssetAsyncLoader, poke::AsyncLoader, End);
    AsyncLoader::End();
    Call(asset);
}

}  // namespace poke
