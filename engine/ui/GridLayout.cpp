/*
 * Places equal cells by index arithmetic alone. One pass over the object's children gives each
 * active child with a RectNode the next free index, which fixes its position, and the count
 * reached then sets the object's own height. Nothing is kept between passes, so hiding a child
 * closes its gap on the next one.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"

namespace tl {

namespace {
int Columns(const GridParams& p) { return std::max(1, p.columns); }
}  // namespace

Vec2 GridLayout::CellCenter(int index) const {
    const int columns = Columns(params);
    const int col = index % columns;
    const int row = index / columns;
    return {params.padding.x + col * (params.cellSize.x + params.spacing.x) + params.cellSize.x * 0.5f,
            -(params.padding.y + row * (params.cellSize.y + params.spacing.y) + params.cellSize.y * 0.5f)};
}

Vec2 GridLayout::ContentSize(int count) const {
    const int columns = Columns(params);
    // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    const int rows = (std::max(count, 0) + columns - 1) / columns;
    const int used = std::min(std::max(count, 0), columns);
    auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.f; };
    return {params.padding.x + params.padding.z + span(used, params.cellSize.x, params.spacing.x),
            params.padding.y + params.padding.w + span(rows, params.cellSize.y, params.spacing.y)};
}

void GridLayout::Apply() {
    int index = 0;
    for (const SceneNode* child : gameObject()->node().children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf() || go->IsDestroyRequested()) continue;
        RectNode* rect = go->GetComponent<RectNode>();
        if (!rect) continue;
        // CellCenter measures from the top-left corner to a cell's middle, hence this anchor and
        // pivot.
        rect->SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetSize(params.cellSize).SetPosition(CellCenter(index));
        ++index;
    }
    if (RectNode* own = gameObject()->GetComponent<RectNode>()) own->sizeDelta.y = ContentSize(index).y;
}

}  // namespace tl
