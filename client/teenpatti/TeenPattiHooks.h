#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/IMsg.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// What the Teen Patti table reaches in the layers above it (the login views'
// network-quality icon, the player's settings, the profile helpers), set once
// at start-up. An unset hook answers as a fresh install would: no icon, sound
// and vibration on, area and gender 0; setting a switch without a hook keeps
// nothing, and vibrating without one does nothing.
struct TeenPattiHooks {
    using ParentGetter = std::function<engine::GameObject*()>;

    // The network-quality icon's system under the node the getter names, at (x, y).
    // It keeps the table systems' contract (subscribed while it lives, ended by eGameOver).
    std::function<std::unique_ptr<IMsg>(ParentGetter parent, float x, float y)> wifi;
    std::function<bool()> getSound;
    std::function<void(bool)> setSound;
    std::function<bool()> getVibration;
    std::function<void(bool)> setVibration;
    // One buzz of the device, when the player's switch allows it.
    std::function<void()> vibrate;
    // The packed `area` of a player record: its area row and its gender.
    std::function<int32_t(int32_t)> areaOf;
    std::function<int32_t(int32_t)> genderOf;

    static void Set(TeenPattiHooks hooks);
    static const TeenPattiHooks& Get();

    // The hooks, each with its fallback.
    static bool Sound();
    static void Sound(bool on);
    static bool Vibration();
    static void Vibration(bool on);
    static void Vibrate();
    static int32_t AreaOf(int32_t packed);
    static int32_t GenderOf(int32_t packed);
};

}  // namespace poke
