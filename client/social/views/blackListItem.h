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

// A row of the blacklist: head, name, level, coins and the unblock button
// (12580); a head tap asks for the player's profile.
class blackListItem : public engine::Component {
public:
    // The row's component on `row`, added when missing, with its controls found.
    static blackListItem* Get(engine::GameObject* row);

    void InitData(const role::BlackListItemInfo& entry, int32_t index, engine::GameObject* parent);
    const std::string& GetRoleAccount() const {
        ENGINE_SLOT(blackListItem, GetRoleAccount);
        return mPlayerData.role();
    }
    void UpdateMask(int32_t index);
    void OnClickHead();
    void OnClickRemove();
    void Release();

    role::BlackListItemInfo mPlayerData;
    std::string roleId;
    engine::GameObject* interval_img = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::GameObject* btnRemove = nullptr;

private:
    void FindControls();
};

}  // namespace poke
