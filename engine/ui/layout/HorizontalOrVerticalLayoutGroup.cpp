/*
 * Lays children out in a single line, with one routine for rows and columns. Each call handles one
 * axis, which is either the one the line runs along, where children share the space, or the one
 * across it, where each child is placed on its own. PreferredSize measures the same way, so a
 * parent or fitter can ask for the space the line needs.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    // Axis 0 is x and 1 is y, so this holds for y in a column and x in a row.
    bool along = (axis == 1) == mVertical;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = axis == 0 ? padding.horizontal() : padding.vertical();
    auto kids = children();
    float sum = 0.f, biggest = 0.f;
    for (auto* c : kids) {
        float s = control ? LayoutUtility::GetPreferredSize(*c, axis) : c->rect().size()[axis];
        sum += s;
        biggest = std::max(biggest, s);
    }
    // Along the line sizes and gaps add up; across it the largest child decides.
    if (along) return total + sum + spacing * static_cast<float>(kids.empty() ? 0 : kids.size() - 1);
    return total + biggest;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rect();
    if (!self) return;
    bool along = (axis == 1) == mVertical;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float size = self->rect().size()[axis];
    float padStart = axis == 0 ? padding.left : padding.top;
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    float align = AlignmentOnAxis(axis);
    auto kids = children();

    if (!along) {
        for (auto* c : kids) {
            float s = control ? LayoutUtility::GetPreferredSize(*c, axis) : c->rect().size()[axis];
            if (control) s = expand ? inner : std::min(s, inner);
            // The minimum wins over the inner size, so a child may reach past the padding in a
            // narrow group.
            s = std::max(s, control ? LayoutUtility::GetMinSize(*c, axis) : 0.f);
            SetChildAlongAxis(*c, axis, padStart + (inner - s) * align, control ? s : -1.f);
        }
        return;
    }

    // Sizes are gathered first because the free space is known only after all are summed. With 300
    // inside, no padding, spacing 10, preferred sizes 50 and 100 and force-expand, 140 is free; at
    // equal weights the slots become 120 and 170, starting at 0 and 130.
    std::vector<float> sizes, flex;
    float used = 0.f, flexSum = 0.f;
    for (auto* c : kids) {
        float s = control ? LayoutUtility::GetPreferredSize(*c, axis) : c->rect().size()[axis];
        float f = control ? LayoutUtility::GetFlexibleSize(*c, axis) : 0.f;
        // Force-expand gives every child a weight of at least 1, so each takes a share.
        if (expand) f = std::max(f, 1.f);
        sizes.push_back(s);
        flex.push_back(f);
        used += s;
        flexSum += f;
    }
    used += spacing * static_cast<float>(kids.empty() ? 0 : kids.size() - 1);
    float free = inner - used;
    float pos = padStart;
    // The line shifts as a whole only when no child absorbs the free space. When children
    // overflow, they keep their sizes and start at the padding.
    if (free > 0.f && flexSum <= 0.f) pos += free * align;
    for (size_t i = 0; i < kids.size(); ++i) {
        float slot = sizes[i];
        if (free > 0.f && flexSum > 0.f) slot += free * flex[i] / flexSum;
        if (control) {
            SetChildAlongAxis(*kids[i], axis, pos, slot);
        } else {
            // A child the group does not size sits in its slot by the alignment.
            SetChildAlongAxis(*kids[i], axis, pos + (slot - sizes[i]) * align, -1.f);
        }
        pos += slot + spacing;
    }
}

}  // namespace engine
