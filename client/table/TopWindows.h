#pragma once

#include <functional>
#include <memory>

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

// The two windows a table's top buttons open, the menu and the online
// rewards, at most one at a time, over an overlay that catches the press
// that closes them. A press on the open window's own button reaches that
// button (so it closes, not opens again); any other press on the overlay
// closes both. The game shows and hides the windows. Main thread.
class TopWindows {
public:
    // Shows (`on`) or hides the menu window (`menu`) or the reward window.
    using ShowWindow = std::function<void(bool menu, bool on)>;
    using Passes = std::function<bool(engine::GameObject* target, engine::PointerEventData& data)>;

    // The overlay asks `passes` whether a press goes on to what lies under
    // it and calls `close` on a press it keeps; both stop once `alive` has expired.
    static void CatchPresses(engine::GameObject* overlay, std::weak_ptr<int> alive, Passes passes,
                             std::function<void()> close);

    // Both windows shut.
    void Close(const ShowWindow& show);
    // One window open; the overlay takes the next press again, wherever it lands.
    void Open(bool menu, engine::GameObject* overlay, const ShowWindow& show);
    // Whether a press on the overlay at `target` goes on: not when it lands on
    // the open window's button, which then gets the press itself.
    bool Pass(engine::GameObject* target, engine::PointerEventData& data, engine::GameObject* menuButton,
              engine::GameObject* rewardButton) const;

    bool MenuOpen() const;
    bool RewardOpen() const;

private:
    bool mMenuOpen_ = false;
    bool mRewardOpen_ = false;
};

}  // namespace poke
