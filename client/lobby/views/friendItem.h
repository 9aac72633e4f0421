#pragma once

#include <cstdint>
#include <optional>

#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The table a private invitation names: its game id and detail.
struct PrivateInviteTable {
    int64_t gameId = 0;
    std::optional<common::GameDetail> detail;
};

// One row of a friend or player list: head, name, level, gold, online mark
// and, at a private table, the invite button. Made from its row template.
class friendItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/friendItem.prefab";
    static constexpr float kToastSeconds = 5.f;

    // The row's component on `row`, added (and bound) on first use.
    static friendItem* Get(engine::GameObject* row);
    // The open table's id and detail; a play method whose reply the game
    // entry does not name takes them from the stored match reply.
    static PrivateInviteTable CurrentTable();

    void BindCom();
    void InitData(const role::FriendList& record, int32_t index, engine::GameObject* parent);
    void RefPrivate(bool canInvite);
    void OnClickInvite();
    void UpdateOnlineAndOutline(bool online);
    void Release();

    role::FriendList mData;
    engine::GameObject* bg_tr = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::GameObject* online_tr = nullptr;
    engine::GameObject* offline_tr = nullptr;
    engine::GameObject* btnInvite_tr = nullptr;
    engine::GameObject* btnJoin_tr = nullptr;
    engine::GameObject* btnGift_tr = nullptr;
    engine::GameObject* btnGiftSent_tr = nullptr;

private:
    void RefreshMarks();
};

}  // namespace poke
