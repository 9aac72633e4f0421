#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/eMsg.h"
#include "client/malay/MalayRyButtonHosts.h"
#include "client/table/SystemBase.h"
#include "client/table/TopWindows.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace poke {

class ButtonWarp;
class malayRy_view;

// The Malay table's buttons: binds them when the table view exists, turns a
// change of the hand selection into tips on the table groups, shows sort and
// hint after the deal and greys them with the hand once the player has
// folded or is out. Sort, hint, leave, emoji, chat, help, trusteeship
// cancel, the top menu with its switches, the online-reward window and the
// store. Requests go out through eGameNetMsgSend. Main thread.
class MalayRyBtnListenerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr int32_t kPointEmoji = 15;
    static constexpr int32_t kPointSounds = 17;
    static constexpr int32_t kPointVibration = 18;
    static constexpr int32_t kHelpPage = 0;
    static constexpr int32_t kHelpRulesEntry = 7;
    static constexpr int32_t kGoldPage = 0;
    static constexpr int32_t kRewardCount = 5;

    ~MalayRyBtnListenerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // What eGameViewCreate does; the table flow never calls it.
    void InitView();
    // Nothing: the heads bind their own clicks.
    void RegistHeadClick();

    void RegistEvent();
    void InitViewWhenDealingEnd();
    void CalcTipsWhenHasSelectedCards();
    void DisableHandCardsAndBtns();

    void OnClickSort();
    void OnClickHint();
    void OnClickLeave();
    void OnClickEmoji();
    void OnClickChat();
    void OnClickHelp();
    void OnClickStore();
    void CancelTrusteCancel();

    void TopWindowLogic();
    void SetOlRewardsWin(bool show);
    void RefOlRewardsState();
    void registSoundAndVib();

    bool MenuOpen() const;
    bool RewardOpen() const;

protected:
    MalayRyBtnListenerSystem();

private:
    void CloseAllTop();
    // The menu or the reward window: every press on its button opens it.
    void OpenTop(bool menu);
    // Whether a press on the overlay goes on to what lies beneath.
    bool OverlayPasses(engine::GameObject* target, engine::PointerEventData& data);
    // Shows or hides the menu (Down_tr) or the reward window.
    TopWindows::ShowWindow ShowTopWindow();
    // A button wrapper on `rt` calling `click` while this system lives.
    std::shared_ptr<ButtonWarp> Button(engine::RectTransform* rt, std::function<void()> click);

    std::array<eMsg, 6> mMs_{eMsg::eGameViewCreate, eMsg::eDealingEnd,   eMsg::eFreshTipWhenHasSelCard,
                             eMsg::eHeadCreateDown, eMsg::eFreshPlayer, eMsg::eMalayRyHandCardsAndBtnsDisable};
    engine::Handle<malayRy_view> mView_;
    std::shared_ptr<ButtonWarp> _sortBtn;
    std::shared_ptr<ButtonWarp> _hintBtn;
    TopWindows mTop_;
    bool mSubscribed_ = false;
    // The buttons outlive the system; their handlers check this first.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
