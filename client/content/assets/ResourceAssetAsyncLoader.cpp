#include "client/content/assets/ResourceAssetAsyncLoader.h"

#include "client/content/assets/AssetManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void ResourceAssetAsyncLoader::Start() {
    ENGINE_PATCH_OVERRIDE(
        "ResourceAssetAsyncLoader.Start", ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::ResourceAssetAsyncLoader::Start();
        }),
        ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Start(); }),
        *this);
    AsyncLoader::Start();
    request = AssetManager::BuiltinRes().LoadAsync(mItem->GetAssetPath(), mItem->GetAssetType());
}

void ResourceAssetAsyncLoader::Update() {
    ENGINE_PATCH_OVERRIDE(
        "ResourceAssetAsyncLoader.Update", ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::ResourceAssetAsyncLoader::Update();
        }),
        ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Update(); }),
        *this);
    AsyncLoader::Update();
    if (!request || request->isDone()) End();
}

void ResourceAssetAsyncLoader::End() {
    ENGINE_PATCH_OVERRIDE(
        "ResourceAssetAsyncLoader.End", ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::ResourceAssetAsyncLoader::End();
        }),
        ([](poke::ResourceAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::End(); }),
        *this);
    AsyncLoader::End();
    Call(request ? request->asset() : nullptr);
}

}  // namespace poke
