#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/settings/ProfileSeasonTab.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace poke {

class roleinfo_view_v2;

// One row of the head chooser: row 0 the platform's head (the guest's or
// Apple's built-in picture, or the address of the last Google or Facebook
// sign-in), the others a built-in head each.
class HeadIconItem : public engine::Component {
public:
    // The row part of `row`, added and bound when it has none.
    static HeadIconItem* Get(engine::GameObject* row);
    void BindCom();
    void InitData(int32_t index, int32_t curId, roleinfo_view_v2* base, const std::string& url);
    void InitPlatformData(int32_t icon, const std::string& url);
    void UpdateChooseState(bool show);
    std::string GetHeadId() const;
    bool IsUrl() const;

    engine::GameObject* headImg = nullptr;
    engine::GameObject* chooseImg = nullptr;
    engine::GameObject* normalBg = nullptr;
    bool _IsHeadUrl = false;
    int32_t _iconId = 0;
    std::string _curUrl;
    engine::Handle<roleinfo_view_v2> _baseUi;
};

// The pop-up profile of one player, the own or another's: the information
// tab (head, name, id, level and its tips, money, highest win, games, the
// private-table time, the area), the performance tab, the season tab's
// frame, add, remove and block, and on the own profile the area chooser and
// the head chooser with the gender switch. Made anew for every opening.
class roleinfo_view_v2 : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "roleinfo_view_v2";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;
    static constexpr int32_t kForever = 2147483647;
    static constexpr int32_t kDaySeconds = 86400;
    static constexpr const char* kRoleInfoAtlas = "Assets/client_res/ui_atlas/roleinfo/";

    enum eTabEnum : int { eInformation = 0, ePerformance = 1, eSeason = 2 };

    // The statics every opener reaches (they live below the lobby and the
    // tables that set them).
    static inline RoleDisplayInfo& selectPlayerData = RoleProfile::selectPlayerData;
    static inline bool& canBeAsk = RoleProfile::canBeAsk;

    ~roleinfo_view_v2() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    ViewType GetViewType() override;
    bool IsFullScreenView() override;
    void BackBefore() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void Init();
    void RegistEvent();
    void RegistEvent_Information();
    void RegistMsg();
    void RegistMsg_Information();
    void UnRegistMsg();
    void UnRegistMsg_Information();

    void RequestInfo();
    void InitData(bool isSelf, bool isfriend);
    void SetTabInfo(eTabEnum tab);
    void InitData_Infomation(bool isSelf, bool isfriend, bool isfbfriend);
    void RefData_Infomation();
    void SetAreaImgInformation(int32_t area);
    void UpdateAddBlackListBtnActive(bool show);
    void SetPrivateTableTime(int32_t rootTime);
    static std::string TranslateTimeFormat(int32_t s);
    void RedPointFresh();
    bool IsRedPoint_Information() const;
    bool IsRedPoint_Performance() const;
    bool IsRedPoint_SeasonInfo() const;

    void OnClickTabInformation();
    void OnClickTabPerformance();
    void OnClickTabSeason();
    void OnClickClose();
    void OnClickAddFriend();
    void OnClickRemoveFriend();
    void OnClickAddBlackList();
    void OnClickOpenLvTips();
    void OnClickCloseLvTips();

    void FriendShipResponse(const S2CMsgData& data);
    void RemoveFriendResponse(const S2CMsgData& data);
    void ResponseAddBlackListResult(const S2CMsgData& data);

    // The area chooser.
    void OnClickChangeArea();
    void InitChooseAreaData(int32_t id);
    engine::GameObject* CreateAreaItem();
    void OnClickChooseAreaItem(engine::GameObject* row);
    void SetChooseAreaInfo(int32_t id);
    void OnClickConfirmChangeArea();
    void ResponseAreaChange(const S2CMsgData& data);
    void OnClickBackToInformation();

    // The head and gender chooser.
    void OnClickHeadImg();
    void InitChooseGenderAndHeadIconData();
    engine::GameObject* CreateHeadIconItem();
    void SetGenderShow(eGenderEnum g);
    void OnClickChangeGenderBoy();
    void OnClickChangeGenderGirl();
    void OnClickChooseHeadIcon(HeadIconItem* row);
    void OnClickChangeGenderConfirm();
    void ResponseChangeHeadIcon(const S2CMsgData& data);

    eTabEnum _curTab = eInformation;
    bool mIsSelf = false;
    std::string mCurOperatorRoleID;
    bool updatePrivateTable = false;
    int32_t surplusPrivateTableSec = 0;
    float tmpTabelTime = 0.f;
    bool mCanAddBlackList = false;
    // The open animation has not ended yet.
    bool mOpening = false;

    bool _initChooseArea = false;
    int32_t _initChooseAreaId = -1;
    engine::GameObject* _curChooseAreaItem = nullptr;
    bool _canBeAsk = true;
    bool _initChooseGender = false;
    eGenderEnum _curGender = eGenderEnum::eBoy;
    std::shared_ptr<engine::Sprite> _normalGenderSp;
    std::shared_ptr<engine::Sprite> _chooseGenderSp;
    std::vector<engine::Handle<HeadIconItem>> headIconItems;
    engine::Handle<HeadIconItem> _curChooseHeadItem;

    engine::GameObject* maskBg_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* tabInformation_tr = nullptr;
    engine::GameObject* tabInfoRedPoint_tr = nullptr;
    engine::GameObject* tabPerformance_tr = nullptr;
    engine::GameObject* tabPerformanceRedPoint_tr = nullptr;
    engine::GameObject* tabSeason_tr = nullptr;
    engine::GameObject* tabSeasonRedPoint_tr = nullptr;
    engine::GameObject* informationNode_tr = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* userName_txt = nullptr;
    engine::Text* id_txt = nullptr;
    engine::GameObject* lvStar_tr = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::Text* coins_txt = nullptr;
    engine::Text* gems_txt = nullptr;
    engine::Text* highestWinLabel_txt = nullptr;
    engine::Text* roundDetailLabel_txt = nullptr;
    engine::Text* PrivateTableLabel_txt = nullptr;
    engine::Image* Area_img = nullptr;
    engine::GameObject* BtnChangeArea_tr = nullptr;
    engine::GameObject* btnRemoveFriend_tr = nullptr;
    engine::GameObject* btnAddFriend_tr = nullptr;
    engine::GameObject* btnAddBlackList_tr = nullptr;
    engine::GameObject* performanceNode_tr = nullptr;
    engine::GameObject* seasonNode_tr = nullptr;
    engine::GameObject* lvTipsNode_tr = nullptr;
    engine::GameObject* lvTipsMask_tr = nullptr;
    engine::Text* levelInfo_txt = nullptr;
    engine::Text* levelDes_txt = nullptr;

    engine::GameObject* chooseAreaNode_tr = nullptr;
    engine::GameObject* chooseAreaMask_tr = nullptr;
    engine::Text* chooseAreaTitle_txt = nullptr;
    engine::GameObject* btnConfirmArea_tr = nullptr;
    engine::GameObject* areaItem_tr = nullptr;
    engine::GameObject* AreaContent_tr = nullptr;
    engine::GameObject* btnCloseArea_tr = nullptr;
    engine::Image* curChooseArea_img = nullptr;
    engine::GameObject* chooseHeadIcon_tr = nullptr;
    engine::GameObject* chooseHeadIconMask_tr = nullptr;
    engine::Text* chooseHeadIcon_txt = nullptr;
    engine::GameObject* btnChooseGender_tr = nullptr;
    engine::GameObject* headIcon_tr = nullptr;
    engine::GameObject* HeadIconContent_tr = nullptr;
    engine::GameObject* btnCloseHeadIcon_tr = nullptr;
    engine::GameObject* btnGenderBoy_tr = nullptr;
    engine::GameObject* btnGenderGirl_tr = nullptr;

private:
    // The season tab's content is its own part, made with the shown player's data.
    // Each selection of the season tab.
    void SeasonTabSelected();
    // The view's release.
    void ReleaseSeasonTab();
    std::unique_ptr<ProfileSeasonTab> mSeasonTab;

    void Subscribe(bool on);
    void ShowAreaPicture(engine::Image* image, const std::string& key);
    // The scroll area of a chooser's row container (the parent of its parent).
    static engine::GameObject* ScrollOf(engine::GameObject* content);
    void PassDrags(engine::GameObject* row, engine::GameObject* content);

    bool mRegistered = false;
    bool mSubscribed = false;
    bool mShownData = false;
};

}  // namespace poke
