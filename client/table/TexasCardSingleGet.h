#pragma once

#include <cstdint>

#include "client/core/Singleton.h"
#include "client/table/CardSingleGet.h"

namespace poke {

// The hold'em table's card objects: one per card value, from the pool of
// the hold'em card template (face on "Card", highlight on "highLight"). An
// object goes back to the pool without highlight or darkening.
class TexasCardSingleGet : public Singleton<TexasCardSingleGet>, public CardSingleGet<TexasCardSingleGet> {
    friend class Singleton<TexasCardSingleGet>;

public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/texas_card.prefab";

    engine::GameObject* GetCard(int32_t v) override;
    void ResetOb(engine::GameObject* ob) override;

private:
    TexasCardSingleGet() = default;
};

}  // namespace poke
