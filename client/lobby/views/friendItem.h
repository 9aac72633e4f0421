#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// One row of a friend list: head, name, level, coins, online marks, the gold
// gift and, at a private table, the invite button. The friends window's
// friends page and the private host's invitation list both use it, made from
// its row template.
class friendItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/friendItem.prefab";
    static constexpr float kToastSeconds = 5.f;

    // The row's component on `row`, added (and its controls found and bound) on first use.
    static friendItem* Get(engine::GameObject* row);
    // The table an invitation names, by the play method chosen in the lobby.
    static PrivateInviteTable CurrentTable();
    // The profile view's request gate: true (and closed) when a profile may be asked for now.
    static bool TakeProfileGate();
    // Asks the server for a player's profile while the gate is open; the lobby opens it on the reply.
    static void AskProfile(const std::string& role);
    // Drags that start on `head` move the list: the scroll view two levels above `parent`.
    static void PassDragsToList(engine::GameObject* head, engine::GameObject* parent);
    // The player's own role id, empty before a role login.
    static std::string SelfId();

    void BindCom();
    void InitData(const role::FriendList& record, int32_t index, engine::GameObject* parent);
    void SetItemState(const role::FriendList& record);
    void UpdateOnlineAndOutline(bool isOnline);
    void RefPrivate(bool isOnLine);
    void SendGoldsSuccess();
    const std::string& GetRoleAccount() const {
        ENGINE_SLOT(friendItem, GetRoleAccount);
        return mCurFriendData.account();
    }
    void OnClickHead();
    void OnClickSendGold();
    void OnClickInvite();
    void Release();

    role::FriendList mCurFriendData;
    std::string roleId;
    engine::GameObject* onlinePoint = nullptr;
    engine::GameObject* outlinePoint = nullptr;
    engine::GameObject* interval_img = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::GameObject* onlineLabel = nullptr;
    engine::GameObject* outlineLabel = nullptr;
    engine::GameObject* btnSendGold = nullptr;
    engine::GameObject* btnSendedGold = nullptr;
    engine::GameObject* btnJoin = nullptr;
    engine::GameObject* btnInvite = nullptr;
};

}  // namespace poke
