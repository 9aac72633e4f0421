#pragma once

namespace poke {

// A layout group of the client's own that re-lays itself when a child's size may have changed.
class ICustomLayoutGroup {
public:
    virtual ~ICustomLayoutGroup() = default;
    virtual void LayoutHori() = 0;
    virtual void LayoutVerti() = 0;
};

}  // namespace poke
