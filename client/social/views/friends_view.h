/*
 * Declares the friends window as a UI view that also receives bus messages, together with its
 * constants, node pointers, row lists and countdown. Server replies and bus messages come in
 * through the public handlers, which build or change rows by way of the private helpers. The node
 * arrays are indexed by eTabEnum, and mRegistered keeps adding and removing the handlers in
 * balance.
 */
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class blackListItem;
class friendItem;
class normalRankItem;

// The friends window over the lobby: the top 25, the best of the day with its
// countdown, the player's friends and the blacklist. Each opening asks for the
// three rankings (and the blacklist when the player blocked anyone); while
// shown it takes the gift and unblock results and follows the friend and
// blacklist changes the lobby and the profile announce. Main thread.
class friends_view : public UIBase, public IMsg {
public:
    // The name under which UIManager closes this window.
    static constexpr const char* kName = "friends_view";
    // The view whose hiding brings the unblock handler back to this window.
    static constexpr const char* kProfileView = "roleinfo_view_v2";
    // The y at which the slide in starts and the slide out ends.
    static constexpr float defaultPos_y = -320.f;
    // The resting y of the open window.
    static constexpr float initPos_y = 190.f;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;
    // The value of a friend record's from() that lets a sent gift be followed by a Facebook
    // request.
    static constexpr int32_t kFacebookFriend = 2;
    inline static const std::string friendItemPath = "Assets/client_res/prefab/ui/friendItem.prefab";
    inline static const std::string blackListItemPath = "Assets/client_res/prefab/ui/blackListItem.prefab";
    inline static const std::string normalRankItemPath = "Assets/client_res/prefab/ui/normalRankItem.prefab";

    // The values are indexes into the tab and page arrays, so they have to run from 0 without gaps
    // and match the path tables.
    enum eTabEnum : int { eTop25 = 0, eMyFriends = 1, eBestOfDay = 2, eBlackList = 3 };

    ~friends_view() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(friends_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;
    // Returns false for every message, handled or not.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void SetTab(eTabEnum tab);
    void OnClickTab(eTabEnum tab);
    void OnClickClose();
    static std::string FormatTime(int32_t seconds);

    void OnTopTwentyFive(const S2CMsgData& data);
    void OnTopToday(const S2CMsgData& data);
    void OnFriendRanking(const S2CMsgData& data);
    void OnFriendGift(const S2CMsgData& data);
    void OnBlackListDetail(const S2CMsgData& data);
    void OnBlackListResult(const S2CMsgData& data);

    void AddBlackListRow(const std::string& role);
    void RemoveFriendRow(const std::string& role);
    void AddFriendRow(const role::FriendList& record);
    void UpdateFriendOnline(const role::RetFriendOnLine& state);

    // Rows in the order they were made, which can differ from the order on screen when the
    // player's own row is moved to the top.
    std::vector<engine::Handle<friendItem>> friendsItemList;
    std::vector<engine::Handle<blackListItem>> _blackListItemList;
    std::vector<engine::Handle<normalRankItem>> top25RankItemList;
    std::vector<engine::Handle<normalRankItem>> dailyRankItemList;
    // The records of the last ranking reply; rows added later by AddFriendRow have no entry here.
    std::vector<role::FriendList> friendsItemData;
    // Whole seconds left in the best of the day; below 1 the clock shows zeros.
    int32_t mSurplusTime = 0;
    // Frame time gathered since the last full second, in seconds.
    float _tmpTime = 0.f;
    eTabEnum _curTab = eTop25;

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    // An entry is null if the prefab lacks the node.
    std::array<engine::GameObject*, 4> tabButtons_tr{};
    std::array<engine::GameObject*, 4> tabSelected_tr{};
    std::array<engine::GameObject*, 4> pages_tr{};
    engine::Text* time_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* top25_Content_tr = nullptr;
    engine::GameObject* bestOfDay_Content_tr = nullptr;
    engine::GameObject* friendsContent_tr = nullptr;
    engine::GameObject* noFriendsNode_tr = nullptr;
    engine::GameObject* btnAddFriend_tr = nullptr;
    engine::GameObject* blackListContent_tr = nullptr;
    engine::GameObject* noBlackListItem_tr = nullptr;

private:
    void Register(bool on);
    void RegisterBlackListResult();
    void RankRows(const google::protobuf::RepeatedPtrField<role::TopList>& data, engine::GameObject* parent,
                  std::vector<engine::Handle<normalRankItem>>& list);
    friendItem* MakeFriendRow(const role::FriendList& record, int32_t index);
    void MakeBlackListRow(const role::BlackListItemInfo& entry);
    void ShowBlackListNote();
    void ReleaseRows();

    // True between Register(true) and Register(false), so that neither runs twice in a row.
    bool mRegistered = false;
    // Id of the profile's hide callback, needed to remove it; 0 means none is registered.
    StackUIManager::CallId mProfileHideCall = 0;
};

}  // namespace poke
