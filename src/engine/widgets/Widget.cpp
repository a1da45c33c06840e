/*
 * Places a widget's rectangle around its node according to its pivot.
 */
#include "engine/widgets/Widget.h"

#include "engine/core/Fields.h"

namespace engine {

std::span<const EnumName> EnumNames(Pivot) {
    static constexpr EnumName kNames[] = {
        {Pivot::TopLeft, "TopLeft"},         {Pivot::Top, "Top"},
        {Pivot::TopRight, "TopRight"},       {Pivot::Left, "Left"},
        {Pivot::Center, "Center"},           {Pivot::Right, "Right"},
        {Pivot::BottomLeft, "BottomLeft"},   {Pivot::Bottom, "Bottom"},
        {Pivot::BottomRight, "BottomRight"},
    };
    return kNames;
}

Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Relies on the enumerators running row by row from the top left: Right is 5, so column 2 and
    // row 1 give (1, 0.5).
    return Vec2{index % 3, 2 - index / 3} * 0.5f;
}

Rect Widget::LocalRect() const {
    const Vec2 extent = Size();
    // The pivot lands on the node's origin: a size of 100 with a centred pivot spans -50 to 50.
    const Vec2 min = -extent * PivotFraction(pivot);
    return {min, min + extent};
}

void Widget::Describe(Fields& fields) {
    Translucent::Describe(fields);
    fields("size", size);
    fields("pivot", pivot);
    fields("color", color);
}

}  // namespace engine
