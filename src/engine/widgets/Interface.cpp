/*
 * Paints world panels first and the interface over them, both through the item lists of the shared
 * walk. A world panel is reduced to a position and a scale on the screen, so its widgets are drawn
 * flat and facing the viewer, whatever the panel's own rotation. Interface items are drawn at
 * their world matrix, each under its own clip.
 */
#include "engine/widgets/Interface.h"

#include <glm/matrix.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

struct ProjectedPanel {
    Node* node;
    int depth;
    float distance;
    Vec2 position;
    float scale;
};

void PaintWidget(Canvas& canvas, const InterfaceItem& item, const Mat4& toInterface) {
    Painter painter(canvas, toInterface, item.alpha);
    Guarded([&] { item.widget->Paint(painter); });
}

// The visible ones, back to front.
std::vector<ProjectedPanel> ProjectWorldPanels(const Camera& camera) {
    const Mat4 viewProjection = camera.ViewProjection();
    // Serves as half the screen's size, which relies on the rectangle being centred on the origin.
    const Vec2 halfScreen = WidgetRoot::ScreenRect().max;
    const float focalLength = halfScreen.y / camera.HalfExtent().y;

    std::vector<ProjectedPanel> panels;
    for (const WorldPanel* panel : WorldPanel::Active()) {
        if (panel->Alpha() <= 0) continue;
        const Mat4 world = panel->GetNode().DrawMatrix();
        const Vec4 clip = viewProjection * world[3];
        const float scale = Length(Vec3{world[1]});
        // Panels behind the camera or nearer than its near plane are dropped before the division
        // by w below.
        if (clip.w < camera.nearPlane || scale == 0) continue;
        // The size shrinks with distance: a scale of 0.01 and a focal length of 1920 at a w of 10
        // give 1.92 interface units for each unit of the panel.
        panels.push_back(
            {&panel->GetNode(), panel->depth, clip.w, Vec2{clip} / clip.w * halfScreen, scale * focalLength / clip.w});
    }
    // The distance is negated so that, at equal depth, the farther panel comes first: -8 sorts
    // before -5.
    std::ranges::stable_sort(panels, {}, [](const auto& panel) { return std::pair(panel.depth, -panel.distance); });
    return panels;
}

void PaintWorldPanels(Canvas& canvas, const Camera& camera) {
    std::vector<InterfaceItem> items;
    for (const ProjectedPanel& panel : ProjectWorldPanels(camera)) {
        // The inverse takes the panel's own placement out of its items' world matrices and leaves
        // them relative to the panel, ready for the new position and scale.
        const Mat4 toInterface = ComposeMatrix({panel.position, 0}, kNoRotation, Vec3{panel.scale}) *
                                 glm::inverse(panel.node->WorldMatrix());
        items.clear();
        CollectItems(*panel.node, items);
        for (const InterfaceItem& item : items) {
            if (item.widget) PaintWidget(canvas, item, toInterface * item.node->WorldMatrix());
        }
    }
}

}  // namespace

void RegisterWidgets(ComponentRegistry& registry) {
    registry.Add<WidgetRoot, Panel, WorldPanel, Widget, Sprite, Label, ModelView, LayerView>();
    registry.Add<Anchor, Stretch, GridLayout, ScrollList, SnapToCenter>();
    registry.Add<TapArea, PressAnimation, Toggle, ProgressBar, Typewriter>();
    registry.Add<AlphaTween, PositionTween, ScaleTween, RotationTween>();
}

void PaintInterface(Canvas& canvas) {
    canvas.ClearClip();
    if (const Camera* camera = Camera::Main()) PaintWorldPanels(canvas, *camera);

    // Read after ClearClip, so that it is the full area and not a clip left by earlier drawing.
    const Rect screen = canvas.Clip();
    for (const InterfaceItem& item : CollectInterface()) {
        if (!item.widget) continue;
        const Rect clip = Intersection(item.clip.value_or(screen), screen);
        if (IsEmpty(clip)) continue;
        canvas.SetClip(clip);
        PaintWidget(canvas, item, item.node->WorldMatrix());
    }
    // Otherwise the last item's clip would cut whatever is drawn next.
    canvas.ClearClip();
}

}  // namespace engine
