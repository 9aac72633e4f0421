#include "client/content/assets/LocalAssetAsyncLoader.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void LocalAssetAsyncLoader::Update() {
    ENGINE_PATCH_OVERRIDE(
        "LocalAssetAsyncLoader.Update", ([](poke::LocalAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::LocalAssetAsyncLoader::Update();
        }),
        ([](poke::LocalAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Update(); }),
        *this);
    AsyncLoader::Update();
    End();
}

void LocalAssetAsyncLoader::End() {
    ENGINE_PATCH_OVERRIDE(
        "LocalAssetAsyncLoader.End", ([](poke::LocalAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::LocalAssetAsyncLoader::End();
        }),
        ([](poke::LocalAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::End(); }),
        *this);
    AsyncLoader::End();
    Call(asset);
}

}  // namespace poke
