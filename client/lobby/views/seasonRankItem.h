#pragma once

#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// A row of the season top list: place, head, badge, stars and the place's
// gold and gem prizes (Lua `season_rank_award`). Attached to a row object.
class seasonRankItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/seasonRankItem.prefab";

    // The row on `ob`, added (and bound) on first use; null for null.
    static seasonRankItem* Get(engine::GameObject* ob);

    void BindCom();
    // None hides the row and changes nothing else; filling does not show it.
    // A level the season table lacks ends the fill at the badge (raises).
    void InitData(const common::SeasonRankItemData* data);

    engine::Text* _rankLabel = nullptr;
    engine::GameObject* _headImg = nullptr;
    engine::Image* _rankImg = nullptr;
    engine::Text* _rankDesLabel = nullptr;
    engine::Text* _goldsLabel = nullptr;
    engine::Text* _gemsLabel = nullptr;
};

}  // namespace poke
