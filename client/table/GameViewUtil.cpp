/*
 * Places table UI in the world and builds the seat heads. The functions keep no state and work
 * only on what the caller passes in.
 */
#include "client/table/GameViewUtil.h"

#include <glm/mat4x4.hpp>

#include "client/core/CustomDebug.h"
#include "client/table/GameViewHeadInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void GameViewUtil::SetWorldPos(const Scene3dPosWarpItem& refOb, engine::RectTransform* ui) {
    ENGINE_SLOT_STATIC(GameViewUtil, SetWorldPos, refOb, ui);
    if (ui == nullptr) return;
    ui->SetPosition(refOb.pos);
    ui->SetRotation(refOb.rot);
}

void GameViewUtil::SetScrPos(glm::vec3 refPos, engine::RectTransform* ui, const engine::Camera* cam) {
    ENGINE_SLOT_STATIC(GameViewUtil, SetScrPos, refPos, ui, cam);
    if (ui == nullptr || cam == nullptr) return;
    // The point goes from world to screen and back to world at another depth, so it stays under
    // the same pixel while landing level with the parent.
    auto screen = cam->WorldToScreenPoint(refPos);
    if (!screen) return;
    const engine::RectTransform* parent = ui->parentRect();
    // Without a parent the depth is that of the world origin.
    const glm::vec3 parentPos = parent != nullptr ? parent->position() : glm::vec3(0.f);
    const glm::vec4 inView = cam->worldToCameraMatrix() * glm::vec4(parentPos, 1.f);
    // The camera looks along its +z, so the depth is the view-space z itself.
    const float depth = inView.z;
    auto world = cam->ScreenToWorldPoint(glm::vec3(screen->x, screen->y, depth));
    if (!world) return;
    ui->SetPosition(*world);
}

float GameViewUtil::GetWorldScale(float scale, float s) {
    ENGINE_SLOT_STATIC(GameViewUtil, GetWorldScale, scale, s);
    // A `scale` equal to the ratio returns `s` unchanged, and one twice as large, 0.006455528,
    // returns half of `s`. `scale` must not be zero.
    return kWorldScaleRatio / scale * s;
}

std::vector<std::shared_ptr<GameViewHeadInfo>> GameViewUtil::CreateHeadTool(
    const std::vector<engine::RectTransform*>& rts, const std::string& oriPath, const HeadCreator& creator,
    const HeadGetter& getOb) {
    ENGINE_SLOT_STATIC(GameViewUtil, CreateHeadTool, rts, oriPath, creator, getOb);
    // Sized up front so that each record keeps the index of its parent: if the second of three
    // heads cannot be made, the result is head, none, head.
    std::vector<std::shared_ptr<GameViewHeadInfo>> heads(rts.size());
    for (size_t i = 0; i < rts.size(); ++i) {
        engine::GameObject* parent = rts[i] != nullptr ? rts[i]->gameObject() : nullptr;
        engine::GameObject* head = nullptr;
        if (getOb) {
            head = getOb();
            if (head != nullptr) {
                head->SetParent(parent);
                // A pool may park its objects switched off; a head taken back
                // must be live before its picture and turn ring start on it.
                head->SetActive(true);
                // A reused head may still carry a turn from its former seat. Copies of the
                // template skip this and keep their authored rotation.
                if (auto* rt = engine::RectTransform::Of(head)) rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            }
        } else {
            head = engine::Template::Instantiate(oriPath, parent);
        }
        if (head == nullptr) {
            CustomDebug::LogError("no head object for " + oriPath);
            continue;
        }
        // Set after the parent is in place, because the anchored position is measured against the
        // parent.
        if (auto* rt = engine::RectTransform::Of(head)) rt->anchoredPosition = {0.f, 0.f};
        if (creator) heads[i] = creator(head);
    }
    return heads;
}

}  // namespace poke
