#pragma once

#include <span>

#include "engine/render/Canvas.h"
#include "engine/widgets/Panel.h"

namespace engine {

// Puts one widget's shapes on the canvas, taking them from the widget's own space to the interface's.
// A point of an image is given as a fraction of it, from (0, 0) at its bottom left to (1, 1) at its top right.
class Painter {
public:
    Painter(Canvas& canvas, const Mat4& toInterface, float alpha);

    Canvas& GetCanvas() const { return canvas; }
    float Alpha() const { return alpha; }

    // The fineness to rasterise at. It moves in coarse steps, so that a growing widget reuses a few images.
    float PixelsPerUnit() const;
    float ExactPixelsPerUnit() const { return Scale() * WidgetRoot::PixelsPerUnit(); }

    // Moves all that follows by less than a pixel, so that this point lies on a pixel's corner.
    void SnapToPixel(Vec2 point);

    void Quad(const ImagePart& image, const Rect& place, const Color& color, const Rect& fraction = {{0, 0}, {1, 1}});
    void Triangle(const ImagePart& image, std::span<const Vec2, 3> places, std::span<const Vec2, 3> fractions,
                  const Color& color);

private:
    float Scale() const;
    Vec2 ToInterface(Vec2 point) const { return origin + right * point.x + up * point.y; }
    Pixel Tint(const Color& color) const { return Pixel::Of(color.WithAlpha(color.a * alpha)); }
    CanvasVertex Vertex(const ImagePart& image, Vec2 place, Vec2 fraction, Pixel tint) const;

    Canvas& canvas;
    Vec2 origin;
    Vec2 right;
    Vec2 up;
    float alpha;
};

}  // namespace engine
