#pragma once
// Lays the active children of its object (each with a RectNode) out in rows of equal cells,
// left to right and top to bottom from the top-left corner, and sets its own RectNode's height
// to that of the rows, so a scroll view knows how far it can go.
// It lays out every frame in Update and on Apply() (after adding children, before reading
// positions).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

struct GridParams {
    Vec2 cellSize{200, 280};  // canvas units, each > 0
    Vec2 spacing{20, 20};     // between cells, >= 0
    Vec4 padding{0, 0, 0, 0}; // left, top, right, bottom, >= 0
    int columns = 3;          // >= 1
};

class GridLayout : public Component {
public:
    GridParams params;

    void Apply();
    // The centre of cell `index` relative to the top-left corner of the grid (y down is
    // negative), and the grid's size for `count` cells.
    Vec2 CellCenter(int index) const;
    Vec2 ContentSize(int count) const;

protected:
    void Update() override { Apply(); }
};

}  // namespace tl
