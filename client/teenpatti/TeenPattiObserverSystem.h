#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/table/ObserverTips.h"
#include "client/table/SystemBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

// The tip a watcher at the Teen Patti table sees: wait for the next hand or
// switch table. Made under the view's overlay root at the first watcher
// notice of the round; hidden by either button or once a player refresh
// shows the own player seated. The tip's switch button has no 10 s limit.
// Main thread.
class TeenPattiObserverSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/observer_tip.prefab";
    static constexpr int kClickSound = 2;
    static constexpr float kBackRaise = 50.f;

    ~TeenPattiObserverSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // Always a tip; its parts are none when the template is missing.
    std::unique_ptr<ObserverTips> CreateObserver();
    void ShowSwitchTable();
    void EnableObserverUI(bool enable);
    void RemoveTimeTween();
    void WaitBtnClick(engine::PointerEventData& data, engine::GameObject* ob);
    void SwitchBtnClick(engine::PointerEventData& data, engine::GameObject* ob);

    // None before the first watcher notice.
    const ObserverTips* Tips() const;

protected:
    TeenPattiObserverSystem();

private:
    // Forgets a tip whose view has gone: its parts would dangle.
    void DropGoneTip();

    std::unique_ptr<ObserverTips> mUIs;
    engine::Handle<engine::GameObject> mTipOb_;
    engine::Sequence mTween;
    bool mHasTween_ = false;
    bool mSubscribed_ = false;
    // The tip lives with the view and may outlast the system.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
