/*
 * Helpers to move, read and reset UI transforms; a missing transform reads as zero and is
 * otherwise left alone.
 */
#include "client/table/TableMotion.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void TableMotion::SetParentKeepWorld(engine::GameObject* ob, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(TableMotion, SetParentKeepWorld, ob, parent);
    if (!ob || ob->parent() == parent) return;
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) {
        ob->SetParent(parent);
        return;
    }
    // Both are read before SetParent, because afterwards they would be worked out through the new
    // parent. Scale is not restored here, so a caller that needs a given size sets it itself.
    const glm::vec3 pos = rt->position();
    const glm::quat rot = rt->rotation();
    ob->SetParent(parent);
    rt->SetRotation(rot);
    rt->SetPosition(pos);
}

glm::vec3 TableMotion::Anchored3D(const engine::RectTransform* rt) {
    ENGINE_SLOT_STATIC(TableMotion, Anchored3D, rt);
    return rt ? glm::vec3(rt->anchoredPosition, rt->localZ) : glm::vec3(0.f);
}

void TableMotion::SetAnchored3D(engine::RectTransform* rt, glm::vec3 v) {
    ENGINE_SLOT_STATIC(TableMotion, SetAnchored3D, rt, v);
    if (!rt) return;
    rt->anchoredPosition = {v.x, v.y};
    rt->localZ = v.z;
}

void TableMotion::ResetLocal(engine::RectTransform* rt) {
    ENGINE_SLOT_STATIC(TableMotion, ResetLocal, rt);
    if (!rt) return;
    SetAnchored3D(rt, glm::vec3(0.f));
    rt->localScale = glm::vec3(1.f);
    // glm's constructor takes w first, so this is the identity rotation.
    rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
}

}  // namespace poke
