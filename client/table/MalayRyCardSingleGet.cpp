/*
 * Adapts the shared card pool to this table by reducing card values to their plain part when an
 * object is fetched or released, and by restoring an object's looks in ResetOb.
 */
#include "client/table/MalayRyCardSingleGet.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

engine::GameObject* MalayRyCardSingleGet::GetSingleCard(int32_t v, InitAction ac) {
    ENGINE_SLOT_OVERRIDE(MalayRyCardSingleGet, poke::CardSingleGet<poke::MalayRyCardSingleGet>, GetSingleCard, v, ac);
    // The mask 511 keeps the low nine bits: 517 becomes 5, so both values lead to the same object.
    return CardSingleGet<MalayRyCardSingleGet>::GetSingleCard(v & kPlainMask, std::move(ac));
}

engine::GameObject* MalayRyCardSingleGet::GetCard(int32_t v) {
    ENGINE_SLOT_OVERRIDE(MalayRyCardSingleGet, poke::CardSingleGet<poke::MalayRyCardSingleGet>, GetCard, v);
    // The value is passed on unmasked here and to InitProviderCard, upper bits included.
    engine::GameObject* ob = CardSingleGet<MalayRyCardSingleGet>::GetCard(v);
    // Also makes sure the object carries a card-value component.
    InitProviderCard(ob, "Card", v);
    return ob;
}

void MalayRyCardSingleGet::ReleaseCard(int32_t v) {
    ENGINE_SLOT_OVERRIDE(MalayRyCardSingleGet, poke::CardSingleGet<poke::MalayRyCardSingleGet>, ReleaseCard, v);
    // Must use the same mask as GetSingleCard, or a value with upper bits would not name the
    // object it was fetched under.
    CardSingleGet<MalayRyCardSingleGet>::ReleaseCard(v & kPlainMask);
}

void MalayRyCardSingleGet::ResetOb(engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(MalayRyCardSingleGet, poke::CardSingleGet<poke::MalayRyCardSingleGet>, ResetOb, ob);
    if (!ob) return;
    // Children or components that the object lacks are passed over.
    for (const char* child : {"tip", "pre"})
        if (engine::GameObject* c = ob->Find(child)) c->SetActive(false);
    if (engine::GameObject* face = ob->Find("Card"))
        if (auto* image = face->GetComponent<engine::Image>()) {
            image->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
            image->raycastTarget = true;
        }
    ResetProviderAnchor(ob);
    if (auto* rt = engine::RectTransform::Of(ob)) rt->sizeDelta = {kWidth, kHeight};
}

}  // namespace poke
