/*
 * Finds nodes of the open table view by path. Rect builds on Node and Node on Root, and each
 * passes a missing result on as null. No result is cached, so every call looks at the view as it
 * is now.
 */
#include "client/malay/MalayRyViewNodes.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void MalayRyViewNodes::SetRootFinder(RootFinder finder) {
    ENGINE_SLOT_STATIC(MalayRyViewNodes, SetRootFinder, finder);
    sFinder_ = std::move(finder);
}

engine::GameObject* MalayRyViewNodes::Root() {
    ENGINE_SLOT_STATIC(MalayRyViewNodes, Root);
    // A set finder has the final word: if it returns null, the UI manager is not asked. Setting an
    // empty finder restores the manager lookup.
    if (sFinder_) return sFinder_();
    if (!UIManager::HasInstance()) return nullptr;
    UIBase* view = UIManager::Instance().CachedView(kViewName);
    return view ? view->gameObject() : nullptr;
}

engine::GameObject* MalayRyViewNodes::Node(const char* path) {
    ENGINE_SLOT_STATIC(MalayRyViewNodes, Node, path);
    engine::GameObject* root = Root();
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node) CustomDebug::LogError(std::string("failed to find the table's ") + path + ": " +
                                     (root ? "no such node" : "no table view"));
    return node;
}

engine::RectTransform* MalayRyViewNodes::Rect(const char* path) {
    ENGINE_SLOT_STATIC(MalayRyViewNodes, Rect, path);
    engine::GameObject* node = Node(path);
    return node ? engine::RectTransform::Of(node) : nullptr;
}

}  // namespace poke
