#pragma once

#include "engine/core/Layers.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Draws the 3D models below its node at this widget's place in the order, clipped with its panel. They are seen
// from the front without perspective and measured in interface units, so a figure wants a scale of 100 or more, and
// a yaw near 180 to face the player. The node must be on the layer "UI", as all of an interface tree is.
//
// Fields: "depth".
class ModelView : public Widget {
public:
    void Paint(Painter& painter) const override;
};

// Draws some layers of the world once more, as the main camera sees them, at this widget's place in the order. It
// lifts a figure above a mask.
//
// Fields: "layers": ["SkillHero"], "depth".
class LayerView : public Widget {
public:
    LayerMask layers;

    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
