#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

class GameCommonBtn;

// The table's buttons: the five chips and three areas (inert until the round
// begin reaches betting, inert again at the settlement), the shared button
// bar with its help page, the table chat's sender, the close button and the
// others' head, which asks for the player list.
class RedBlackFightBtnListenerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int32_t kClickSound = 2;
    static constexpr const char* kHelpView = "help_view";
    static constexpr int32_t kHelpPage = 0;
    static constexpr int32_t kHelpRules = 5;
    static constexpr const char* kListView = "rb_list_view";
    static constexpr std::array<eMsg, 3> _mMs = {eMsg::eGameViewCreate, eMsg::eRBBeginAniDown, eMsg::eRBSettlement};

    ~RedBlackFightBtnListenerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void RegistBtnClick();
    // Chips and areas are always switched together.
    static void SetTouchesLive(bool live);
    // The chips and areas of the current view take bets.
    static bool TouchesLive();
    static void ChipNumberOnClick(engine::PointerEventData& data, engine::GameObject* ob);
    static void AreaOnClick(engine::PointerEventData& data, engine::GameObject* ob);
    static void OtherPlayerOnClick();
    static void GameCloseOnClick();
    static void OpenAssignedPage(int32_t page, int32_t rules);

    bool HasCommonBtn() const;

protected:
    RedBlackFightBtnListenerSystem();

private:
    std::unique_ptr<GameCommonBtn> _mCommonBtn;
    bool mSubscribed_ = false;
};

}  // namespace poke
