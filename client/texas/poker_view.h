#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/texas/ITexasTableView.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class GameCommonBtn;

// The hold'em table's screen. It holds no game logic: at creation it finds
// every node of its template, groups them per seat and slot, builds the
// common buttons, becomes the table data's view and posts eGameViewCreate.
// A template that lacks any node is not made: each missing path is logged
// and the table quits on the next frame. Main thread only.
class poker_view : public UIBase, public ITexasTableView {
public:
    static constexpr const char* kViewName = "poker_view";
    static constexpr const char* kHelpView = "help_view";
    static constexpr int32_t kHelpPage = 0;
    static constexpr int32_t kHelpRulesTab = 6;
    static constexpr int32_t kSeats = 5;

    // One seat's head, its parts found below the head object.
    struct HeadUIData {
        explicit HeadUIData(engine::GameObject* head);
        engine::Handle<engine::GameObject> mObject;
        engine::Handle<engine::Image> mHead;
        engine::Handle<engine::RectTransform> mCoinControl;
        engine::Handle<engine::Text> mCoinTxt;
        engine::Handle<engine::RectTransform> mBar;
        engine::Handle<engine::Image> mTimeImg;
        engine::Handle<engine::RectTransform> mFold;
        engine::Handle<engine::RectTransform> mObserver;
        engine::Handle<engine::RectTransform> mRobot;
    };

    // A seat's bet label: the amount on the label object, the action's name
    // on its child "turnState".
    struct TurnState {
        explicit TurnState(engine::GameObject* label);
        engine::Handle<engine::Text> mTurnNumber;
        engine::Handle<engine::Text> mTurnState;
    };

    // Builds a seat's head object under its anchor.
    using HeadFactory = std::function<engine::GameObject*(int32_t seat, engine::GameObject* anchor)>;

    // The view class under its template name.
    static void Register();
    // The help page a table button opens; a missing view is logged.
    static void OpenAssignedPage(int32_t page, int32_t tab);

    ~poker_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool IsAutoDisable() override;

    // False when the template lacked a node and the view was not made.
    bool IsMade() const {
        ENGINE_SLOT(poker_view, IsMade);
        return mMade;
    }

    // The view is not made after all: it goes, and the table quits on the next
    // frame (after the entry's connect, so no enter is sent).
    void Refuse();

    engine::RectTransform* GetDealCardTr(int32_t i) const;
    engine::RectTransform* GetHead(int32_t i) const;
    // None before CreateHead or for a seat whose head was not made.
    const HeadUIData* GetHeadUi(int32_t i) const;
    int32_t GetHeadIdx(const engine::GameObject* node) const;
    engine::RectTransform* GetSettleCard(int32_t i) const;
    engine::Text* GetSettleCardTxt(int32_t i) const;
    engine::RectTransform* GetSubCard(int32_t i) const;
    engine::Text* GetSubCardTxt(int32_t i) const;
    engine::RectTransform* GetDeskCardPos(int32_t i) const;
    GameCommonBtn* GetCommonBtn() const;
    // Asks the factory for each seat's head; false (logged) when one was not made.
    bool CreateHead(const HeadFactory& factory);
    // Gives a label back to the seat's cache (hidden, opaque again); a label
    // without its amount text is ignored.
    void CacheTurnState(int32_t s, engine::GameObject* label);
    engine::GameObject* CreateTurnState(int32_t s);

    // What the table data reaches. A bet label of the seat: its cache's last
    // one (moved back to the template label's place), else a new copy of the
    // seat's template label beside it. None for a seat outside 0 to 4.
    engine::GameObject* GetTurnState(int32_t uiPos) override;
    engine::GameObject* GetHeadBar(int32_t uiPos) override;
    engine::GameObject* GetDealCard(int32_t index) override;
    engine::GameObject* GetPotNode() override;

    engine::RectTransform* deal0_tr = nullptr;
    engine::RectTransform* card0_tr = nullptr;
    engine::RectTransform* card1_tr = nullptr;
    engine::RectTransform* deal1_tr = nullptr;
    engine::RectTransform* card2_tr = nullptr;
    engine::RectTransform* card3_tr = nullptr;
    engine::RectTransform* deal2_tr = nullptr;
    engine::RectTransform* card4_tr = nullptr;
    engine::RectTransform* card5_tr = nullptr;
    engine::RectTransform* deal3_tr = nullptr;
    engine::RectTransform* card6_tr = nullptr;
    engine::RectTransform* card7_tr = nullptr;
    engine::RectTransform* deal4_tr = nullptr;
    engine::RectTransform* card8_tr = nullptr;
    engine::RectTransform* card9_tr = nullptr;
    engine::RectTransform* DeskCard0_tr = nullptr;
    engine::RectTransform* DeskCard1_tr = nullptr;
    engine::RectTransform* DeskCard2_tr = nullptr;
    engine::RectTransform* DeskCard3_tr = nullptr;
    engine::RectTransform* DeskCard4_tr = nullptr;
    engine::RectTransform* head0_tr = nullptr;
    engine::RectTransform* head1_tr = nullptr;
    engine::RectTransform* head2_tr = nullptr;
    engine::RectTransform* head3_tr = nullptr;
    engine::RectTransform* head4_tr = nullptr;
    engine::RectTransform* headAniInfo_tr = nullptr;
    engine::RectTransform* flame_tr = nullptr;
    engine::RectTransform* texasWin_tr = nullptr;
    engine::RectTransform* RatioTexasTypeShow_tr = nullptr;
    engine::RectTransform* selfCards_tr = nullptr;
    engine::RectTransform* ratioResultShow_tr = nullptr;
    engine::RectTransform* ratioShowBtn_tr = nullptr;
    engine::RectTransform* eyeShow_tr = nullptr;
    engine::RectTransform* eyeHide_tr = nullptr;
    engine::RectTransform* betTotal1_tr = nullptr;
    engine::Text* betTotalNum1_txt = nullptr;
    engine::Text* settleNum_txt = nullptr;
    engine::RectTransform* turnNumber0_tr = nullptr;
    engine::RectTransform* turnNumber1_tr = nullptr;
    engine::RectTransform* turnNumber2_tr = nullptr;
    engine::RectTransform* turnNumber3_tr = nullptr;
    engine::RectTransform* turnNumber4_tr = nullptr;
    engine::RectTransform* fold_tr = nullptr;
    engine::RectTransform* call_tr = nullptr;
    engine::Text* callNum_txt = nullptr;
    engine::RectTransform* allIn_tr = nullptr;
    engine::RectTransform* check_tr = nullptr;
    engine::RectTransform* add_tr = nullptr;
    engine::RectTransform* predicFold_tr = nullptr;
    engine::RectTransform* predicFoldChoose_tr = nullptr;
    engine::RectTransform* predicCheck_tr = nullptr;
    engine::RectTransform* predicCheckChoose_tr = nullptr;
    engine::RectTransform* predicCall_tr = nullptr;
    engine::Text* predicCallNum_txt = nullptr;
    engine::RectTransform* predicCallChoose_tr = nullptr;
    engine::RectTransform* predicAnyCall_tr = nullptr;
    engine::RectTransform* predicAnyCallChoose_tr = nullptr;
    engine::RectTransform* SettleBack_tr = nullptr;
    engine::Text* texasTypeInfo_txt = nullptr;
    engine::RectTransform* settleCard0_tr = nullptr;
    engine::Text* settleCard0_txt = nullptr;
    engine::RectTransform* settleCard1_tr = nullptr;
    engine::Text* settleCard1_txt = nullptr;
    engine::RectTransform* settleCard2_tr = nullptr;
    engine::Text* settleCard2_txt = nullptr;
    engine::RectTransform* settleCard3_tr = nullptr;
    engine::Text* settleCard3_txt = nullptr;
    engine::RectTransform* settleCard4_tr = nullptr;
    engine::Text* settleCard4_txt = nullptr;
    engine::RectTransform* cardAdd_tr = nullptr;
    engine::RectTransform* subCard0_tr = nullptr;
    engine::Text* subCard0_txt = nullptr;
    engine::RectTransform* subCard1_tr = nullptr;
    engine::Text* subCard1_txt = nullptr;
    engine::RectTransform* subCard2_tr = nullptr;
    engine::Text* subCard2_txt = nullptr;
    engine::RectTransform* subCard3_tr = nullptr;
    engine::Text* subCard3_txt = nullptr;
    engine::RectTransform* PopEmojiShow_tr = nullptr;
    engine::RectTransform* commonBtns_tr = nullptr;
    engine::RectTransform* TopEv_tr = nullptr;
    engine::RectTransform* btnOnlineReward_tr = nullptr;
    engine::RectTransform* btn_inBox_tr = nullptr;
    engine::Text* Ol_rewards_schedule_txt = nullptr;
    engine::RectTransform* btnMenu_tr = nullptr;
    engine::RectTransform* btnEmoji_tr = nullptr;
    engine::RectTransform* btnChat_tr = nullptr;
    engine::RectTransform* chatRedPoint_tr = nullptr;
    engine::Text* chatRedPointTips_txt = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* btnHelp_tr = nullptr;
    engine::RectTransform* Ol_rewards_win_tr = nullptr;
    engine::RectTransform* rewards_schedule1_tr = nullptr;
    engine::RectTransform* rewards_schedule2_tr = nullptr;
    engine::RectTransform* rewards_schedule3_tr = nullptr;
    engine::RectTransform* rewards_schedule4_tr = nullptr;
    engine::RectTransform* rewards_schedule5_tr = nullptr;
    engine::RectTransform* Down_tr = nullptr;
    engine::RectTransform* switchSound_tr = nullptr;
    engine::RectTransform* switchVib_tr = nullptr;
    engine::RectTransform* switchAssist_tr = nullptr;
    engine::RectTransform* BtnFeedBack_tr = nullptr;
    engine::RectTransform* BtnStore_tr = nullptr;
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* BtnClose_tr = nullptr;
    engine::RectTransform* addCoinRoot_tr = nullptr;
    engine::RectTransform* addPro_tr = nullptr;
    engine::Text* slider0_txt = nullptr;
    engine::Text* slider1_txt = nullptr;
    engine::Text* slider2_txt = nullptr;
    engine::RectTransform* addBtn_tr = nullptr;
    engine::RectTransform* subBtn_tr = nullptr;
    engine::RectTransform* halfPoolBtn_tr = nullptr;
    engine::RectTransform* AllPoolBtn_tr = nullptr;
    engine::RectTransform* AllInBtn_tr = nullptr;
    engine::RectTransform* confire_tr = nullptr;
    engine::Text* AddBetShow_txt = nullptr;
    engine::RectTransform* AutoBuy_tr = nullptr;
    engine::Text* halfOneBetNum_txt = nullptr;
    engine::Text* buyInNum_txt = nullptr;
    engine::RectTransform* AutoBuyIn_tr = nullptr;
    engine::RectTransform* waitingPlayer_tr = nullptr;
    engine::Text* waitingPlayer_txt = nullptr;
    engine::Text* remainCoin_txt = nullptr;
    engine::RectTransform* robot_tr = nullptr;
    engine::RectTransform* robotBtn_tr = nullptr;

private:
    // Every node of the template; false when any is missing (each logged).
    bool Init();
    void InitArrayInfo();
    void CreateCommonBtn();

    bool mMade = false;
    std::array<engine::RectTransform*, 10> mDealCards{};
    std::array<engine::RectTransform*, kSeats> mHeadPoses{};
    std::array<engine::RectTransform*, 5> mDeskCardPoses{};
    std::array<engine::RectTransform*, kSeats> mTurnNumbers{};
    std::array<engine::RectTransform*, 5> mSettleCards{};
    std::array<engine::Text*, 5> mSettleCardTxts{};
    std::array<engine::RectTransform*, 4> mSubCards{};
    std::array<engine::Text*, 4> mSubCardTxts{};
    std::array<std::vector<engine::Handle<engine::GameObject>>, kSeats> mTurnState;
    std::vector<std::unique_ptr<HeadUIData>> mHeadUIs;
    std::unique_ptr<GameCommonBtn> mCommonBtn;
};

}  // namespace poke
