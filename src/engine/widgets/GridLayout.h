#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Places its node's active children in rows, left to right and then downward: once at its first activation, and
// whenever Reposition is called.
//
// Fields: "cellSize": [200, 200], "columns": 0 (all in one row; 1 makes a column), "pivot": "TopLeft". The pivot is
// taken over the cells' centres: "TopLeft" puts the first child on the node, and "Center" the middle of the block.
class GridLayout : public Component {
public:
    Vec2 cellSize{200};
    int columns = 0;
    Pivot pivot = Pivot::TopLeft;

    void Reposition();

    void Describe(Fields& fields) override;
    void OnStart() override { Reposition(); }
};

}  // namespace engine
