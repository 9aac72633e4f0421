#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "client/ui/widgets/TransePress.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace poke {

// The overlay with a registry of pop-up parts: showing one hides the
// previous one, and a press on the overlay hides them all and passes through.
class WarpTransePress : public TransePress {
public:
    using ShowAction = std::function<void(bool)>;
    using Check = std::function<bool(engine::GameObject*, engine::PointerEventData&)>;

    WarpTransePress();
    static WarpTransePress* GetTranse(engine::GameObject* ob);

    void RegistHideShow(engine::GameObject* tr, ShowAction ac);
    void RegistTranseCheckAc(Check ac);
    void SetShow(engine::GameObject* tr, bool showNot);
    void HideAll();
    bool CheckTranse(engine::GameObject* ob, engine::PointerEventData& data);

    engine::GameObject* mCurrentShow() const {
        ENGINE_SLOT(WarpTransePress, mCurrentShow);
        return mCurrentShow_.Get();
    }

    void Awake() override;

private:
    ShowAction* Find(engine::GameObject* tr);

    // In registration order, so HideAll hides them in that order.
    std::vector<std::pair<engine::ObjectRef, ShowAction>> mHideShowAc_;
    std::vector<Check> mTranseChecks_;
    engine::ObjectRef mCurrentShow_;
    engine::Handle<engine::Graphic> mTranseGraphic_;
};

}  // namespace poke
