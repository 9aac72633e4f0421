/*
 * Declares a view that keeps two parallel row lists, one per tab, with the sizes, positions and
 * sprites used to lay them out. Its rows exist between OnShow and OnHide, while the node pointers
 * are found once in OnCreate.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class friendItem;

// The tab on screen, which also selects the list that the group invitation reads.
enum class pageType : int { Players = 0, MyFriends = 1 };

// The private host's invitation list over the table: the players the lobby
// server proposes and the player's friends on two tabs, an invite button on
// each row that can be invited and one that invites everyone online on the
// tab shown. Main thread.
class privat_friends_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "privat_friends_view";
    // The panel's anchored y when closed; opening slides it to initPos_y, a rise of 440 units over
    // kSlideSeconds.
    static constexpr float defaultPos_y = -80.f;
    static constexpr float initPos_y = 360.f;
    // The chosen tab's button is slightly larger than the other one, 260 by 100 against 255 by 95.
    static constexpr float chooseTabWidth = 260.f, chooseTabHeight = 100.f;
    static constexpr float normalTabWidth = 255.f, normalTabHeight = 95.f;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;
    // Each tab has its own picture when chosen; both share kTabNormal otherwise.
    static constexpr const char* kTabPlayers = "Assets/client_res/ui_atlas/ranklist/tab_select2.asset";
    static constexpr const char* kTabFriends = "Assets/client_res/ui_atlas/ranklist/tab_select1.asset";
    static constexpr const char* kTabNormal = "Assets/client_res/ui_atlas/ranklist/tab_normal.asset";

    ~privat_friends_view() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(privat_friends_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void GetUser();
    // The parent decides which of the two lists the new rows join.
    void InitFriendsList(const std::vector<role::FriendList>& records, engine::GameObject* parent);
    bool PlayerIsJoin(const std::string& roleId) const;
    void ResponsePlyerInfo(const S2CMsgData& data);
    void SetChooseTab(pageType page);
    void OnAddAllFriand();
    role::PrivateGameInvite GetAKeyInformation(const std::vector<engine::Handle<friendItem>>& rows) const;
    void UpdateDataWhenFriendOnlineAndOutLine(const role::RetFriendOnLine& state);
    void UpdateDataWhenDeleteFriend(const std::string& roleId);
    void OnClickClose();
    void ResetData();

    // Changed only by SetChooseTab and kept when the view hides.
    pageType mCurPageType = pageType::Players;
    // Handles rather than pointers, since a row may be destroyed while listed; check Get() for
    // null before use.
    std::vector<engine::Handle<friendItem>> PlayerItemList;
    std::vector<engine::Handle<friendItem>> friendsItemList;

    // These nodes are looked up by path in OnCreate, and the code that uses them allows for a
    // null.
    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* normalNode_tr = nullptr;
    engine::GameObject* publicNode_tr = nullptr;
    engine::GameObject* btnFriends_tr = nullptr;
    engine::GameObject* btnPlayer_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* btnAddAllFriend_tr = nullptr;
    engine::GameObject* PlayerNode_tr = nullptr;
    engine::GameObject* PlayerContent_tr = nullptr;
    engine::GameObject* MyFriendsNode_tr = nullptr;
    engine::GameObject* MyFriendsContent_tr = nullptr;
    engine::GameObject* noFriendsNode_tr = nullptr;
    engine::GameObject* noPlayerNode_tr = nullptr;

private:
    void Subscribe(bool on);
    void SetTab(engine::GameObject* button, engine::GameObject* parent, float w, float h, const char* sprite);
    // True while the handlers are registered; it keeps Subscribe from registering or unregistering
    // twice.
    bool mSubscribed = false;
};

}  // namespace poke
