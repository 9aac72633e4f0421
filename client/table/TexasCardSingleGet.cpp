/*
 * Wraps the shared card pool's two ends: the face is set up after the base class hands an object
 * out, and its looks are undone before the base class takes it back.
 */
#include "client/table/TexasCardSingleGet.h"

#include "client/ui/effects/UIRenderUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

engine::GameObject* TexasCardSingleGet::GetCard(int32_t v) {
    ENGINE_SLOT_OVERRIDE(TexasCardSingleGet, poke::CardSingleGet<poke::TexasCardSingleGet>, GetCard, v);
    engine::GameObject* ob = CardSingleGet<TexasCardSingleGet>::GetCard(v);
    InitProviderCard(ob, "Card", v);
    return ob;
}

void TexasCardSingleGet::ResetOb(engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(TexasCardSingleGet, poke::CardSingleGet<poke::TexasCardSingleGet>, ResetOb, ob);
    if (!ob) return;
    // The highlight is hidden by zero scale, not by deactivating it, so showing it again means
    // setting the scale.
    if (engine::GameObject* light = ob->Find("highLight"))
        if (auto* rt = engine::RectTransform::Of(light)) rt->localScale = {0.f, 0.f, 0.f};
    UIRenderUtil::Instance().ChangeAll(ob, UIRenderUtil::eMulColor, false);
    CardSingleGet<TexasCardSingleGet>::ResetOb(ob);
}

}  // namespace poke
