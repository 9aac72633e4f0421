#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>

#include "client/table/SystemBase.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
}

namespace poke {

// The turn-time warning of the Teen Patti table: when the own turn runs low
// the device vibrates (when the setting allows it) and a warning sounds on a
// source of its own, which the next turn cuts off. Main thread.
class TeenPattiExtensionSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kWarnSound = 16;
    static constexpr const char* kSourceName = "turnover_timeaudio";

    // The vibration setting and the device live above this layer; their
    // owner installs them. Unset: no vibration.
    struct Hooks {
        std::function<bool()> vibrationOn;
        std::function<void()> vibrate;
    };
    static void SetHooks(Hooks hooks);

    ~TeenPattiExtensionSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    void DoTimeWarn();
    void StopWarmAudio();
    // None after eGameOver.
    engine::AudioSource* WarnSource() const;

protected:
    TeenPattiExtensionSystem();

private:
    std::array<eMsg, 2> mMs{eMsg::eTurnTimeWarn, eMsg::eFreshTurn};
    engine::Handle<engine::AudioSource> mTurnOverTimeAudio;
    bool mSubscribed_ = false;
};

}  // namespace poke
