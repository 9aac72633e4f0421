#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class HttpClient;
class Text;
}  // namespace engine

namespace poke {

class onlineNotificationItem;
class setItemSelector;

// The settings screen: the settings tab (account connection, anti-aliasing,
// language and six switches) and the user-agreement tab (privacy policy,
// terms of service). While shown it takes the invitation-code result (12405)
// from the lobby session, which takes it back when the view hides, and the
// push-friends answers (12411, 12413). Main thread.
class setting_view : public UIBase {
public:
    static constexpr const char* kName = "setting_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;

    enum tabEnum : int { setting = 0, userAgreement = 1 };
    enum AgreementIndex : int { Nothing = 0, PrivacyPolicy = 1, TermsOfService = 2 };

    setting_view();
    ~setting_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    void SetDetailView(tabEnum tab);
    void SetAgreementShow(AgreementIndex index);
    static std::string GetVersionDisplay(const std::string& version);
    // Reads the local version file and shows it; resumed once a frame.
    engine::Routine ReadVersionFile();
    // Sets the connect text and the account buttons by the current login.
    void ShowLoginType();
    // A new push-friends row from its template, or null when it is missing.
    onlineNotificationItem* CeateonlineNotificationItem();
    onlineNotificationItem* GetItemInSaveList(onlineNotificationItem* item);
    // Asks the pushes of the checked push-friends rows; once until its answer.
    void OnClickCreate();

    void OnClickClose();
    // Logs out (every view released), then starts the login of `loginType`.
    static void ConnectWith(int loginType);
    static void LogoutOnly();

    void OnInvitationCodeResult(const S2CMsgData& data);
    void OnNeedPushFriendsResult(const S2CMsgData& data);
    void OnPushFriendList(const S2CMsgData& data);

    tabEnum _curViewEnum = setting;
    AgreementIndex mCurAgreementIndex = Nothing;
    std::array<engine::GameObject*, 2> _normalTabs{};
    std::array<engine::GameObject*, 2> _selectTabs{};
    std::vector<engine::Handle<setItemSelector>> toggleItemList;
    std::vector<engine::Handle<onlineNotificationItem>> searchFriendsItemList;
    std::vector<engine::Handle<onlineNotificationItem>> saveItemList;
    std::vector<std::string> _notificationList;
    bool _isCanClick = true;

    engine::GameObject* tabSetting_tr = nullptr;
    engine::GameObject* tabUser_tr = nullptr;
    engine::Text* versionTip_txt = nullptr;
    engine::Text* accelerator_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* settingNode_tr = nullptr;
    engine::Text* connectRewardTips_txt = nullptr;
    engine::GameObject* btnFacebookConnect_tr = nullptr;
    engine::GameObject* btnGoogleConnect_tr = nullptr;
    engine::GameObject* btnAppleConnect_tr = nullptr;
    engine::GameObject* btnFacebookLogout_tr = nullptr;
    engine::GameObject* btnGoogleLogout_tr = nullptr;
    engine::GameObject* btnAppleLogout_tr = nullptr;
    engine::GameObject* anti_tr = nullptr;
    engine::GameObject* language_tr = nullptr;
    std::array<engine::GameObject*, 6> switchRows_tr{};
    engine::GameObject* userAgreementNode_tr = nullptr;
    engine::GameObject* btnPolicy_tr = nullptr;
    engine::GameObject* btnTermsOfService_tr = nullptr;
    engine::GameObject* noContent_tr = nullptr;
    engine::GameObject* content_tr = nullptr;
    engine::GameObject* showContent_tr = nullptr;
    engine::GameObject* content_0 = nullptr;
    engine::GameObject* content_1 = nullptr;
    // Looked up; they keep the template's texts.
    std::vector<engine::Text*> labels_txt;

private:
    void Register(bool on);
    void ReleaseRows();

    bool mRegistered = false;
    std::unique_ptr<engine::HttpClient> mHttp;
};

}  // namespace poke
