#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row (or column by column) from the
// upper-left corner; the number of columns follows the width unless fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.f, 100.f};
    glm::vec2 spacing{0.f, 0.f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(int axis) const override;
    void SetLayout(int axis) override;
    // Columns and rows for the current children and width.
    glm::ivec2 GridSize() const;
};

}  // namespace engine
