#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>

#include "client/core/eMsg.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
}

namespace poke {

// The turn-time warning: near the end of the own turn the device vibrates
// (when the setting is on) and a warning sounds on a source of its own, which
// the next turn stops. Main thread.
class Rummy500ExtensionSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kWarnSound = 16;
    static constexpr const char* kSourceName = "turnover_timeaudio";

    // The vibration setting lives above this layer; its owner installs it.
    // Unset: no vibration.
    struct Hooks {
        // Vibrates once when the vibration setting is on.
        std::function<void()> vibrate;
    };
    static void SetHooks(Hooks hooks);

    ~Rummy500ExtensionSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    void DoTimeWarn();
    void StopWarmAudio();
    engine::AudioSource* WarnSource() const;

protected:
    Rummy500ExtensionSystem();

private:
    std::array<eMsg, 2> mMs_{eMsg::eTurnTimeWarn, eMsg::eFreshTurn};
    engine::Handle<engine::AudioSource> mTurnOverTimeAudio_;
    bool mSubscribed_ = false;
};

}  // namespace poke
