#include "client/teenpatti/TeenPattiViewNodes.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

TeenPattiViewNodes::RootFinder& Finder() {
    static TeenPattiViewNodes::RootFinder finder;
    return finder;
}

}  // namespace

void TeenPattiViewNodes::SetRootFinder(RootFinder finder) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, SetRootFinder, finder);
    Finder() = std::move(finder);
}

engine::GameObject* TeenPattiViewNodes::Root() {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Root);
    if (Finder()) return Finder()();
    if (!UIManager::HasInstance()) return nullptr;
    UIBase* view = UIManager::Instance().CachedView(kViewName);
    engine::GameObject* root = view ? view->gameObject() : nullptr;
    return root && !root->IsDestroying() ? root : nullptr;
}

engine::GameObject* TeenPattiViewNodes::Find(const char* path) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Find, path);
    engine::GameObject* root = Root();
    return root ? root->Find(path) : nullptr;
}

engine::GameObject* TeenPattiViewNodes::Node(const char* path) {
    ENGINE_SLOT_STATIC(TeenPattiViewNodes, Node, path);
    engine::GameObject* root = Root();
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node)
        CustomDebug::LogError(std::string("failed to find the Teen Patti table's ") + path + ": " +
                              (root ? "no such node" : "no table view"));
    return node;
}

}  // namespace poke
