/*
 * Lays out the active children around the node by their centres, counting columns rightward and
 * rows downward.
 */
#include "engine/widgets/GridLayout.h"

#include "engine/core/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void GridLayout::Reposition() {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* item) { return !item->IsActive(); });
    const int count = static_cast<int>(items.size());
    if (count == 0) return;

    // A row never counts more columns than there are children, so a short single row is still
    // centred on what it holds.
    const int perRow = columns > 0 ? std::min(columns, count) : count;
    const Vec2 span = cellSize * Vec2{perRow - 1, (count - 1) / perRow};
    // Five children in 3 columns of 200 by 200 cells span 400 by 200. With the pivot at Center the
    // first goes to (-200, 100) and the last, in column 1 of row 1, to (0, -100).
    const Vec2 first = span * (PivotFraction(Pivot::TopLeft) - PivotFraction(pivot));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = first + cellSize * Vec2{i % perRow, -(i / perRow)};
        items[i]->SetLocalPosition({place, items[i]->LocalPosition().z});
    }
}

void GridLayout::Describe(Fields& fields) {
    fields("cellSize", cellSize);
    fields("columns", columns);
    fields("pivot", pivot);
}

}  // namespace engine
