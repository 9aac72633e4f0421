/*
 * Starts an asynchronous load from the built-in resources, polls it on each Update and, once it is
 * done, passes the asset to Call. The base class's step runs first in each method.
 */
#include "client/content/assets/ResourceAssetAsyncLoader.h"

#include "client/content/assets/AssetManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void ResourceAssetAsyncLoader::Start() {
    ENGINE_SLOT_OVERRIDE(ResourceAssetAsyncLoader, poke::AsyncLoader, Start);
    AsyncLoader::Start();
    request = AssetManager::BuiltinRes().LoadAsync(mItem->GetAssetPath(), mItem->GetAssetType());
}

void ResourceAssetAsyncLoader::Update() {
    ENGINE_SLOT_OVERRIDE(ResourceAssetAsyncLoader, poke::AsyncLoader, Update);
    AsyncLoader::Update();
    // Without a request there is nothing to wait for, so the loader ends at once and reports null.
    if (!request || request->isDone()) End();
}

void ResourceAssetAsyncLoader::End() {
    ENGINE_SLOT_OVERRIDE(ResourceAssetAsyncLoader, poke::AsyncLoader, End);
    AsyncLoader::End();
    Call(request ? request->asset() : nullptr);
}

}  // namespace poke
