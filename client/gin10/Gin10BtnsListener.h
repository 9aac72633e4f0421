#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/IMsg.h"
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

// The gin table's own buttons on top of the gin-family ones: gin/knock,
// sort and group, the private table's start, invite and remove marks, the
// trusteeship cancel, the rules, the switch-table button (wired, never
// enabled) and the two heads' profiles. It also keeps the trusteeship marks
// up to date and enables sort and group only while a round is played.
// Main thread.
class Gin10BtnsListener : public GinBtnsListenerBase, public IMsg {
public:
    // Head clicks closer together than this (real seconds) open one profile.
    static constexpr double kHeadClickWindow = 0.5;
    static constexpr float kToastSeconds = 5.f;
    static constexpr int32_t kKnockSound = 229;
    static constexpr int32_t kGinSound = 228;
    static constexpr int32_t kRulesPage = 0;
    static constexpr int32_t kRulesTab = 3;
    static constexpr const char* kSortSprite = "Assets/client_res/ui_atlas/cards/btn_sort.asset";
    static constexpr const char* kGroupSprite = "Assets/client_res/ui_atlas/cards/btn_group.asset";
    static constexpr const char* kGreySprite = "Assets/client_res/ui_atlas/lobby/btn_grey.asset";

    // The tutorial as the gated buttons see it; its owner installs it. Unset:
    // the controller's tutorial hook says whether one runs, and a running one
    // allows no button.
    struct TutorialHooks {
        std::function<bool()> isInTutorial;
        // Whether the running tutorial has set the button it allows.
        std::function<bool()> hasClickTarget;
        std::function<void()> clearClickTarget;
        std::function<void()> triggerTutorial;
    };
    static void SetTutorialHooks(TutorialHooks hooks);

    Gin10BtnsListener() { ENGINE_SLOT_CTOR(Gin10BtnsListener); }
    ~Gin10BtnsListener() override;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void EnableOnlyRunningBtns(bool enable);

    void RefTrusteeshipState(const game::S2CChangeTrusteeShip& change);
    void RefAllHeadTrusteeshipState();

    void GinLockClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void SortBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void GroupBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void HelpBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void StartBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void InviteBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void PrivateRoomRemovePlayerClick(engine::PointerEventData& ev, engine::GameObject* ob);
    void CancelTrusteCancel(engine::PointerEventData& ev, engine::GameObject* ob);
    void SwitchTableBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);

    // The sort (true) or group (false) order: melds first as analysed, then
    // the unmatched cards by suit and rank, or by rank and suit.
    void RearrangeCards(bool bySuit);

    const std::array<std::shared_ptr<ButtonWarp>, 2>& OnlyRunningBtns() const {
        ENGINE_SLOT(Gin10BtnsListener, OnlyRunningBtns);
        return mOnlyRunningBtns;
    }

protected:
    void RegistBtnEvent() override;
    void SetBtnText() override;
    void RegistGinBtns();
    void StandGroupAboveSort();
    PointerHandler HeadIconClick();

    std::array<std::shared_ptr<ButtonWarp>, 2> mOnlyRunningBtns;
    std::vector<GinPokeData> mNoGroupedCard_;
    std::vector<GinPokeData> mCards;

private:
    static bool PassTutorialGate();
    std::array<eMsg, 5> mMsg_{eMsg::eRefOlRewardBtnState, eMsg::eGameDeclarCallBack, eMsg::eGameViewCreate,
                              eMsg::eRefTrusteeshipState, eMsg::eFreshPlayer};
    bool mSubscribed_ = false;
};

}  // namespace poke
