#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class SnapToCenter;

// Scrolls a content node inside the clip of the Panel on its own node. It is dragged from anywhere inside the clip,
// glides on when let go, springs back from beyond its ends, and follows the wheel. A drag cancels the click.
// It begins at its top or left end.
//
// Fields: "horizontal": false, "content": a node (the first child unless given), "padding": 0 (room at both ends).
class ScrollList : public Component {
public:
    bool horizontal = false;
    Ref<Node> content;
    float padding = 0;

    // Jumps to the top, or the left end.
    void ResetPosition();
    // Glides until this node of the content is in the middle of the clip, as far as the ends allow.
    void GlideToCenter(const Node& item);
    bool IsMoving() const { return dragging || speed != 0 || goal.has_value(); }

    // For the pointer. Offsets are in interface units.
    void BeginDrag();
    void Drag(Vec2 offset);
    void EndDrag();
    void Wheel(float notches);

    void Describe(Fields& fields) override;
    void OnRealTime() override;

private:
    struct Range {
        float min = 0;
        float max = 0;

        float Clamp(float value) const { return std::clamp(value, min, max); }
    };

    Node& Content() const;
    SnapToCenter* Snap() const;
    int AxisIndex() const { return horizontal ? 0 : 1; }
    float Offset() const;
    void SetOffset(float value);
    float OffsetCentering(const Node& item) const;
    Range Limits() const;
    Node* ItemNearest(float offset) const;
    void ComeToRestNear(float offset);
    void Coast(float seconds);
    void Approach(float seconds);

    bool placed = false;
    bool dragging = false;
    float speed = 0;
    std::optional<float> goal;
};

// On the content node of a scroll list: makes the list come to rest with one of the node's children in the middle.
//
// No fields.
class SnapToCenter : public Component {
public:
    // The child that the list has settled on. Raised as soon as that is decided, while the list still glides there.
    Event<Node&> onCenter;

    void CenterOn(Node& child);
    Node* Centered() const { return centered.Get(); }

private:
    Ref<Node> centered;
};

}  // namespace engine
