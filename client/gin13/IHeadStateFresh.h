#pragma once

namespace poke {

// What the declare stage calls to refresh the heads' state badges.
class IHeadStateFresh {
public:
    virtual ~IHeadStateFresh() = default;
    virtual void FreshHeadState() = 0;
};

}  // namespace poke
