#pragma once

#include "engine/core/Assets.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Which part of a sprite is left as its fill amount falls: the side it is named after, or a slice of the dial that
// starts at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

std::span<const EnumName> EnumNames(Fill);

// A picture stretched over the widget, or a block of plain colour when it has none. A picture that has borders in
// pictures/slices.json is nine-sliced; borders too large for the widget shrink together.
//
// Fields: Widget's, and "picture": "ui/frame", "borderScale": 1, "keepAspect": false, "flipX": false,
// "flipY": false, "fill": "FromLeft", "fillAmount": 1.
class Sprite : public Widget {
public:
    Picture picture;
    // Interface units for each unit of a sliced picture's border.
    float borderScale = 1;
    // Fits the picture inside the widget without distorting it.
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    // Below 1, a sliced picture gets shorter and keeps both ends, and any other is cut off.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
