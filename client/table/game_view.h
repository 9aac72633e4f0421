#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/Gin3DPosModel.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableViewParts.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class GinPokeMono;
class GinTableModel;
class NumberShowAni;
class ShowPileAreaModel;
class view_effect;

// A model that shows the table chat's bubbles over the heads; the chat-bubble
// model is one, and the view routes the chat it is posted to the first.
class IGameChatPop {
public:
    virtual ~IGameChatPop() = default;
    virtual void ShowPop(const game::RoomChat& chat) = 0;
};

// A game-centre panel: set up once the table layer stands, shown and hidden
// with the view's centre switch.
class IGameCenter {
public:
    virtual ~IGameCenter() = default;
    virtual void Init(UIBase* ui) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The one table view of the gin family. It knows no rules: it binds its
// widgets, splits its table layer into the 3D scene, places the table on the
// scene's poses and hosts the ordered list of function models (five every
// table has, then the entered game's), routing the table's bus events and the
// back key to them. Main thread.
class game_view : public UIBase, public IMsg {
public:
    static constexpr const char* kViewName = "game_view";
    static constexpr int kStartClickSound = 2;
    static constexpr int kMyTurnSound = 15;
    static constexpr int kChatBadgeMax = 50;
    static constexpr int32_t kNoPointChange = 2147483647;
    static constexpr float kPickFlyTime = 0.3f;
    static constexpr float kHideHandTime = 0.5f;
    static constexpr float kWaitDotTime = 0.5f;
    static constexpr float kPointerRaise = 0.049f;
    static constexpr float kTableBtnShift = -80.f;
    // Room between the point figure's digits and its difference label.
    static constexpr float kPointLabelGap = 6.f;
    static constexpr const char* kBannerAtlas = "Assets/client_res/ui_atlas/cards/";

    // The lobby's private-table states.
    enum class ePrivateGameState : int32_t { NoPrivate = 0, PrivateMaster = 1, PrivateGuest = 2 };

    // What the view reads of the layers above the table; their owners install
    // it (the app, tests). Missing hooks read as: no creator, no tutorial, no
    // private table, no unread chat, the spin activity closed, no reward to
    // claim, 13-card rules, nothing extra to close.
    struct Hooks {
        std::function<std::shared_ptr<IGameViewCreator>()> creator;
        std::function<bool()> isInTutorial;
        std::function<ePrivateGameState()> privateState;
        // Vibrates once when the vibration setting is on.
        std::function<void()> vibrate;
        // Unread lobby chat plus unread table chat.
        std::function<int32_t()> unreadChat;
        // None: the lucky-spin activity is closed. Otherwise each task's state.
        std::function<std::optional<std::vector<int32_t>>()> spinTaskStates;
        // The "count" of row i of the spin conditions.
        std::function<int32_t(int32_t row)> spinCondition;
        std::function<bool()> canClaimOnlineReward;
        // The chosen play method is 10-card gin (faces without joker marks).
        std::function<bool()> isGin;
        // Closes what lies over the table and is not a view of the table's
        // own (settlement board, emoji panel, task dial, store).
        std::function<void()> closeTopPanels;
        // Closes the in-game store and task dial at release.
        std::function<void()> closeStoreAndDial;
        std::function<std::shared_ptr<view_effect>()> effects;
    };
    static void SetHooks(Hooks hooks);
    // What is installed, so an installer can change one field and set it back.
    static const Hooks& GetHooks();

    // The open table view, or none.
    static game_view* mIns() {
        ENGINE_SLOT_STATIC(game_view, mIns);
        return sIns;
    }

    ~game_view() override;

    void OnCreate() override;
    void OnHide() override;
    void OnRelease() override;
    bool IsAutoDisable() override;
    void BackBefore() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void AddGameViewFunction(const std::vector<std::shared_ptr<IGameViewFunctionModel>>& list);
    // The first model of the list, in list order, that is a T; none when none is.
    template <class T>
    T* GetFunctionModel() const {
        for (const auto& m : mModelFunctions)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<IGameViewFunctionModel>>& ModelFunctions() const {
        ENGINE_SLOT(game_view, ModelFunctions);
        return mModelFunctions;
    }
    // What the pile, cue, deal and throw models reach of this view. The head
    // controller in it answers through the view once the view has bound it.
    const TableViewParts& Parts() const {
        ENGINE_SLOT(game_view, Parts);
        return mParts_;
    }

    std::shared_ptr<Scene3dPosWarpItem> GetScenePos(e3DPos pos) const;
    void InitCardOperatorAndGroupOperator(ICardOperator* opercenter, float interDistance);
    void FreshPokes(int32_t cardValue);
    void SetCardJokerShow();
    void DiscardCard();
    void HideHandCard(bool immediat);
    void ShowWaitRivalText();
    void EndShowWaitRivalText();
    void EnableHistoryCardBtn();
    void ShowGameCenter(bool show);
    void EnableGinKikeInfo(bool show, int32_t num, const std::string& genStr);
    void SetPointTxtNum(int32_t num);
    void DisableTopUIs();
    void DisableAllTableThing();
    void SetBottomIconActive(bool show);
    void PrivaterGameBegin();
    void RefPrivateGameBtn();
    void RefGiftBagAmin();
    void SetHeadSrcPos();

    // Widgets, bound once by their paths under the view (the field bears the
    // path's last segment).
    engine::RectTransform* secondView_tr = nullptr;
    engine::RectTransform* Head3_tr = nullptr;
    engine::RectTransform* Head2_tr = nullptr;
    engine::RectTransform* Head1_tr = nullptr;
    engine::RectTransform* Head4_tr = nullptr;
    engine::RectTransform* Head5_tr = nullptr;
    engine::RectTransform* circleBlure_tr = nullptr;
    engine::RectTransform* Pointer_tr = nullptr;
    engine::RectTransform* area_declare_tr = nullptr;
    engine::RectTransform* cardRange_tr = nullptr;
    engine::RectTransform* Joker_tr = nullptr;
    engine::RectTransform* warnPick_tr = nullptr;
    engine::RectTransform* TableBtnRoot_tr = nullptr;
    engine::RectTransform* TableBtn_tr = nullptr;
    engine::RectTransform* pileCard_tr = nullptr;
    engine::Text* RemainCard_txt = nullptr;
    engine::RectTransform* Table_tr = nullptr;
    engine::RectTransform* ThrowCardParent_tr = nullptr;
    engine::RectTransform* throwTouch_tr = nullptr;
    engine::RectTransform* EmptyDesk_tr = nullptr;
    engine::RectTransform* backCardParent_tr = nullptr;
    engine::RectTransform* MaskImge_tr = nullptr;
    engine::RectTransform* GinLock_tr = nullptr;
    engine::Text* declareTime_txt = nullptr;
    engine::RectTransform* Clock_tr = nullptr;
    engine::Text* Clock_txt = nullptr;
    engine::RectTransform* InitCardPos_tr = nullptr;
    engine::RectTransform* CardPos_tr = nullptr;
    engine::RectTransform* GroupPos_tr = nullptr;
    engine::RectTransform* firstView_tr = nullptr;
    engine::RectTransform* JiesuanViewParent_tr = nullptr;
    engine::RectTransform* CardsJiesuanHold_tr = nullptr;
    engine::RectTransform* HeadParent_tr = nullptr;
    engine::Text* Point_txt = nullptr;
    engine::Text* Coin_txt = nullptr;
    engine::RectTransform* pickCardPos_tr = nullptr;
    engine::RectTransform* Head0_tr = nullptr;
    engine::RectTransform* Sort_tr = nullptr;
    engine::RectTransform* Start_tr = nullptr;
    engine::RectTransform* Invite_tr = nullptr;
    engine::RectTransform* Group_tr = nullptr;
    engine::RectTransform* ChipNum_tr = nullptr;
    engine::Text* NotifyBegin_txt = nullptr;
    engine::RectTransform* TopEv_tr = nullptr;
    engine::Image* netQuality_img = nullptr;
    engine::RectTransform* popParent_tr = nullptr;
    engine::Text* WaitRival_txt = nullptr;
    engine::Image* throwBack_img = nullptr;
    engine::Text* countdown_txt = nullptr;
    engine::RectTransform* trusteeship_tr = nullptr;
    engine::RectTransform* trusteCancel_tr = nullptr;
    engine::RectTransform* OutBtns_tr = nullptr;
    engine::RectTransform* selfDeclare_tr = nullptr;
    engine::Text* Declare2_txt = nullptr;
    engine::RectTransform* rightTopBtn_tr = nullptr;
    engine::RectTransform* Ol_rewards_tr = nullptr;
    engine::RectTransform* btn_inBox_tr = nullptr;
    engine::Text* Ol_rewards_schedule_txt = nullptr;
    engine::RectTransform* RecordBtn_tr = nullptr;
    engine::RectTransform* BtnDown_tr = nullptr;
    engine::RectTransform* dial_tr = nullptr;
    engine::RectTransform* Drop_tr = nullptr;
    engine::Text* drop_txt = nullptr;
    engine::RectTransform* Helper1_tr = nullptr;
    engine::Image* HelpGreen_img = nullptr;
    engine::Image* HelpGray_img = nullptr;
    engine::Image* HelpPure_img = nullptr;
    engine::Image* HelpSeq_img = nullptr;
    engine::Image* HelpScore_img = nullptr;
    engine::RectTransform* HelpRightBtn_tr = nullptr;
    engine::RectTransform* Helper_tr = nullptr;
    engine::Text* HelpPure_txt = nullptr;
    engine::Text* HelpSeq_txt = nullptr;
    engine::Text* HelpScore_txt = nullptr;
    engine::RectTransform* HelpLeftBtn_tr = nullptr;
    engine::RectTransform* helpBtn_tr = nullptr;
    engine::Image* HelpScoreTog_img = nullptr;
    engine::Image* HelpSeqTog_img = nullptr;
    engine::Image* HelpPureTog_img = nullptr;
    engine::Image* TogGreen_img = nullptr;
    engine::Image* TogGray_img = nullptr;
    engine::RectTransform* chatBtn_tr = nullptr;
    engine::RectTransform* chatPop_tr = nullptr;
    engine::Text* chatPop_txt = nullptr;
    engine::RectTransform* emojiBtn_tr = nullptr;
    engine::RectTransform* GinHelpBtn_tr = nullptr;
    engine::RectTransform* Down_tr = nullptr;
    engine::RectTransform* switchSound_tr = nullptr;
    engine::RectTransform* switchVib_tr = nullptr;
    engine::RectTransform* switchAssist_tr = nullptr;
    engine::RectTransform* BtnFeedBack_tr = nullptr;
    engine::RectTransform* BtnStore_tr = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* Ol_rewards_win_tr = nullptr;
    engine::RectTransform* rewards_schedule1_tr = nullptr;
    engine::RectTransform* rewards_schedule2_tr = nullptr;
    engine::RectTransform* rewards_schedule3_tr = nullptr;
    engine::RectTransform* rewards_schedule4_tr = nullptr;
    engine::RectTransform* rewards_schedule5_tr = nullptr;
    engine::RectTransform* TableInfoRoot_tr = nullptr;
    engine::RectTransform* TableInfo_tr = nullptr;
    engine::RectTransform* Item1_tr = nullptr;
    engine::RectTransform* Item2_tr = nullptr;
    engine::RectTransform* Item3_tr = nullptr;
    engine::RectTransform* Item4_tr = nullptr;

    std::shared_ptr<IGameData> mGameData;
    NumberShowAni* mPointTxt = nullptr;
    std::vector<GinPokeMono*> mCardsOb;
    int32_t mChatNum = 0;
    std::vector<IGameCenter*> mGameCenters;
    std::vector<std::shared_ptr<IGameViewFunctionModel>> mModelFunctions;
    GinTableModel* mTable = nullptr;
    Gin3DPosModel* m3DPoses = nullptr;
    ShowPileAreaModel* mShowPile = nullptr;
    IGameChatPop* mChatPop = nullptr;
    std::shared_ptr<ButtonWarp> Start_BW;
    IGroupCardFunc* mCardGroupFunc = nullptr;
    IGameViewHead* mGameHead = nullptr;
    bool isGin13Private = false;
    std::vector<std::shared_ptr<GameViewHeadInfo>> mHeadInfo;
    std::vector<eMsg> mLisenMs;
    engine::Image* mGinLockImg = nullptr;
    std::shared_ptr<engine::Sprite> mGenSprite;
    std::shared_ptr<engine::Sprite> mKikeSprite;
    std::vector<engine::RectTransform*> mHeadParents;

    // The events the view takes, in registration order.
    static const std::vector<eMsg>& ListenedEvents();

private:
    void BindWidgets();
    void ComposeModels();
    void FillParts();
    void PrivateMode();
    void SplitAndPlace();
    void FreshTurn();
    void OwnPick();
    void ChatBadge();
    void DialTask();
    void ReCreatCardObs();
    void ChipNumLayout();

    static inline game_view* sIns = nullptr;
    TableViewParts mParts_;
    engine::Handle<engine::RectTransform> mSecondView_;
    engine::Tween mInboxPunch_;
    glm::vec2 mHandRest_{0.f};
    bool mSplit_ = false;
};

// Registers the table view by its template name.
void RegisterGameView();

}  // namespace poke
