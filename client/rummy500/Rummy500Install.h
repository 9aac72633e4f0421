#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/rummy500/Rummy500Entry.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class IHeadImage;
class IWebConfig;
class IWebFuction;

// What a Rummy 500 table reaches above its own layer: the tutorial, the
// settings, the help and reward views, the head pictures and the
// network-quality icon. A missing one reads as no tutorial, sound and
// vibration off, nothing to claim, no picture adapter, no icon.
struct Rummy500Outside {
    std::function<bool()> isInTutorial;
    std::function<std::optional<int32_t>()> tutorialType;
    std::function<void()> tutorialInitData;
    std::function<void()> triggerTutorial;
    std::function<bool()> hasClickTarget;
    std::function<void()> clearClickTarget;
    std::function<void()> releaseTutorialData;
    std::function<std::shared_ptr<IWebFuction>(IWebConfig*)> tutorialServer;
    std::function<bool()> getSound;
    std::function<void(bool)> setSound;
    std::function<bool()> getVibration;
    std::function<void(bool)> setVibration;
    std::function<void()> vibrate;
    std::function<void(int32_t page, int32_t tab)> openHelpPage;
    std::function<bool()> canClaimReward;
    std::function<IHeadImage*(engine::GameObject*)> headImage;
    Rummy500EntryBase::WifiMaker wifi;
};

// The Rummy 500 table in the client: both entries, the four views by name,
// and the seams between the table's own parts (the hand fan, the selection
// steps, the pile hints, the meld slots, the deal, the views' flags) and to
// what lies above it. Once at start-up; a second call changes nothing.
void InstallRummy500Table(Rummy500Outside outside);

}  // namespace poke
