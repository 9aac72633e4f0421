#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace poke {

class WarpTransePress;

// The button bar the hold'em and red/black tables share: the drop-down menu
// (store, sound and vibration switches), the online reward with its window,
// help, emoji chat and global chat. Every pop-out part is registered on one
// pass-through overlay, so opening one closes the others and a touch
// elsewhere closes them all. Also the click throttles and table helpers those
// tables use.
class GameCommonBtn {
public:
    using Action = std::function<void()>;
    using TranseGet = std::function<engine::GameObject*()>;
    using TimeGet = std::function<float()>;
    using TimeSet = std::function<void(float)>;

    static constexpr int kClickSound = 2;
    static constexpr float kSwitchTableSeconds = 10.f;
    static constexpr float kWarnSeconds = 5.f;
    // Click-log points of the two switches.
    static constexpr int kSoundsPoint = 17;
    static constexpr int kVibrationPoint = 18;

    // The online reward's table part: shows and hides its window's steps.
    struct OnlineRewardPanel {
        Action show;
        Action hide;
    };
    // What the bar asks of the subsystems above the table.
    struct Hooks {
        std::function<void()> openGoldStore;
        std::function<int()> rewardsNum;
        std::function<std::string()> rewardsSchedule;
        std::function<OnlineRewardPanel(engine::GameObject* root)> addOnlineReward;
        std::function<int()> privateRoomTime;
        std::function<void()> openPrivatePurchase;
        std::function<bool()> getSound;
        std::function<void(bool)> setSound;
        std::function<bool()> getVibration;
        std::function<void(bool)> setVibration;
        // The chat rules' notice; the table's own one unless set.
        std::function<void(Action agree)> showChatWarm;
        // A toast; TipsMessage unless set.
        std::function<void(const std::string& text, float seconds)> toast;
    };
    static void SetHooks(Hooks hooks);
    // What is installed, so an installer can change one field and set it back.
    static const Hooks& GetHooks();

    GameCommonBtn(engine::GameObject* root, TranseGet transeGet, Action helpAc);

    WarpTransePress* GetTranseClick() const;

    // A handler that runs `action` only when more than `timeFrequen` real
    // seconds have passed since the last accepted click (the last starts at
    // 0, the start of the app); otherwise it shows `warn` for 5 s, if any.
    static PointerHandler WarpClickFrequency(Action action, float timeFrequen, const std::string& warn);
    // The same with the last accepted time kept by the caller.
    static PointerHandler WarpClickFrequency(Action action, TimeGet getNow, TimeSet setNow, float timeFrequen,
                                             const std::string& warn);
    // A switch-table button's handler: its label counts the 10 s down.
    static PointerHandler SwitchBtnClick(engine::GameObject* showText, Action action, TimeGet getNow,
                                         TimeSet setNow);
    static void InviteFriends();
    static void ShowRoleInfo(const std::any& info);

    bool MenuShown() const {
        ENGINE_SLOT(GameCommonBtn, MenuShown);
        return *mMenuShow_;
    }
    bool RewardShown() const {
        ENGINE_SLOT(GameCommonBtn, RewardShown);
        return *mRewardShow_;
    }

private:
    void BindMenu();
    void BindOnlineReward();
    void BindHelp();
    void BindStore();
    void BindEmojiChat();
    void BindGlobalChat();
    void BindSwitches();
    void FreshOnlineReward();
    // A button whose click runs `click` and then shows `part` on the overlay.
    void BindShowing(engine::GameObject* part, Action click);

    engine::Handle<engine::GameObject> mRoot_;
    engine::Handle<WarpTransePress> mWarp_;
    Action mHelpAc_;
    OnlineRewardPanel mReward_;
    // Shared with the bindings, which the buttons' listeners keep.
    std::shared_ptr<bool> mMenuShow_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> mRewardShow_ = std::make_shared<bool>(false);
};

}  // namespace poke
