/*
 * Keeps two open flags and turns changes to them into show and hide calls that the game supplies,
 * so no window is touched directly. CatchPresses hooks an overlay once: its predicate asks the
 * game, which can answer with Pass, and its press action runs the game's `close`, from which Close
 * can be called. Open and Close set the flags that Pass reads, so both must be called in step with
 * what is on screen.
 */
#include "client/table/TopWindows.h"

#include <utility>

#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace poke {

namespace {

constexpr const char* kNoSlots = "the shared top-window body takes no patch; a game slots its own operations";

}  // namespace

void TopWindows::CatchPresses(engine::GameObject* overlay, std::weak_ptr<int> alive, Passes passes,
                              std::function<void()> close) {
    ENGINE_NO_SLOT(kNoSlots);
    if (!overlay) return;
    TransePress* press = TransePress::Get(overlay);
    // An expired `alive` or an empty `passes` lets the press go on. The tests run left to right,
    // so `passes` is not called once its owner is gone.
    press->mNeedTranse = [alive, passes = std::move(passes)](engine::GameObject* target, engine::PointerEventData& data) {
        return alive.expired() || !passes || passes(target, data);
    };
    press->mFunc = [alive, close = std::move(close)](engine::PointerEventData&, engine::GameObject*) {
        if (!alive.expired() && close) close();
    };
}

void TopWindows::Close(const ShowWindow& show) {
    ENGINE_NO_SLOT(kNoSlots);
    // Cleared before the callbacks, so a `show` that asks MenuOpen or RewardOpen already reads
    // false. They are cleared even when `show` is empty.
    mMenuOpen_ = mRewardOpen_ = false;
    if (!show) return;
    show(true, false);
    show(false, false);
}

void TopWindows::Open(bool menu, engine::GameObject* overlay, const ShowWindow& show) {
    ENGINE_NO_SLOT(kNoSlots);
    if (overlay)
        if (auto* g = overlay->GetComponent<engine::Graphic>()) g->raycastTarget = true;
    (menu ? mMenuOpen_ : mRewardOpen_) = true;
    if (show) show(menu, true);
}

bool TopWindows::Pass(engine::GameObject* target, engine::PointerEventData& data, engine::GameObject* menuButton,
                      engine::GameObject* rewardButton) const {
    ENGINE_NO_SLOT(kNoSlots);
    EventListener* relay = nullptr;
    // The press may land on a child of a button, such as its label, so the search climbs to the
    // nearest object with an EventListener. The climb ends there even when that object is neither
    // of the two buttons.
    for (engine::GameObject* at = target; at && !relay; at = at->parent()) relay = at->GetComponent<EventListener>();
    if (!relay) return true;
    const bool open = (menuButton && relay->gameObject() == menuButton && mMenuOpen_) ||
                      (rewardButton && relay->gameObject() == rewardButton && mRewardOpen_);
    if (!open) return true;
    relay->OnPointerDown(data);
    return false;
}

bool TopWindows::MenuOpen() const {
    ENGINE_NO_SLOT(kNoSlots);
    return mMenuOpen_;
}

bool TopWindows::RewardOpen() const {
    ENGINE_NO_SLOT(kNoSlots);
    return mRewardOpen_;
}

}  // namespace poke
