#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/widgets/Translucent.h"

namespace engine {

struct EnumName;
class Painter;

// A point of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

std::span<const EnumName> EnumNames(Pivot);

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotFraction(Pivot pivot);

// A rectangle of the interface, at most one to a node. By itself it draws nothing, and serves to fade or measure
// a group.
//
// Fields: "size": [100, 100], "pivot": "Center", "color": "#FFFFFF", "alpha": 1, "depth": 0.
class Widget : public Translucent {
public:
    // The point of the rectangle that lies on the node.
    Pivot pivot = Pivot::Center;
    // Tints this widget alone: unlike Alpha(), its alpha is not handed down the tree.
    Color color = kWhite;

    virtual Vec2 Size() const { return size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 value) { size = value; }
    void SetWidth(float value) { size.x = value; }
    void SetHeight(float value) { size.y = value; }

    // In the node's own space.
    Rect LocalRect() const;

    // Draws in the node's own space.
    virtual void Paint(Painter& /*painter*/) const {}

    void Describe(Fields& fields) override;

protected:
    Vec2 size{100};
};

}  // namespace engine
