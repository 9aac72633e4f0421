/*
 * Moves one toast's node between its resting height and local y 0 by tweens, and reports progress
 * through two flags. Start shows the node and slides it to 0, and waitStart turns true once it has
 * arrived. End clears waitStart, slides the node back to orgHeight, then deactivates it and sets
 * IsDone, which tells the item's owner that it is finished.
 */
#include "client/ui/TipsItem.h"

#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int kSlideSound = 21;

// Both callbacks hold a handle, so a step after the transform is gone reads 0 and writes nothing.
// x and z are read afresh at each step, so only the height is driven.
engine::Tween MoveLocalY(engine::GameObject* node, float y, double duration) {
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(node));
    return engine::Tweens::To([rt] { return rt ? rt->localPosition().y : 0.f; },
                              [rt](float v) {
                                  if (!rt) return;
                                  glm::vec3 p = rt->localPosition();
                                  rt->SetLocalPosition({p.x, v, p.z});
                              },
                              y, duration)
        .SetLink(node);
}

}  // namespace

TipsItem::TipsItem(std::string content, float height, engine::GameObject* node, engine::Text* label)
    : tipsContent(std::move(content)), orgHeight(height), viewNode(node), textLabel(label) {
    // The member is passed on, not the parameter: `content` has already been moved from here.
    ENGINE_SLOT_CTOR(TipsItem, tipsContent, height, node, label);
}

void TipsItem::Start() {
    ENGINE_SLOT(TipsItem, Start);
    UiSound::Play(kSlideSound);
    IsDone = false;
    auto* node = viewNode.Get();
    if (!node) {
        // Without a node no tween will run to finish the item, so it counts as done at once.
        IsDone = true;
        return;
    }
    node->SetActive(true);
    if (auto* label = textLabel.Get()) label->SetText(tipsContent);
    // The bar owns the item and the tween dies with the node (or is replaced
    // on the node's holder without completing), so `this` outlives it.
    auto t = MoveLocalY(node, 0.f, 0.4).OnComplete([this] { waitStart = true; });
    SingleAnimation::Get(node).ShowAni(t, false);
}

void TipsItem::End() {
    ENGINE_SLOT(TipsItem, End);
    waitStart = false;
    auto* node = viewNode.Get();
    if (!node) {
        IsDone = true;
        return;
    }
    engine::Handle<engine::GameObject> nodeRef = viewNode;
    auto t = MoveLocalY(node, orgHeight, 0.2).OnComplete([this, nodeRef] {
        if (auto* n = nodeRef.Get()) n->SetActive(false);
        IsDone = true;
    });
    SingleAnimation::Get(node).ShowAni(t, false);
}

}  // namespace poke
