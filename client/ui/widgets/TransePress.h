#pragma once

#include <functional>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
}

namespace poke {

// A transparent overlay under small pop-ups: the first press on it switches
// it off, lets code react, then hands the same press to what lies beneath.
class TransePress : public engine::Component,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IDragHandler {
public:
    using PressFunc = std::function<void(engine::PointerEventData&, engine::GameObject*)>;
    using NeedTranse = std::function<bool(engine::GameObject*, engine::PointerEventData&)>;

    PressFunc mFunc;
    NeedTranse mNeedTranse;
    std::function<void()> mTranseInvoke;
    std::function<void()> mNoTranseInvoke;

    static TransePress* Get(engine::GameObject* ob);

    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& p0_) override {
        ENGINE_SLOT(TransePress, OnDrag, p0_);
    }

protected:
    // Switches ray catching of the overlay's own graphic.
    void SetCatching(bool on);

private:
    static std::vector<engine::RaycastResult>& mRayCast();
};

}  // namespace poke
