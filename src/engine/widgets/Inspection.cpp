/*
 * Answers what can be seen and tapped by running the same item list and hit test that real presses
 * use. Tap points are found by trial: PointReaching probes an area until ItemAt gives back that
 * very item. Label checks work on rectangles alone and so ignore what covers a label.
 */
#include "engine/widgets/Inspection.h"

#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TapArea.h"

namespace engine {
namespace {

// Fractions of an area's width and height, tried from the middle outward until one is not covered.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.04f, 0.96f};

// How far text may stand beyond the screen's edge before it counts as cut off, in interface units.
constexpr float kEdgeTolerance = 1;

Rect VisiblePart(const InterfaceItem& item, const Rect& rect) {
    return Intersection(Intersection(rect, item.clip.value_or(rect)), WidgetRoot::ScreenRect());
}

// The item must be an element of `items` itself, since the hit is compared by address. Up to 49
// points are tried, the middle row first, and an area that is free only between them counts as
// covered.
std::optional<Vec2> PointReaching(const std::vector<InterfaceItem>& items, const InterfaceItem& item) {
    const Rect rect = VisiblePart(item, WorldRect(*item.node, item.area->LocalRect()));
    if (IsEmpty(rect)) return std::nullopt;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // A real pointer stands on a whole pixel.
            const Vec2 exact = WidgetRoot::ToScreen(rect.min + rect.Size() * Vec2{x, y});
            // The rounded pixel is converted back and tested, not the exact point, because
            // rounding can push a point off a thin area or under a neighbour.
            const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
            if (ItemAt(items, WidgetRoot::FromScreen(pixel)) == &item) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    const std::vector<InterfaceItem> items = CollectInterface();
    std::vector<ReachableControl> controls;
    for (const InterfaceItem& item : items) {
        // Areas skipped here stay in `items`, so they still block the controls behind them.
        if (!item.area || item.fadingOut || !item.area->onClick.HasListener()) continue;
        if (const std::optional<Vec2> at = PointReaching(items, item)) controls.push_back({item.node, *at});
    }
    return controls;
}

std::vector<VisibleLabel> VisibleLabels() {
    std::vector<VisibleLabel> labels;
    for (const InterfaceItem& item : CollectInterface()) {
        const auto* label = dynamic_cast<const Label*>(item.widget);
        if (!label || label->color.a <= 0) continue;
        const Rect rect = WorldRect(*item.node, label->TextRect());
        const Rect visible = VisiblePart(item, rect);
        if (IsEmpty(visible)) continue;

        // Text cut by a clip is normal, as in a scrolled list, so just the screen's edge counts. A
        // text 200 wide with 198 on the screen loses 2, more than the tolerance, and is reported
        // as not fitting.
        const bool cutOff = !item.clip && glm::length(rect.Size() - visible.Size()) > kEdgeTolerance;
        labels.push_back({item.node,
                          label->Text(),
                          {WidgetRoot::ToScreen(rect.min), WidgetRoot::ToScreen(rect.max)},
                          label->Fits() && !cutOff});
    }
    return labels;
}

// Works for nodes that the walk leaves out, since it climbs the parents and does not ask whether a
// node is active.
float EffectiveAlpha(const Node& node) {
    float alpha = node.Parent() ? EffectiveAlpha(*node.Parent()) : 1;
    for (const auto& component : node.Components()) {
        const auto* translucent = dynamic_cast<const Translucent*>(component.get());
        if (translucent && translucent->IsEnabled()) alpha *= translucent->Alpha();
    }
    return alpha;
}

bool IsInInterface(const Node& node) {
    return node.FindInParents<WidgetRoot>() != nullptr;
}

Vec2 ScreenPositionOf(const Node& node) {
    Vec2 middle{0};
    if (const TapArea* area = node.Find<TapArea>()) {
        // A hidden or inactive area has no item, and a covered one has no point that reaches it.
        // Both fall through to the centre of the area.
        const std::vector<InterfaceItem> items = CollectInterface();
        const auto item = std::ranges::find(items, area, &InterfaceItem::area);
        if (item != items.end()) {
            if (const std::optional<Vec2> at = PointReaching(items, *item)) return *at;
        }
        middle = area->Center();
    } else if (const Widget* widget = node.Find<Widget>()) {
        middle = widget->LocalRect().Center();
    }
    return WidgetRoot::ToScreen(Vec2{node.ToWorld({middle, 0})});
}

}  // namespace engine
