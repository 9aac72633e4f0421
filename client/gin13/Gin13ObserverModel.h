#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/core/IMsg.h"
#include "client/table/ObserverTips.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

class game_view;

// What a watcher at a 13-card table sees: a tips widget that offers another
// table or waiting, and at the declare phase a wait text counting down 30 s.
// The widget exists only once the controller found the own seat watching.
// Main thread.
class Gin13ObserverModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/observer_tip.prefab";
    static constexpr int kCountdown = 30;
    static constexpr int kButtonSound = 2;

    ~Gin13ObserverModel() override;
    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void CreateObserver();
    void ShowSwitchTable();
    void ShowWaitTable();
    void SwitchBtnClick();
    void WaitBtnClick();
    void EnableObserverUI(bool enable);

    // The widget, or none before the controller found the own seat watching.
    const ObserverTips* Tips() const {
        ENGINE_SLOT(Gin13ObserverModel, Tips);
        return mUIs.get();
    }

private:
    void RegistObserverStageMsg();
    void RemoveTimeTween();

    game_view* mView = nullptr;
    std::unique_ptr<ObserverTips> mUIs;
    engine::Sequence mTween;
    bool mHasTween_ = false;
    int mCount_ = 0;
    bool mStageMsgs_ = false;
    bool mRegistered_ = false;
};

}  // namespace poke
