#pragma once

#include <cstdint>

#include "client/table/CardSingleGet.h"

namespace poke {

// The Malay table's card source: pool cards from the Malay card template, the
// face on "Card", one object per plain card value (a joker's represented card
// dropped), so the same object moves between the hand row and the groups.
class MalayRyCardSingleGet : public CardSingleGet<MalayRyCardSingleGet> {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/malayRy_card.prefab";
    static constexpr int32_t kPlainMask = 511;
    static constexpr float kWidth = 105.f;
    static constexpr float kHeight = 152.f;

    engine::GameObject* GetSingleCard(int32_t v, InitAction ac) override;
    engine::GameObject* GetCard(int32_t v) override;
    void ReleaseCard(int32_t v) override;
    // A released object comes back as new: white, tip and joker mark hidden,
    // its face a touch target again, full size and centred.
    void ResetOb(engine::GameObject* ob) override;
};

}  // namespace poke
