#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/table/ObserverTips.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

// What a watcher at a Rummy 500 table sees: a tip under the table's top
// canvas offering another table or waiting, shown at each watcher notice
// and hidden by either button or once a next round seats the player.
class Rummy500ObserverSystem : public SystemBase {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/observer_tip.prefab";
    static constexpr int kButtonSound = 2;
    static constexpr int kCountdown = 30;
    static constexpr int kNextRoundReady = 4;
    static constexpr float kBackRaise = 50.f;

    ~Rummy500ObserverSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreateObserver();
    void ShowSwitchTable();
    void SwitchBtnClick();
    void WaitBtnClick();
    void EnableObserverUI(bool enable);
    void RemoveTimeTween();
    // The wait-for-table countdown; no flow of the table starts it.
    void ShowWaitTable();

    // The tip, none before the first watcher notice.
    const ObserverTips* Tips() const {
        ENGINE_SLOT(Rummy500ObserverSystem, Tips);
        return mUIs_.get();
    }

protected:
    Rummy500ObserverSystem();
    friend class SystemBase;

private:
    void RegistObserverStageMsg();

    std::unique_ptr<ObserverTips> mUIs_;
    engine::Sequence mTween_;
    bool mHasTween_ = false;
    int mCount_ = 0;
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke
