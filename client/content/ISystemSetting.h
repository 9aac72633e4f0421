#pragma once

namespace poke {

// The player's sound switches, as the settings keep them.
class ISystemSetting {
public:
    virtual ~ISystemSetting() = default;
    // Sound effects (one-shots).
    virtual bool Sound() = 0;
    // Background music (looped and started sounds).
    virtual bool Music() = 0;
};

}  // namespace poke
