/*
 * Refits a node to the screen when it is enabled and again on each OnRealTime, so a change of
 * screen size is followed without any notification.
 */
#include "engine/widgets/Anchor.h"

#include "engine/core/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"

namespace engine {

void Anchor::Describe(Fields& fields) {
    fields("to", to);
    fields("offset", offset);
}

void Anchor::Place() {
    const Rect screen = WidgetRoot::ScreenRect();
    Node& node = GetNode();
    // The fraction runs from the lower left corner: on a screen from -540 to 540, a fraction of
    // 0.5 and an offset of 10 give x = 10.
    const Vec3 place{screen.min + screen.Size() * PivotFraction(to) + offset, node.LocalPosition().z};
    if (place != node.LocalPosition()) node.SetLocalPosition(place);
}

void Stretch::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("margin", margin);
}

void Stretch::Resize() {
    const Vec2 size = WidgetRoot::ScreenRect().Size() - margin * 2.0f;
    Widget& widget = GetNode().Get<Widget>();
    if (horizontal) widget.SetWidth(size.x);
    if (vertical) widget.SetHeight(size.y);
}

}  // namespace engine
