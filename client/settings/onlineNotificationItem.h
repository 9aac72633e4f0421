#pragma once

#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class setting_view;

// A friend of the push-friends list: head, level, gold, name and a check
// mark the player toggles to ask for that friend's online pushes.
class onlineNotificationItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/onlineNotificationItem.prefab";
    // Names up to this many UTF-16 units show whole.
    static constexpr size_t kNameWhole = 12;
    // Longer ones show this many units and "...".
    static constexpr size_t kNameCut = 13;

    void InitData(engine::GameObject* parent, setting_view* view, const role::FriendList& info, bool isShowMask,
                  bool _isSeted);
    std::string GetName() const;
    std::string GetRoleId() const;
    bool GetSeted() const;
    void SetChooseIconState(bool on);
    static std::string SetDetailToSimplify(const std::string& name);
    void ReleaseData();

    role::FriendList roleInfo;
    setting_view* mView = nullptr;
    engine::GameObject* headImage = nullptr;
    engine::GameObject* mask_tr = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::Text* coins_txt = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::GameObject* btnadd = nullptr;
    engine::GameObject* Checkmark = nullptr;
};

}  // namespace poke
