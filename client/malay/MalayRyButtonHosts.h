#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace poke {

// What the Malay table's buttons reach above this layer: the settings'
// sound and vibration switches, the running tutorial and the online-reward
// figures. The start-up installs them; unset ones read as off, as no
// tutorial and as no reward taken ("0/5").
struct MalayRyButtonHosts {
    std::function<bool()> getSound;
    std::function<void(bool)> setSound;
    std::function<bool()> getVibration;
    std::function<void(bool)> setVibration;
    std::function<bool()> isInTutorial;
    // The running tutorial has named a button to be pressed.
    std::function<bool()> hasClickTarget;
    std::function<void()> clearClickTarget;
    std::function<void()> triggerTutorial;
    // Online rewards reached out of five, as shown ("2/5").
    std::function<std::string()> rewardsSchedule;
    // Online rewards already taken.
    std::function<int32_t()> rewardsNum;

    static void Set(MalayRyButtonHosts hosts);
    static const MalayRyButtonHosts& Get();

    // What the hooks answer, with the defaults for unset ones.
    static bool InTutorial();
    static std::string RewardsSchedule();
    static int32_t RewardsNum();
};

}  // namespace poke
