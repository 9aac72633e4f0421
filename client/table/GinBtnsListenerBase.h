#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/TableInterfaces.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace poke {

class ButtonWarp;
class IWebUserInterface;

// The buttons every gin-family table shares, as one function model of the
// table view: the sound and vibration switches, emoji, chat, back, the task
// dial, the two pile clicks that start a pick, and three top windows (the
// down menu, the online rewards, the table-discards list) that close again
// on the next press anywhere. Each game's listener derives from it, binds
// its own buttons and writes their texts. Main thread.
class GinBtnsListenerBase : public IGameViewFunctionModel {
public:
    static constexpr int kClickSound = 2;
    // Pile clicks closer together than this (real seconds) pick once.
    static constexpr double kPickClickWindow = 0.4;
    static constexpr float kTableInfoOpenX = 0.f;
    static constexpr float kTableInfoClosedX = 424.f;
    static constexpr float kTableInfoSlide = 0.3f;
    // Click-log points reported to the lobby.
    static constexpr int32_t kPointChat = 14;
    static constexpr int32_t kPointEmoji = 15;
    static constexpr int32_t kPointStoreInner = 16;
    static constexpr int32_t kPointSounds = 17;
    static constexpr int32_t kPointVibration = 18;
    static constexpr int32_t kPointExit = 20;

    // What the buttons reach above the table; their owners install it (the
    // app, tests). Missing hooks do nothing and read as off.
    struct Hooks {
        // Sends the click-log point to the lobby server.
        std::function<void(int32_t point)> report;
        std::function<bool()> getSound;
        std::function<void(bool)> setSound;
        std::function<bool()> getVibration;
        std::function<void(bool)> setVibration;
        std::function<void()> toggleTaskDial;
        // The in-game store on its gold page.
        std::function<void()> openGoldStore;
        // Asks the entered game's controller for the table's dropped cards.
        std::function<void()> requestAllDropCards;
        // The chat rules' notice; the table's own one unless set.
        std::function<void(std::function<void()> agree)> showChatWarm;
    };
    static void SetHooks(Hooks hooks);

    void Init(game_view* view) override;
    void Close() override;

    // Enters a button's wrapper under its object; the first one entered stays.
    void AddBtn(const std::shared_ptr<ButtonWarp>& btn);
    ButtonWarp* FindBtn(engine::GameObject* ob) const;

    bool DownMenuOpen() const {
        ENGINE_SLOT(GinBtnsListenerBase, DownMenuOpen);
        return mDownOpen_;
    }
    bool RewardsOpen() const {
        ENGINE_SLOT(GinBtnsListenerBase, RewardsOpen);
        return mRewardsOpen_;
    }
    bool TableInfoOpen() const {
        ENGINE_SLOT(GinBtnsListenerBase, TableInfoOpen);
        return mTableInfoOpen_;
    }

protected:
    virtual void RegistBtnEvent();
    // A hook for the online-rewards button.
    virtual void RefOlRewardsState();
    virtual void Exit2LobbyClick(engine::PointerEventData& ev, engine::GameObject* ob);
    virtual void SetBtnText() = 0;
    // Shows or hides the online-rewards window; none in the base.
    virtual void SetOlRewardsWin(bool open);

    static void Report(int32_t point);
    void EmojiClick();
    void ChatClick();
    void DialClick();
    void BuyGoldClick();
    void InBoxBtnClick();
    void ClosedPileClick();
    void DiscardPileClick();

    // ---- what the games' own buttons share ----
    // The button wrapper under `rt` runs `click` and is entered in mButtons; nothing without the object.
    void BindBtn(engine::RectTransform* rt, PointerHandler click);
    // Each head's profile click (on the heads `hasProfile` lets, all when unset) and its remove mark's click.
    void BindHeads(const PointerHandler& profile, const PointerHandler& remove,
                   const std::function<bool(size_t head)>& hasProfile = {});
    // One click function for a game's heads, so they share one debounce of `window` real seconds. `open` gets
    // the clicked head's role id, empty for a seat without a player; nothing runs without the table's heads.
    PointerHandler HeadClick(double window, std::function<void(GinBtnsListenerBase& me, const std::string& id)> open);
    // The private table's remove mark under a head: the game (none: nothing) is asked to remove its player.
    void KickHeadPlayer(engine::GameObject* ob, IWebUserInterface* game);
    // Asks the game (none: nothing) to end the own trusteeship.
    static void CancelTrusteeship(IWebUserInterface* game);
    // The own trusteeship shows on the table's mark, a rival's on its head.
    void ShowTrusteeship(const game::S2CChangeTrusteeShip& change);

    // The profile record of a seat's player; the own money comes from `own`, the player's own record, which
    // is newer than the seat's.
    template <class Profile = RoleDisplayInfo>
    static Profile SeatProfile(const std::string& id, const common::PlayerInfo& info, const common::PlayerInfo* own) {
        Profile shown = RoleProfile::FromPlayerInfo(info);
        shown.roleId = id;
        const bool self = id == RoleInfo::Instance().mSelfId();
        shown.gold = self && own ? own->gold() : info.gold();
        shown.gem = self && own ? own->gem() : info.gem();
        return shown;
    }

    game_view* mGameView = nullptr;
    std::unordered_map<engine::GameObject*, std::shared_ptr<ButtonWarp>> mButtons;

private:
    // Which top window a control button opens.
    enum class Top { None, Down, Rewards, TableInfo };
    void BindSwitches();
    void BindButtons();
    void BindTopWindows();
    void BindPiles();
    void HideOffered();
    void CloseAll(Top spare);
    void SetOverlay(bool on);
    void SetDownMenu(bool open);
    void SetTableInfo(bool open);
    bool OverlayPasses(engine::GameObject* target, engine::PointerEventData& data);
    bool* FlagOf(Top top);
    Top TopOf(engine::GameObject* ob) const;

    engine::Handle<engine::RectTransform> mBtnDown_;
    engine::Handle<engine::RectTransform> mTableBtn_;
    engine::Handle<engine::RectTransform> mRewardsBtn_;
    bool mDownOpen_ = false;
    bool mRewardsOpen_ = false;
    bool mTableInfoOpen_ = false;
    // Before any click: the first one always passes, even at the clock's start.
    double mLastPileClick_ = -1.0;
    double mLastDiscardClick_ = -1.0;
    // The buttons may outlive the listener; their handlers check this first.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);

protected:
    // A handler that runs `act` on this listener while it lives.
    template <class F>
    PointerHandler Bound(F act) {
        std::weak_ptr<int> alive = mAlive_;
        return [this, alive, act](engine::PointerEventData& ev, engine::GameObject* ob) {
            if (!alive.expired()) act(this, ev, ob);
        };
    }
    // A handler that runs a game listener's own click on it while it lives.
    template <class Listener>
    PointerHandler BoundClick(void (Listener::*click)(engine::PointerEventData&, engine::GameObject*)) {
        return Bound([click](GinBtnsListenerBase* me, engine::PointerEventData& ev, engine::GameObject* ob) {
            (static_cast<Listener*>(me)->*click)(ev, ob);
        });
    }
};

}  // namespace poke
