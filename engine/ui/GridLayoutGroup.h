#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row (or column by column) from a chosen corner, with a fixed
// column count, a fixed row count, or as many columns as fit the width. Inactive children take no cell.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { SetProperty(startCorner_, c); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { SetProperty(startAxis_, a); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { SetProperty(cellSize_, s); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { SetProperty(spacing_, s); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { SetProperty(constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
