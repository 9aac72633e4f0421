#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns the screen between landscape (the client) and portrait (the wallet),
// at once or behind the wait mask, running the caller's action once the
// screen really shows the new shape. Closing all views brings landscape back.
// Survives logout. Main thread only.
class ScreenOriUtil : public Singleton<ScreenOriUtil>, public IMsg {
    friend class Singleton<ScreenOriUtil>;

public:
    enum class eOri : int { eHori = 0, ePort = 1 };
    using Action = std::function<void()>;

    static constexpr float mFrame = 1.0f / 30.0f;
    static constexpr const char* mHideId = "changeOri";

    ~ScreenOriUtil() override;
    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(ScreenOriUtil, poke::Singleton<poke::ScreenOriUtil>, ReleaseIns);
    }

    // The orientation settings, at once.
    static void ChangeOri(eOri ori);
    // Cancels a waiting switch, then ChangeOri.
    static void OriChangeFinal(eOri ori);
    // Switches behind the mask and runs `down` once the screen has turned; a
    // screen that never turns keeps waiting until another switch cancels it.
    static void OriChangeDownDoAc(eOri ori, Action down);
    static void SetFinalAction(Action action);
    static void DoFinalAction();
    static bool Waiting();

    // eCloseAllUI: back to landscape; never consumed.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    ScreenOriUtil() = default;
    static inline Action mOriFinalAction;
};

}  // namespace poke
