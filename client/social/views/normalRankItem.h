#pragma once

#include <cstdint>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// A row of a ranking (the top 25 or the best of the day): place, head,
// level, name and the amount; a head tap asks for the player's profile.
class normalRankItem : public engine::Component {
public:
    void InitData(const role::TopList& entry, int32_t index, engine::GameObject* parent);
    void ReleaseData();
    void OnClickHead();

    std::string roleId;
    engine::GameObject* interval_img = nullptr;
    engine::Text* rank_txt = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Text* coin_txt = nullptr;
};

}  // namespace poke
