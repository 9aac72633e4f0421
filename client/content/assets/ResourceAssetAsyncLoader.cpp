#include "client/content/assets/ResourceAssetAsyncLoader.h"

#include "client/content/assets/AssetManager.h"

namespace poke {

void ResourceAssetAsyncLoader::Start() {
    AsyncLoader::Start();
    request = AssetManager::BuiltinRes().LoadAsync(mItem->GetAssetPath(), mItem->GetAssetType());
}

void ResourceAssetAsyncLoader::Update() {
    AsyncLoader::Update();
    if (!request || request->isDone()) End();
}

void ResourceAssetAsyncLoader::End() {
    AsyncLoader::End();
    Call(request ? request->asset() : nullptr);
}

}  // namespace poke
