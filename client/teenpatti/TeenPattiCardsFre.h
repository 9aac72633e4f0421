#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class ButtonWarp;

// The deal: the boot chips, then three cards to every seated player.
class TeenPattiDealingCardsFre : public IUIFre {
public:
    void Fresh() override;
    // The running deal ends now; its end asks for the hand states.
    void ForceFresh() override;
    void Dispose() override;

    TeenPattiEffectPtr mEffect;

private:
    static void Next();
};

// Each queued seat's hand state: see button, state label, card tint.
class TeenPattiHandCardsFre : public IUIFre {
public:
    static constexpr int32_t kClickSound = 2;

    void Fresh() override;
    void ForceFresh() override;
    // Forgets the bound nodes; the next Fresh binds them again.
    void Dispose() override;

    // The card at `_index` of the seat gets the colour on "Card" and "cardback".
    void CardOp(int32_t _pos, int32_t _index, engine::Color _color);
    // The own see button: the seat number after the last "_" of the
    // clicked object's parent; only seat 0 asks to see.
    static void OnClickSee(engine::GameObject* _obj);

    std::map<int32_t, std::vector<engine::ObjectRef>> mCardsContainer;
    std::array<engine::ObjectRef, 5> mBtnList;
    std::array<engine::ObjectRef, 5> mLabelList;
    std::array<std::shared_ptr<ButtonWarp>, 5> mThanCardBtns;
    bool mInit = false;

private:
    void Bind();
    void Draw(const std::string& roleId);
};

// Turns the queued seats' cards face up (and down again) with their values.
class TeenPattiHandCardsAniFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    std::vector<TeenPattiEffectPtr> mEffects;
    // The latest turn of each seat, kept until it ends even when a later
    // refresh forgets it; a new turn of the same seat ends it first.
    std::array<TeenPattiEffectPtr, 5> mSeatTurns;
};

// Takes away the cards and marks of a seat whose player left.
class TeenPattiSingleCardsGrpFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
