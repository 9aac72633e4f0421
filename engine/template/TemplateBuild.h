#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class ITexture;
struct Sprite;

// Where a template's pictures come from: a sprite or texture by the key the
// template names. Either may be empty; a picture that cannot be found is
// logged and left unset.
struct TemplateAssets {
    std::function<std::shared_ptr<Sprite>(const std::string& key)> sprite;
    std::function<std::shared_ptr<ITexture>(const std::string& key)> texture;
};

// One instantiation in progress: the new tree's root, the picture sources,
// and the work left for when every node exists (references by path).
class TemplateBuild {
public:
    TemplateBuild(GameObject* root, const TemplateAssets& assets) : mRoot(root), mAssets(assets) {}

    GameObject* root() const { return mRoot; }
    const TemplateAssets& assets() const { return mAssets; }

    // A node of the new tree by path from its root ("." is the root itself).
    GameObject* Resolve(const std::string& path) const;

    // Runs after the whole tree is built, before it is activated.
    void Defer(std::function<void()> work) { mDeferred.push_back(std::move(work)); }
    void RunDeferred();

private:
    GameObject* mRoot;
    const TemplateAssets& mAssets;
    std::vector<std::function<void()>> mDeferred;
};

}  // namespace engine
