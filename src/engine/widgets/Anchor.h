#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Keeps its node at a point of the screen's edge, whatever the screen's height. The point is measured in the parent's
// space, so the parent is expected to rest at the centre of the screen; the node moves and scales with it.
// A node that is anchored cannot be moved by other means: move a child or the parent.
//
// Fields: "to": "Top" (any Pivot), "offset": [0, 0].
class Anchor : public Component {
public:
    Pivot to = Pivot::Center;
    Vec2 offset{0};

    void Describe(Fields& fields) override;
    void OnEnable() override { Place(); }
    void OnRealTime() override { Place(); }

private:
    void Place();
};

// Keeps the widget on its node as large as the screen, less a margin on each side.
//
// Fields: "horizontal": true, "vertical": true, "margin": [0, 0].
class Stretch : public Component {
public:
    bool horizontal = true;
    bool vertical = true;
    Vec2 margin{0};

    void Describe(Fields& fields) override;
    void OnEnable() override { Resize(); }
    void OnRealTime() override { Resize(); }

private:
    void Resize();
};

}  // namespace engine
