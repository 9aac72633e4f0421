#pragma once

#include <any>

namespace poke {

// One timed step of a chained animation: the chain begins it, waits the
// time it returns, then ends it (or ends it early when the chain is cut).
class ICustomAni {
public:
    virtual ~ICustomAni() = default;
    // Starts the step; its duration in seconds.
    virtual float BeginAni(const std::any& ob) = 0;
    virtual float GetAniTime() = 0;
    virtual void EndAni() = 0;
};

}  // namespace poke
