#include "engine/template/TemplateBuild.h"

#include "engine/scene/GameObject.h"

namespace engine {

GameObject* TemplateBuild::Resolve(const std::string& path) const {
    if (!mRoot) return nullptr;
    if (path == ".") return mRoot;
    return mRoot->Find(path);
}

void TemplateBuild::RunDeferred() {
    // Deferred work may not add more; take the list so a stray Defer cannot loop.
    auto work = std::move(mDeferred);
    mDeferred.clear();
    for (auto& w : work) w();
}

}  // namespace engine
