#pragma once

#include <functional>

namespace poke {

// One animation of the Teen Patti table (chips, deal, flips, the pot, the
// banners). The refresher that builds it owns it until it builds the next.
class ITeenPattiEffect {
public:
    virtual ~ITeenPattiEffect() = default;
    // Starts; `callback` may be empty.
    virtual void Begin(std::function<void()> callback) = 0;
    // Stops at once and puts every moved object into its final state.
    virtual void End() = 0;
    // Whether the effect completed by itself.
    virtual bool IsFinish() = 0;
};

}  // namespace poke
