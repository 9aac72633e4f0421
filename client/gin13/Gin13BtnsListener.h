#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroup.h"
#include "client/core/IMsg.h"
#include "client/core/eMsg.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

class ButtonWarp;

// The buttons of a 13-card points table on top of the gin-family ones:
// sorting and grouping the hand, the two declare buttons, the previous
// round, help, switching table, the private-table buttons, cancelling
// auto-play, a player's profile from a head, the buttons that work only while
// a round is played, the leave confirmation with what leaving costs, and the
// auto-play marks. Main thread.
class Gin13BtnsListener : public GinBtnsListenerBase, public IMsg {
public:
    // Head clicks closer together than this (real seconds) open one profile.
    static constexpr double kHeadClickWindow = 0.5;
    static constexpr float kToastSeconds = 5.f;
    static constexpr float kHelperOpenX = 296.f;
    static constexpr float kHelperClosedX = -300.f;
    static constexpr float kHelperSlide = 0.3f;
    static constexpr float kHelperScale = 0.2f;
    static constexpr const char* kSortSprite = "Assets/client_res/ui_atlas/cards/btn_sort.asset";
    static constexpr const char* kGroupSprite = "Assets/client_res/ui_atlas/cards/btn_group.asset";
    static constexpr const char* kGreySprite = "Assets/client_res/ui_atlas/lobby/btn_grey.asset";

    // The tutorial as the gated buttons see it; its owner installs it. Unset:
    // no tutorial runs.
    struct TutorialHooks {
        std::function<bool()> isInTutorial;
        // Whether the running tutorial waits for a particular click.
        std::function<bool()> hasClickTarget;
        std::function<void()> clearClickTarget;
        std::function<void()> triggerTutorial;
    };
    static void SetTutorialHooks(TutorialHooks hooks);

    ~Gin13BtnsListener() override;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void EnableOnlyRunningBtns(bool enable);
    // The leave confirmation, or the leave itself when leaving costs nothing.
    virtual void ExitGame();
    // A click function for the six heads, with its own debounce.
    virtual PointerHandler HeadIconClick();

    void RefTrusteeshipState(const game::S2CChangeTrusteeShip& change);
    void RefAllHeadTrusteeshipState();

    void RecordBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void GinLockClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void SelfDeclareClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void SortBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void GroupBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void HelpBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void StartBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void InviteBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void PrivateRoomRemovePlayerClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void CancelTrusteCancel(engine::PointerEventData& ev, engine::GameObject* ob);
    void SwitchTableBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    // The hint panel's slides; the objective model binds their buttons.
    void HelpRightBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void HelpLeftBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);

    const std::array<std::shared_ptr<ButtonWarp>, 4>& OnlyRunningBtns() const {
        ENGINE_SLOT(Gin13BtnsListener, OnlyRunningBtns);
        return mOnlyRunningBtns;
    }

protected:
    void RegistBtnEvent() override;
    void SetBtnText() override;
    void RegistBtnsEvent();
    void InitOnlyRuningBtns();
    void RegistEvent();
    // The running-only buttons' four common steps.
    void ApplyRunningBtns(bool enable);
    // Sends the leave and leaves the table; nothing may touch this listener after it.
    static void QuitAndLeave();
    // Shows an empty-seat toast instead of nothing on a head without a player.
    virtual bool ToastEmptySeat() const;

    std::array<std::shared_ptr<ButtonWarp>, 4> mOnlyRunningBtns;
    std::array<eMsg, 6> mMsg{eMsg::eGameViewCreate,      eMsg::eGameDeclarCallBack,   eMsg::eClickExitGame,
                             eMsg::eRefOlRewardBtnState, eMsg::eRefTrusteeshipState, eMsg::eFreshPlayer};
    std::vector<GinPokeGroup> mGroupsLisValidTemp;
    std::vector<GinPokeGroup> mGroupsLisInvalidTemp;
    std::vector<GinPokeData> mCardsTemp;
    std::vector<GinPokeData> mCardsInvalid;

private:
    // The tutorial gate: false when a running tutorial waits for no click.
    static bool PassTutorialGate();
    static void AdvanceTutorial(bool clearFirst);
    void Slide(bool right);
    bool mSubscribed_ = false;
};

// The pool table's buttons: leaving costs no amount, the switch-table button
// never works, an empty seat's head tells so.
class ginPoolBtnListner : public Gin13BtnsListener {
public:
    void ExitGame() override;
    void EnableOnlyRunningBtns(bool enable) override;
    PointerHandler HeadIconClick() override;

protected:
    bool ToastEmptySeat() const override;
};

// The tournament table's buttons: the tournament's leave text and window, two
// heads only, no switching table, task dial or online rewards.
class ginPRIXBtnListner : public Gin13BtnsListener {
public:
    static constexpr const char* kPrixView = "dailyPrix_view1";

    void ExitGame() override;
    void EnableOnlyRunningBtns(bool enable) override;
    PointerHandler HeadIconClick() override;

protected:
    void RefOlRewardsState() override;
    bool ToastEmptySeat() const override;
};

}  // namespace poke
