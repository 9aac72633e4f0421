#pragma once

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// A gold-gift row for one friend with a send button. Its send button is
// found by path and bound when the row is first activated, so its template
// needs no stored reference. Nothing in the client opens it.
class sendGoldsItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/sendGoldsItem.prefab";
    static constexpr int kButtonSound = 2;

    void OnEnable() override;
    void InitData(const role::FriendList& record, engine::GameObject* parent);
    void ReleaseData();
    void OnClickSend();

    role::FriendList mCurData;
    engine::GameObject* headImage = nullptr;
    engine::Text* title = nullptr;
    engine::Text* content = nullptr;
    engine::GameObject* btnSend = nullptr;

private:
    bool mBound = false;
};

}  // namespace poke
