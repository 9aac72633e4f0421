#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/core/IMsg.h"
#include "client/core/eMsg.h"
#include "client/table/TableInterfaces.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
struct PointerEventData;
}  // namespace engine

namespace poke {

// The table's drop button: a plain button on the own turn before the pick,
// at other times of the round a toggle (grey: not dropping, green: will drop
// at the own next turn), with what a drop costs. Hidden, not greyed, while
// disabled. Main thread.
class DropButton : public ButtonWarp {
public:
    // The numbers of the server's drop states.
    enum eDropState : int32_t { eNormal = 0, eDropped = 1, eWillDrop = 2 };
    static constexpr float kPlainWidth = 117.f;
    static constexpr float kToggleWidth = 148.f;

    explicit DropButton(engine::GameObject* ob);
    // The wrapper on `ob`, kept alive by the object's click relay.
    static std::shared_ptr<DropButton> Create(engine::GameObject* ob);

    // Shows the button; only hides it when disabled.
    void SetBtnState(eBtnState state) override;
    void FreshInfo(int32_t state, bool showToggle, bool isPickCard);

    engine::Handle<engine::RectTransform> mBack;
    engine::Handle<engine::RectTransform> mToggle;
    engine::Handle<engine::RectTransform> mNotToggle;
    engine::Handle<engine::Text> mText;
    engine::Handle<engine::GameObject> mCoin;

private:
    void SetCost(bool isPickCard);
    void SetBackWidth(float width);
};

// Keeps the drop button in step with the round and asks for the drop: at once
// when a drop is pending or "DonTipsDrop" is stored, else through the drop
// confirmation. The server decides every drop. Main thread.
class DropBtnModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr const char* kNoTipsKey = "DonTipsDrop";

    ~DropBtnModel() override;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void DropBtnClick(engine::PointerEventData& ev, engine::GameObject* ob);

    void SetDrop();
    void FreshToucCardState();
    void FreshDropState();

    // Sends the drop request for the own seat.
    static void SendDrop();
    // The state of the controller's last drop reply; eNormal without one.
    static int32_t CurrentDropState();

    game_view* mGameView = nullptr;
    std::shared_ptr<DropButton> mDropBtn;
    std::array<eMsg, 7> mRegistMsg{eMsg::eGameViewCreate, eMsg::eThrowCardEffect, eMsg::eGameDeclarCallBack, eMsg::eDrop,
                                   eMsg::ePickCard,       eMsg::eFreshTurn,       eMsg::eDeclaringTime};

private:
    void Hide();
    bool mSubscribed_ = false;
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
