/*
 * Makes an instance of the messagebox_model template through UIManager, then looks up its nodes
 * and texts by path so that derived boxes can use them as plain pointers.
 */
#include "client/ui/messagebox_model.h"

#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// Returns null, after logging, when UIManager yields no object, so a caller has to check before
// using the result.
engine::GameObject* messagebox_model::CreateOb(engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(messagebox_model, CreateOb, parent);
    engine::GameObject* go = UIManager::Instance().CreateUI("messagebox_model");
    if (!go) {
        CustomDebug::LogError("failed to build messagebox_model: no template");
        return nullptr;
    }
    if (parent) go->SetParent(parent);
    return go;
}

// Paths start at this component's own object, so it must sit on the template's root. The part
// pointers are null until this has run.
void messagebox_model::Init() {
    ENGINE_SLOT(messagebox_model, Init);
    auto* root = gameObject();
    back_tr = ViewParts::Node(root, "back_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/content_txt");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt");
    NoBtn_tr = ViewParts::Node(root, "ViewNode_tr/btns/NoBtn_tr");
    NoBtn_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btns/NoBtn_tr/NoBtn_txt");
    OkBtn_tr = ViewParts::Node(root, "ViewNode_tr/btns/OkBtn_tr");
    OkBtn_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btns/OkBtn_tr/OkBtn_txt");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/btnClose_tr");
}

}  // namespace poke
