#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/patch/PatchSlot.h"

namespace poke {

class IWebConfig;
class IWebFuction;

// What the Malay table reaches of the tutorial, which sits above the games:
// filled by the tutorial's installer; an unset field reads as no tutorial.
struct MalayRyTutorialSeam {
    std::function<bool()> isInTutorial;
    // The running tutorial's type, none outside a tutorial.
    std::function<std::optional<int32_t>()> tutorialType;
    // Starts the step walk once the table view is open.
    std::function<void()> initData;
    // The current step was done.
    std::function<void()> triggerTutorial;
    // Whether the current step names a button to press, and forgetting it.
    std::function<bool()> hasClickTarget;
    std::function<void()> clearClickTarget;
    // Ends the tutorial (its game is left through stage 5).
    std::function<void()> endTutorial;
    // The tutorial's game connection for `owner`; none when its server is missing.
    std::function<std::shared_ptr<IWebFuction>(IWebConfig* owner)> tutorialServer;

    static void Set(MalayRyTutorialSeam seam);
    static const MalayRyTutorialSeam& Get();

    bool Running() const;
    void Trigger() const;
};

}  // namespace poke
