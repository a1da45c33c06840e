/*
 * Gives a panel its clip rectangle and converts between interface units and screen pixels.
 */
#include "engine/widgets/Panel.h"

#include "engine/core/Fields.h"
#include "engine/input/Screen.h"

namespace engine {

std::optional<Rect> Panel::Clip() const {
    // A size of zero or less on either axis means no clip, not an empty one.
    if (clipSize.x <= 0 || clipSize.y <= 0) return std::nullopt;
    return Rect::Around(clipCenter, clipSize);
}

void Panel::Describe(Fields& fields) {
    Translucent::Describe(fields);
    fields("clipSize", clipSize);
    fields("clipCenter", clipCenter);
}

Rect WidgetRoot::ScreenRect() {
    return Rect::Around(Vec2{0}, Vec2{Screen::Size()} / PixelsPerUnit());
}

float WidgetRoot::PixelsPerUnit() {
    // Width alone sets the scale: 1440 pixels across give 1440 / 1080 = 1.33 pixels a unit.
    return static_cast<float>(Screen::Width()) / kWidth;
}

Vec2 WidgetRoot::ToScreen(Vec2 interfacePoint) {
    return interfacePoint * PixelsPerUnit() + Vec2{Screen::Size()} * 0.5f;
}

Vec2 WidgetRoot::FromScreen(Vec2 screenPoint) {
    return (screenPoint - Vec2{Screen::Size()} * 0.5f) / PixelsPerUnit();
}

}  // namespace engine
