/*
 * Arranges children in equal cells. The input passes report the room the grid wants on each axis;
 * the layout passes then write to the children. A flexible grid derives its row count from the
 * width the rect has at that moment, so the vertical input belongs after the width is set. The
 * horizontal layout pass only gives sizes, and the vertical one places the cells on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

namespace {
// Rounds up for counts of 0 or more: 7 children in lines of 3 give 9 / 3 = 3 lines. A divisor
// below 1 returns n instead of dividing.
int CeilDiv(int n, int d) {
    return d > 0 ? (n + d - 1) / d : n;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = padding().horizontal();
    // Each column is counted with a gap and the last gap is taken off: 3 columns of 100 with
    // spacing 10 make 330 - 10 = 320, plus the padding.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        const float width = transform().rect().width;
        // The added spacing makes up for the last column having no gap: 320 of room gives 330.001
        // / 110, so 3 columns. The 0.001 keeps a rounding error from turning an exact fit into 2.
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        rows = CeilDiv(n, columns);
    }
    const float space =
        padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; the positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            // The offset 0 is provisional; the vertical pass overwrites it on both axes.
            SetChildAlongAxis(*child, 0, 0, cellSize_.x);
            SetChildAlongAxis(*child, 1, 0, cellSize_.y);
        }
        return;
    }
    if (n == 0) return;
    const Rect r = transform().rect();
    int columns = 1, rows = 1;
    auto fit = [](float room, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (n > columns) rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (n > rows) columns = CeilDiv(n, rows);
    } else {
        columns = fit(r.width - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = fit(r.height - padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's value holds two flags, right in the remainder and lower in the quotient:
    // LowerLeft (2) gives 0 and 1. Renumbering the enum would break this.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perLine, usedColumns, usedRows;
    if (startAxis_ == Axis::Horizontal) {
        perLine = columns;
        // Only occupied columns count towards the block that gets aligned: 2 children in a grid of
        // 5 fixed columns are aligned as 2 cells, not 5.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 4 lands at x = 1, y = 1 when filling by rows. Filling by columns
        // swaps the quotient and the remainder.
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Counts from the far side instead: with 3 columns in use, x = 0 becomes 2.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
