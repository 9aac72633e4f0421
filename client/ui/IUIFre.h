#pragma once

namespace poke {

// One UI refresh module of a game.
class IUIFre {
public:
    virtual ~IUIFre() = default;
    virtual void Fresh() = 0;
    virtual void ForceFresh() = 0;
    virtual void Dispose() = 0;
};

}  // namespace poke
