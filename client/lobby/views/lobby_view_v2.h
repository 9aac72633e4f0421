#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/core/role/PlayMethodType.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "role.pb.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class lobbyItem_1;

// The main lobby: the row of game tiles, the billboard (private table, free
// gold, tournament, winning goals), the head, the menu, the lobby chat icon,
// the advert-reward button, and private-table invitations. Main thread.
class lobby_view_v2 : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "lobby_view_v2";
    static constexpr int kButtonSound = 2;
    static constexpr const char* kGuestPromptKey = "PRIXEndFirst_date";
    static constexpr const char* kTournamentView = "dailyPrix_view1";
    static constexpr const char* kGuestPromptView = "joinLogin_view";
    static constexpr const char* kInviteView = "private_room";
    static constexpr float kTileWidth = 232.f;
    static constexpr float kTileSpacing = 18.f;

    ~lobby_view_v2() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Invitations: the next waiting one is shown when none is on screen.
    // The billboard's lucky-spin button stands while the lucky spin is open.
    void RefreshLuckySpin();
    void PrivateRoomOpen();
    void PrivateRoomClear();
    void OnPrivateGameInvite(const S2CMsgData& data);

    void RefreshHeadInfo();
    void RefreshRedPoints();
    void RefreshUnread();
    void RefreshRewardFromAds();
    void SetupDailyPrix();
    void RefreshDailyPrixText();
    void OnClickTournament();
    void OnClickPrivateTable();
    void OnClickLobbyChat();
    // Scrolls the row so that the tile of `type` is in view; false when no
    // tile shows it.
    bool ScrollToItem(PlayMethodType type);

    // The text of the tournament button for the current state, without the
    // clock's refresh.
    static std::string DailyPrixText(const role::PrixState& state, int64_t secondsLeft);
    // Whether a guest is shown the sign-in prompt before the tournament:
    // not yet today by the server's clock (an unreadable stored date is due).
    static bool GuestPromptDue(const std::string& stored, const std::string& today);
    // The server's calendar date now, as yyyy-MM-dd.
    static std::string ServerDate();

    // Survive the view: the invitation view clears the flag; the level-up
    // view flies rewards to the mail button.
    static inline bool IsOpenRivate_room = false;
    static inline glm::vec3 inboxPosition{0.f, 0.f, 0.f};

    engine::GameObject* AlphaEvent_tr = nullptr;
    engine::GameObject* dim_tr = nullptr;
    engine::GameObject* buychip_tr = nullptr;
    engine::GameObject* winning_tr = nullptr;
    engine::Text* headCoinLabel_txt = nullptr;
    engine::Text* headGemLabel_txt = nullptr;
    engine::Text* headName_txt = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::GameObject* roleInfoRedPoint_tr = nullptr;
    engine::Text* headLv_txt = nullptr;
    engine::GameObject* ItemsContainer_tr = nullptr;
    engine::GameObject* lobbyItem_tr = nullptr;
    engine::GameObject* lobbyItemScrollRect_tr = nullptr;
    engine::GameObject* Content_tr = nullptr;
    engine::GameObject* btnPrivateTable_tr = nullptr;
    engine::GameObject* btnFreeGold_tr = nullptr;
    engine::GameObject* btnTournament_tr = nullptr;
    engine::Text* signUpGame_txt = nullptr;
    engine::GameObject* btnFootball_tr = nullptr;
    engine::GameObject* btnLuckySpin_tr = nullptr;
    engine::GameObject* btnFriends_tr = nullptr;
    engine::GameObject* btnMail_tr = nullptr;
    engine::GameObject* mailRedPoint_tr = nullptr;
    engine::Text* mailNum_txt = nullptr;
    engine::GameObject* btnHelp_tr = nullptr;
    engine::GameObject* btnSetting_tr = nullptr;
    engine::GameObject* lobbyChat_tr = nullptr;
    engine::Text* unread_txt = nullptr;
    engine::GameObject* rewardFromAds_tr = nullptr;
    engine::GameObject* readyNode = nullptr;
    engine::GameObject* notReadyNode = nullptr;
    engine::Text* timeLabel = nullptr;

    engine::CanvasGroup* _totalAlpCom = nullptr;
    engine::CanvasGroup* _globalChatCom = nullptr;
    std::shared_ptr<ButtonWarp> tournament;
    std::vector<engine::Handle<lobbyItem_1>> mItems;
    std::map<int64_t, role::PrivateGameInviteNotify> inviteCache;
    int64_t _timeDailyPrix = -1;
    // The new-game offer waits for the lobby's first frame: a lobby opened and
    // closed within one call (a table's round end passing through it) offers nothing.
    bool mOfferPending_ = false;
    float mulOneTime = 0.f;
    float targetOneTime = 1.f;

private:
    void FindChildren();
    void InitLobbyItems();
    void BindButtons();
    void Subscribe(bool on);
    void ShowTableScene(bool show);
    void QueueNewGameOffer();

    engine::TweenBase _uiShowAni;
    engine::TweenBase _gobalChatIconAni;
    engine::TweenBase rewardFromAdsTween;
    engine::Handle<engine::GameObject> _scene;
    engine::Handle<engine::GameObject> _table;
    bool mSubscribed = false;
};

}  // namespace poke
