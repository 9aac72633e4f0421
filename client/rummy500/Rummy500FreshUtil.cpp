/*
 * Gives the refreshers guarded access to the table. The look-ups build on each other: View checks
 * the table data, MeldNode searches under that view, and MeldSlot turns the node into a component
 * through the installed hook. Failures are logged where they arise and passed on as null. FlyCard
 * uses the hooks too, with an instant landing as its fallback.
 */
#include "client/rummy500/Rummy500FreshUtil.h"

#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

rummy500_view* Rummy500FreshUtil::View(const char* what) {
    ENGINE_SLOT_STATIC(Rummy500FreshUtil, View, what);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr || data->mView == nullptr) {
        // The caller's text completes the sentence: "find a meld node" logs "failed to find a meld
        // node: no table view".
        CustomDebug::LogWarning(CompositeFormatArgs("failed to {0}: no table view", what));
        return nullptr;
    }
    return data->mView;
}

engine::GameObject* Rummy500FreshUtil::MeldNode(int32_t slot) {
    ENGINE_SLOT_STATIC(Rummy500FreshUtil, MeldNode, slot);
    rummy500_view* view = View("find a meld node");
    if (view == nullptr) return nullptr;
    engine::GameObject* area = view->melds_tr ? view->melds_tr->gameObject() : nullptr;
    // Slot 3 looks for "meld3". The number is not checked against kMeldNodes; one without a node
    // ends in the error below and a null result.
    engine::GameObject* node = area ? area->Find("meld" + std::to_string(slot)) : nullptr;
    if (node == nullptr)
        CustomDebug::LogError(CompositeFormatArgs("failed to find meld node meld{0}: not in the meld area", slot));
    return node;
}

IRummy500MeldSlot* Rummy500FreshUtil::MeldSlot(engine::GameObject* node) {
    ENGINE_SLOT_STATIC(Rummy500FreshUtil, MeldSlot, node);
    // Silent on purpose of order: MeldNode has already logged its null, so MeldSlot(MeldNode(i))
    // reports a missing node once.
    if (node == nullptr) return nullptr;
    const auto& make = Rummy500FreshHooks::Get().meldSlot;
    IRummy500MeldSlot* slot = make ? make(node) : nullptr;
    if (slot == nullptr)
        CustomDebug::LogError(CompositeFormatArgs("failed to use meld node {0}: no meld slot component", node->name()));
    return slot;
}

bool Rummy500FreshUtil::IsReBuild() {
    ENGINE_SLOT_STATIC(Rummy500FreshUtil, IsReBuild);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    return data != nullptr && data->mIsReBuild;
}

void Rummy500FreshUtil::FlyCard(engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot,
                                float duration, int32_t index, std::function<void(int32_t)> done) {
    ENGINE_SLOT_STATIC(Rummy500FreshUtil, FlyCard, card, pos, scale, rot, duration, index, done);
    // Without a card, done never runs, so a caller must not count on it to finish a sequence.
    if (card == nullptr) return;
    if (const auto& fly = Rummy500FreshHooks::Get().flyCard) {
        fly(card, pos, scale, rot, duration, index, std::move(done));
        return;
    }
    if (auto* rt = engine::RectTransform::Of(card)) {
        rt->SetPosition(pos);
        rt->SetRotation(rot);
        rt->localScale = scale;
    }
    // Here done runs before FlyCard returns, and also when the card has no RectTransform, so
    // callers must be ready for it at once. The duration goes unused on this path.
    if (done) done(index);
}

}  // namespace poke
