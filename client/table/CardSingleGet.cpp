/*
 * Puts a card's face on a provider's card object and stores the card's value there, so that later
 * code can read it back from the object. A second helper centres an object's anchors.
 */
#include "client/table/CardSingleGet.h"

#include "client/cards/GinPokeData.h"
#include "client/table/TableSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

int32_t CardValueMono::CardValue() const {
    ENGINE_SLOT(CardValueMono, CardValue);
    return mCardValue_;
}

void CardValueMono::SetCardValue(int32_t v) {
    ENGINE_SLOT(CardValueMono, SetCardValue, v);
    mCardValue_ = v;
}

void InitProviderCard(engine::GameObject* ob, const std::string& cardPath, int32_t v) {
    ENGINE_SLOT_STATIC(poke, InitProviderCard, ob, cardPath, v);
    if (!ob) return;
    const GinPokeData data(v, -1);
    if (engine::GameObject* child = ob->Find(cardPath))
        if (auto* image = child->GetComponent<engine::Image>()) {
            auto path = GinPokeData::GetPokerPath(data.mSuit, data.mRank);
            // A card without a path gets a null sprite, so a reused object does not go on showing
            // its former face.
            image->SetSprite(path ? TableSprites::Load(*path) : nullptr);
        }
    IGinPokeData* holder = nullptr;
    // Searching by interface lets any IGinPokeData component take the value; adding a
    // CardValueMono only when none is found keeps a reused object from gathering a second holder.
    for (engine::Component* c : ob->components())
        if ((holder = dynamic_cast<IGinPokeData*>(c))) break;
    if (!holder) holder = ob->AddComponent<CardValueMono>();
    holder->SetCardValue(v);
}

void ResetProviderAnchor(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(poke, ResetProviderAnchor, ob);
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->anchorMin = {0.5f, 0.5f};
        rt->anchorMax = {0.5f, 0.5f};
    }
}

}  // namespace poke
