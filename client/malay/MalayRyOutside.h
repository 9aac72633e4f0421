#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace engine {
class Image;
}  // namespace engine

namespace poke {

// What the Malay table reaches above its own layer besides the tutorial: the
// player's sound and vibration switches (read by the table buttons), the
// reward check, the head pictures of the result pop-up and the score board,
// and the joker choice page's close. Installed once from the app; an unset
// field reads as sound and vibration off, nothing to claim, no picture, no page.
struct MalayRyOutside {
    std::function<bool()> getSound;
    std::function<void(bool)> setSound;
    std::function<bool()> getVibration;
    std::function<void(bool)> setVibration;
    // One buzz when vibration is on.
    std::function<void()> vibrate;
    std::function<bool()> canClaimReward;
    // A player's picture on a settlement row (kept off the disk).
    std::function<void(engine::Image*, int32_t icon, const std::string& avator)> headPicture;
    // The joker choice page closes (a stick answer came).
    std::function<void()> closeJokerPage;

    static void Set(MalayRyOutside outside);
    static const MalayRyOutside& Get();
};

}  // namespace poke
