#include "client/content/assets/LocalAssetAsyncLoader.h"

namespace poke {

void LocalAssetAsyncLoader::Update() {
    AsyncLoader::Update();
    End();
}

void LocalAssetAsyncLoader::End() {
    AsyncLoader::End();
    Call(asset);
}

}  // namespace poke
