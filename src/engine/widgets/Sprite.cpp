/*
 * Draws a sprite as one quad, as up to nine quads that keep its borders unstretched, or as a fan
 * of triangles for a dial. Paint settles the rectangle and the image, then chooses between them.
 * Shapes are worked out as fractions from 0 to 1 and mapped by PointOf, once to the place on the
 * widget and once to the part of the picture, so that both are cut alike.
 */
#include "engine/widgets/Sprite.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fraction) {
    return {PointOf(rect, fraction.min), PointOf(rect, fraction.max)};
}

// A fill of 0.25 from the right keeps x from 0.75 to 1. The dial fills match no case and keep the
// whole.
Rect FilledFraction(Fill fill, float amount) {
    Rect part = kWhole;
    if (fill == Fill::FromLeft) part.max.x = amount;
    if (fill == Fill::FromRight) part.min.x = 1 - amount;
    if (fill == Fill::FromBottom) part.max.y = amount;
    if (fill == Fill::FromTop) part.min.y = 1 - amount;
    return part;
}

// The four cuts across one axis of a nine-sliced picture.
struct Slices {
    Slices(float from, float to, float lowBorder, float highBorder, float pictureLength, float scale, bool flip) {
        // A picture 100 long with borders of 20 and 30 is cut at 0, 0.2, 0.7 and 1. At scale 1
        // across 0..200 the cuts land on 0, 20, 170 and 200.
        fraction = {0, lowBorder / pictureLength, 1 - highBorder / pictureLength, 1};
        if (flip) {
            std::ranges::reverse(fraction);
            // Mirrored, the wide border comes first: the places become 0, 30, 180 and 200 for the
            // fractions 1, 0.7, 0.2 and 0.
            std::swap(lowBorder, highBorder);
        }
        // When the borders do not fit, both shrink in proportion: in a length of 25 they take 10
        // and 15, and nothing is left for the middle.
        if ((lowBorder + highBorder) * scale > to - from) scale = (to - from) / (lowBorder + highBorder);
        place = {from, from + lowBorder * scale, to - highBorder * scale, to};
    }

    std::array<float, 4> place;
    std::array<float, 4> fraction;
};

void PaintSliced(Painter& painter, const Sprite& sprite, const PictureInfo& info, const Rect& place) {
    // The corners are drawn at borderScale whatever the sprite's size, so that sets the fineness.
    const ImagePart& image = Pictures::Get(sprite.picture, painter.PixelsPerUnit() * sprite.borderScale);
    const auto [left, top, right, bottom] = std::array{info.border[0], info.border[1], info.border[2], info.border[3]};
    const Slices x(place.min.x, place.max.x, left, right, info.size.x, sprite.borderScale, sprite.flipX);
    // Places rise with y, so the bottom border is the low one.
    const Slices y(place.min.y, place.max.y, bottom, top, info.size.y, sprite.borderScale, sprite.flipY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips strips without area, such as a middle squeezed out by the borders.
            if (x.place[column + 1] <= x.place[column] || y.place[row + 1] <= y.place[row]) continue;
            painter.Quad(image, {{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                         sprite.color,
                         {{x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}});
        }
    }
}

// A fan of eighths of a turn, so that every corner of the rectangle is a corner of a triangle.
void PaintDial(Painter& painter, const Sprite& sprite, const ImagePart& image, const Rect& place, const Rect& source) {
    const auto edgeAt = [&sprite](float eighths) {
        const float angle = eighths * kPi / 4 * (sprite.fill == Fill::Clockwise ? 1 : -1);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point from a circle out to the square's
        // edge. Zero eighths give the middle of the top, (0.5, 1), and one clockwise gives the
        // corner (1, 1).
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = sprite.fillAmount * 8;
    // A fill of 0.3 ends at 2.4 eighths: two full triangles, and a third cut short at 2.4.
    for (int eighth = 0; eighth < end; ++eighth) {
        const auto start = static_cast<float>(eighth);
        const Vec2 corners[] = {Vec2{0.5f}, edgeAt(start), edgeAt(std::min(start + 1, end))};
        Vec2 places[3];
        Vec2 fractions[3];
        for (int i = 0; i < 3; ++i) {
            places[i] = PointOf(place, corners[i]);
            fractions[i] = PointOf(source, corners[i]);
        }
        painter.Triangle(image, places, fractions, sprite.color);
    }
}

void PaintPlain(Painter& painter, const Sprite& sprite, const ImagePart& image, const Rect& place) {
    // A flipped axis runs from 1 to 0, so PointOf reads the picture backwards: 0.25 across the
    // place takes 0.75 of the picture. The fill direction itself is not mirrored.
    const Rect source{Vec2{sprite.flipX, sprite.flipY}, Vec2{!sprite.flipX, !sprite.flipY}};
    // A full dial needs no fan and goes on to the single quad below.
    if (sprite.fillAmount < 1 && (sprite.fill == Fill::Clockwise || sprite.fill == Fill::CounterClockwise)) {
        PaintDial(painter, sprite, image, place, source);
        return;
    }
    const Rect filled = FilledFraction(sprite.fill, Clamp01(sprite.fillAmount));
    painter.Quad(image, PartOf(place, filled), sprite.color, PartOf(source, filled));
}

}  // namespace

std::span<const EnumName> EnumNames(Fill) {
    static constexpr EnumName kNames[] = {
        {Fill::FromLeft, "FromLeft"}, {Fill::FromRight, "FromRight"}, {Fill::FromBottom, "FromBottom"},
        {Fill::FromTop, "FromTop"},   {Fill::Clockwise, "Clockwise"}, {Fill::CounterClockwise, "CounterClockwise"},
    };
    return kNames;
}

void Sprite::Paint(Painter& painter) const {
    // Past this point the size and the fill amount are above zero, which the divisions in the
    // slicing and the start of the dial's fan rely on.
    if (color.a <= 0 || fillAmount <= 0 || size.x <= 0 || size.y <= 0) return;
    Rect place = LocalRect();
    if (!picture) {
        // Without a picture the white image takes the sprite's colour and fills the whole
        // rectangle; keepAspect and borders play no part.
        PaintPlain(painter, *this, Atlas::White(), place);
        return;
    }

    const PictureInfo& info = Pictures::Info(picture);
    Vec2 stretch = size / info.size;
    if (keepAspect) {
        // The smaller ratio fits the picture inside: a 100 by 100 picture in a 200 by 100 sprite
        // stays 100 by 100, centred.
        stretch = Vec2{std::min(stretch.x, stretch.y)};
        place = Rect::Around(place.Center(), info.size * stretch);
    }
    if (info.border != Vec4{0} && fill != Fill::Clockwise && fill != Fill::CounterClockwise) {
        // A partial fill narrows the frame instead of cropping it: at 0.5, a 200 wide frame is
        // drawn 100 wide with both borders. A dial cannot be sliced this way, so it takes the
        // plain path.
        PaintSliced(painter, *this, info, PartOf(place, FilledFraction(fill, Clamp01(fillAmount))));
    } else {
        // The mean of the two, or a thin strip pulled across the screen would be rasterised at an enormous size.
        const float fineness = painter.PixelsPerUnit() * std::sqrt(stretch.x * stretch.y);
        PaintPlain(painter, *this, Pictures::Get(picture, fineness), place);
    }
}

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("picture", picture);
    fields("borderScale", borderScale);
    fields("keepAspect", keepAspect);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("fill", fill);
    fields("fillAmount", fillAmount, {.min = 0, .max = 1});
}

}  // namespace engine
