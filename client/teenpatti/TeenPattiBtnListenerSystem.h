#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/lobby/GameLobby.h"
#include "client/table/SystemBase.h"
#include "client/table/TopWindows.h"
#include "client/ui/widgets/EventListener.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

class TeenPattiData;

// The buttons of the Teen Patti table view and what their presses start:
// pack, blind or chaal, the chaal rate, show or side show, the answer to a
// side show, leaving (asking first during a hand), the drop-down menu with
// its switches, store and switch table (at most once in 10 s, across
// rounds), emoji, chat and rules, and the heads' profiles. It sends nothing
// itself: every table action is a bus message the network system checks
// and sends. It also keeps the panel's money flag current. Main thread.
class TeenPattiBtnListenerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr float kToastSeconds = 5.f;
    // Head presses closer together than this (real seconds) open one profile.
    static constexpr double kHeadClickWindow = 0.5;
    static constexpr int32_t kPointEmoji = 15;
    static constexpr int32_t kPointSounds = 17;
    static constexpr int32_t kPointVibration = 18;
    static constexpr int32_t kHelpPage = 0;
    static constexpr int32_t kHelpRules = 2;

    // The sound and vibration settings live above this layer; their owner
    // installs them. Unset ones read as off and keep nothing.
    struct Hooks {
        std::function<bool()> getSound;
        std::function<void(bool)> setSound;
        std::function<bool()> getVibration;
        std::function<void(bool)> setVibration;
    };
    static void SetHooks(Hooks hooks);

    ~TeenPattiBtnListenerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void BindAndInit();
    void RegistBtnClick();
    void RegistHeadClick();
    void RefGoldIsLack();
    bool GetIsMaxChaal();
    // None for no player or a player without a record.
    std::optional<RoleDisplayInfo> CreateInfoData(const std::optional<std::string>& playerId,
                                                  const TeenPattiData& data) const;
    void HeadClickHandle(const std::optional<RoleDisplayInfo>& info);
    void TopWindowLogic();
    void registSoundAndVib();
    void MaskFunc();
    void SetOlRewardsWin(bool show);
    void RefOlRewardsState();

    void OnClickExit(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickPack(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickSetBetState(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickThanCard(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickSubBet(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickAddBet(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickThaCardYes(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickThaCardNo(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickStore(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickEmojiBtnClick(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickChat(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickHelp(engine::PointerEventData& data, engine::GameObject* ob);
    // A press on a head, named by its UI id.
    void OnClickHead(engine::GameObject* head);

    bool MenuOpen() const;
    bool RewardOpen() const;

protected:
    TeenPattiBtnListenerSystem();

private:
    using Press = void (TeenPattiBtnListenerSystem::*)(engine::PointerEventData&, engine::GameObject*);
    // A button wrapper on the view's node at `path` calling `press` while this system lives.
    void Bind(const char* path, Press press);
    void Bind(const char* path, PointerHandler handler);
    void disableAll();
    void OpenControl(bool menu);
    bool PassPress(engine::GameObject* target, engine::PointerEventData& data);
    // Shows or hides the menu (Down_tr) or the reward window.
    TopWindows::ShowWindow ShowTopWindow();

    std::array<eMsg, 5> mMs_;
    TopWindows mTop_;
    double oldClickTime = 0.0;
    bool mSubscribed_ = false;
    // The view's buttons may outlive the system; their handlers check this first.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
