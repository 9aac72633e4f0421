#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace poke {

class malayRy_view;

// The online-reward figures the Malay table's reward button and window show,
// from above this layer. The start-up installs them; unset ones read as no
// reward taken ("0/5"). The switches come through `MalayRyOutside`, the
// tutorial through `MalayRyTutorialSeam`.
struct MalayRyButtonHosts {
    // Online rewards reached out of five, as shown ("2/5").
    std::function<std::string()> rewardsSchedule;
    // Online rewards already taken.
    std::function<int32_t()> rewardsNum;
    // The online-reward widget of the view's window, attached on first use,
    // shown or hidden; unset, the window itself is shown or hidden.
    std::function<void(malayRy_view* view, bool show)> rewardWindow;

    static void Set(MalayRyButtonHosts hosts);
    static const MalayRyButtonHosts& Get();

    // What the hooks answer, with the defaults for unset ones.
    static std::string RewardsSchedule();
    static int32_t RewardsNum();
};

}  // namespace poke
