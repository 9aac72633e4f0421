#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/rummy500/Rummy500Sort.h"
#include "client/core/eMsg.h"
#include "client/table/SystemBase.h"
#include "client/table/TopWindows.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
struct PointerEventData;
}  // namespace engine

namespace poke {

class ButtonWarp;
class ICalcMidder;
class rummy500_view;


// Every button of the Rummy 500 table view and the actions they start: the
// meld hints in turn, sorting, the stock draw, the pile window, discarding,
// the joker panel's backdrop, trusteeship, the private table, the heads'
// profiles, emoji, chat, help, score history, the top menu with its
// switches and the online rewards, switching table and leaving with what it
// costs. It also discards the last card by itself when no hint exists.
// It never writes to the connection: messages go out through eGameNetMsgSend.
// Main thread.
class Rummy500BtnListenerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr int kJokerCloseSound = 40;
    static constexpr float kToastSeconds = 3.f;
    static constexpr float kKickToastSeconds = 5.f;
    // Head clicks closer together than this (real seconds) open one profile.
    static constexpr double kHeadClickWindow = 0.5;
    static constexpr int32_t kPointEmoji = 15;
    static constexpr int32_t kPointSounds = 17;
    static constexpr int32_t kPointVibration = 18;
    // Online rewards until the activities land: none claimable, none claimed.
    static constexpr int32_t kRewardCount = 5;
    static constexpr const char* kSortBySuit = "Assets/client_res/ui_atlas/cards/btn_group.asset";
    static constexpr const char* kSortByRank = "Assets/client_res/ui_atlas/cards/btn_sort.asset";
    static constexpr const char* kGrey = "Assets/client_res/ui_atlas/lobby/btn_grey.asset";
    static constexpr const char* kHint = "Assets/client_res/ui_atlas/teenpatti/btn_show.asset";

    // What the buttons reach beside or above this layer; their owners install
    // it. Unset hooks do nothing, read as off and as no tutorial.
    struct Hooks {
        std::function<bool()> getSound;
        std::function<void(bool)> setSound;
        std::function<bool()> getVibration;
        std::function<void(bool)> setVibration;
        std::function<bool()> isInTutorial;
        // Whether the running tutorial has armed its click.
        std::function<bool()> hasClickTarget;
        std::function<void()> clearClickTarget;
        std::function<void()> triggerTutorial;
        // The hand fan's selected cards (their server values).
        std::function<std::vector<int32_t>()> selectedCards;
        // Sorts the hand (the fan posts the mode it applied) and lays it out.
        std::function<void()> sortHand;
        // Clears the hand fan's data.
        std::function<void()> rstFan;
        // The pile card a selection step that follows a pile take holds; none for any other step.
        std::function<std::optional<int32_t>(const ICalcMidder*)> pileTakeCard;
        // The joker panel under jokerChose_tr.
        std::function<void()> openJokerPanel;
        std::function<void()> closeJokerPanel;
        // The rules page of the help view with its tab.
        std::function<void(int32_t page, int32_t tab)> openHelpPage;
    };
    static void SetHooks(Hooks hooks);

    ~Rummy500BtnListenerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // The cost of leaving now: the leave point × the stake's point value × (seated players − 1).
    static int64_t LeaveCost();
    // Leaving costs: a round runs, the player is seated and it is no two-player match.
    static bool CostApplies();

    void OnClickHint();
    void CheckSettleOp();
    void OnClickPack();
    void OnClickSort();
    void ExitToLobbyExit();
    void MakeSwitchTable();
    void ShowSortBtn(eRy500SortEnum mode);
    void FreshHintBtn();
    void RefSwitchTableBtn();
    void RefOlRewardsState();
    void SetOlRewardsWin(bool open);
    void RefStartBtn();

    int32_t HintIndex() const;
    eRy500SortEnum NowSortEnum = eRy500SortEnum::eRank;
    bool MenuOpen() const;
    bool RewardOpen() const;

protected:
    Rummy500BtnListenerSystem();

private:
    enum class Top { None, Menu, Reward };
    void init();
    void InitGameMode();
    void TopWindowLogic();
    void registSoundAndVib();
    void CloseAllTop();
    void OpenTop(Top top);
    bool OverlayPasses(engine::GameObject* target, engine::PointerEventData& data);
    // Shows or hides the menu (Down_tr) or the reward window.
    TopWindows::ShowWindow ShowTopWindow();
    void RegistHeadClick();
    void OpenProfile(engine::GameObject* head);
    void KickHead(engine::GameObject* dec);
    void OnClickStart();
    std::shared_ptr<engine::Sprite> Sprite(std::shared_ptr<engine::Sprite>& cache, const char* key);
    // A button wrapper on `rt` calling `click` while this system lives.
    std::shared_ptr<ButtonWarp> Button(engine::RectTransform* rt, std::function<void()> click);
    // The pointer relay's click on `ob`, without sound or state.
    void Relay(engine::GameObject* ob, std::function<void()> click);

    std::vector<eMsg> mMs_;
    int32_t _hintIndex = -1;
    std::shared_ptr<ButtonWarp> _hintBtn;
    std::shared_ptr<ButtonWarp> _sortBtn;
    std::shared_ptr<ButtonWarp> _switchBtnWarp;
    std::shared_ptr<ButtonWarp> _start_BW;
    std::shared_ptr<engine::Sprite> _sortBySuitSp, _sortByRankSp, _greyByRankSp, _hintByRankSp;
    engine::Handle<rummy500_view> mView_;
    TopWindows mTop_;
    double mLastHeadClick_ = 0.0;
    bool mSubscribed_ = false;
    // The buttons may outlive the system; their handlers check this first.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
