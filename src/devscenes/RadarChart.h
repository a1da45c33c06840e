#pragma once

#include <vector>

#include "data/Types.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace tarvek {

// What the two radar charts share: a polygon in the node's x-y plane with a corner on each of some evenly spaced axes.
// The first axis points up and the others follow clockwise.
class RadarChart : public Component {
public:
    // The chart's full width. A value of 5 reaches its edge.
    static constexpr float positionMax = 2;

    // One marker for each axis, children of the node.
    std::vector<Ref<Node>> Point;
    std::vector<float> abilityValue;
    Ref<LineRenderer> line;

    void Describe(Fields& fields) override;

protected:
    // Moves the markers to the corners and draws the outline through them.
    std::vector<Vec3> PlaceCorners();

    static Vec3 Direction(float degrees);
};

}  // namespace tarvek
