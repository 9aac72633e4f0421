#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the groups that place their children. Layout runs in late update
// from the topmost object of a chain of layout components, widths first,
// then heights (LayoutRebuilder). Main thread.
class LayoutGroup : public UIBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }
    // Places the children along one axis.
    virtual void SetLayout(int axis) = 0;

    void LateUpdate() override;

protected:
    RectTransform* rect() const;
    std::vector<RectTransform*> children() const;
    // 0 left/top, 0.5 centre, 1 right/bottom of the free space.
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `pos` from the top-left inner corner with `size` (size < 0 keeps it).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

}  // namespace engine
