/*
 * Places children in cells of one fixed size. GridSize settles the column and row counts,
 * PreferredSize turns them into the space the grid asks for, and SetLayout aligns the block of
 * cells and positions each child along one axis.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize() const {
    int n = static_cast<int>(children().size());
    int count = std::max(1, constraintCount);
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = std::max(1, (n + rows - 1) / rows);
    } else {
        RectTransform* self = rect();
        float width = self ? self->rect().width : 0.f;
        float stride = cellSize.x + spacing.x;
        // The last column has no spacing after it, so one spacing is added to the width before
        // dividing. With no padding, width 320, cells of 100 and spacing 10 give 330 / 110 = 3
        // columns; the small addend keeps float error from flooring that to 2.
        cols =
            stride > 0.f
                ? static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / stride))
                : 1;
        // At least one column even when the rect is narrower than a cell, and no more columns than
        // children.
        cols = std::clamp(cols, 1, std::max(1, n));
        rows = std::max(1, (n + cols - 1) / cols);
    }
    return {cols, rows};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    glm::ivec2 grid = GridSize();
    int cells = axis == 0 ? grid.x : grid.y;
    // GridSize never reports less than 1, so an empty grid is zeroed here and asks for its padding
    // alone.
    if (children().empty()) cells = 0;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    return pad + static_cast<float>(cells) * cellSize[axis] +
           static_cast<float>(std::max(0, cells - 1)) * spacing[axis];
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rect();
    if (!self) return;
    auto kids = children();
    glm::ivec2 grid = GridSize();
    int cols = grid.x;
    int rows = grid.y;
    // Cells actually used along each axis decide the block's size.
    int usedCols = std::min(cols, static_cast<int>(kids.size()));
    int usedRows = std::min(rows, static_cast<int>(kids.size()));
    int used = axis == 0 ? usedCols : usedRows;
    float block =
        static_cast<float>(used) * cellSize[axis] + static_cast<float>(std::max(0, used - 1)) * spacing[axis];
    float inner = self->rect().size()[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    // With 500 inside the padding, a block of 320 and centre alignment, the cells start 90 past
    // the padding.
    float start = (axis == 0 ? padding.left : padding.top) + (inner - block) * AlignmentOnAxis(axis);
    for (size_t i = 0; i < kids.size(); ++i) {
        int idx = static_cast<int>(i);
        // Filling by columns with 2 rows, child 3 lands in column 1, row 1.
        int col = startAxis == Axis::Horizontal ? idx % cols : idx / rows;
        int row = startAxis == Axis::Horizontal ? idx / cols : idx % rows;
        int cell = axis == 0 ? col : row;
        SetChildAlongAxis(*kids[i], axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]),
                          cellSize[axis]);
    }
}

}  // namespace engine
