#pragma once

#include <optional>

#include "client/content/ISystemSetting.h"

namespace poke {

// The switches the sound manager reads: the player's stored ones, with the
// reconnect replay's silence laid over the effects switch for this session
// only. The replay's silence is never stored, so a replay cut short cannot
// leave the player's own setting off, and a replay writes no settings.
// Main thread.
class ReplaySound : public ISystemSetting {
public:
    static ReplaySound& Instance();
    // Makes this the sound manager's settings and the replay's sound switch.
    static void Install();

    bool Sound() override;
    bool Music() override;
    // Off silences effects at once; back at the stored value, the override ends.
    void SetSound(bool on);

private:
    std::optional<bool> mSound_;
};

}  // namespace poke
