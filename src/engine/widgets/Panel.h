#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/ActiveSet.h"
#include "engine/widgets/Translucent.h"

namespace engine {

// A group that is sorted, faded and clipped as one: a window, or a list inside it. Depths inside a panel count only
// there; the panel as a whole takes its place among the widgets and panels of the panel above it.
//
// Fields: "alpha", "depth", "clipSize": [w, h] (none unless given), "clipCenter": [x, y].
class Panel : public Translucent {
public:
    Vec2 clipSize{0};
    Vec2 clipCenter{0};

    // In the node's own space. Drawing and taps below the panel stop at its edges.
    std::optional<Rect> Clip() const;

    void Describe(Fields& fields) override;
};

// The top of an interface tree. Its node keeps the identity transform, so the world position of a node below it is
// its place in the interface: 1080 units wide, origin at the centre of the screen, y up. Several roots are drawn by
// rising depth.
//
// Fields: "alpha", "depth".
class WidgetRoot : public Panel, public ActiveSet<WidgetRoot> {
public:
    static constexpr float kWidth = 1080;

    // The screen in interface units. Its height follows the display, from 1920 to 2400.
    static Rect ScreenRect();
    static float PixelsPerUnit();

    // Between interface units and screen pixels from the bottom left.
    static Vec2 ToScreen(Vec2 interfacePoint);
    static Vec2 FromScreen(Vec2 screenPoint);

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

// Widgets that hang on a node of the 3D world, such as a health bar. They always face the main camera, whichever way
// the node is turned, and one of their units is as long as the node's world scale (so give it a scale like 0.01).
// They are drawn over the world and beneath the interface, and take no taps.
//
// Fields: "alpha", "depth".
class WorldPanel : public Panel, public ActiveSet<WorldPanel> {
public:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
