/*
 * Looks up nodes of the open table view by path, starting afresh from the view cached under
 * kViewName on each call. Find goes through Root, and Text and SetActive go through Find, so a
 * missing view or node ends as null or as no action.
 */
#include "client/teenpatti/TeenPattiTableNodes.h"

#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

engine::GameObject* TeenPattiTableNodes::Root() {
    ENGINE_SLOT_STATIC(TeenPattiTableNodes, Root);
    // The manager is asked for its instance only once it exists, so a lookup made without one just
    // finds nothing.
    if (!UIManager::HasInstance()) return nullptr;
    UIBase* view = UIManager::Instance().CachedView(kViewName);
    return view ? view->gameObject() : nullptr;
}

engine::GameObject* TeenPattiTableNodes::Find(const std::string& path) {
    ENGINE_SLOT_STATIC(TeenPattiTableNodes, Find, path);
    engine::GameObject* root = Root();
    return root ? root->Find(path) : nullptr;
}

engine::Text* TeenPattiTableNodes::Text(const std::string& path) {
    ENGINE_SLOT_STATIC(TeenPattiTableNodes, Text, path);
    engine::GameObject* ob = Find(path);
    return ob ? ob->GetComponent<engine::Text>() : nullptr;
}

void TeenPattiTableNodes::SetActive(const std::string& path, bool active) {
    ENGINE_SLOT_STATIC(TeenPattiTableNodes, SetActive, path, active);
    if (engine::GameObject* ob = Find(path)) ob->SetActive(active);
}

}  // namespace poke
