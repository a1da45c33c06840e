/*
 * Maps a widget's shapes into interface space and hands them to the canvas as tinted, textured
 * triangles and quads. The constructor keeps the origin and the x and y axes of the transform;
 * each vertex is built from these, so a change to the origin moves what is drawn later but not
 * what is already on the canvas.
 */
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

// An image is enlarged by up to this much before the next finer one is made.
constexpr float kMostEnlargement = 1.25f;
constexpr float kLeastScale = 1.0f / 8;
constexpr float kGreatestScale = 4;

}  // namespace

Painter::Painter(Canvas& canvas, const Mat4& toInterface, float alpha)
    : canvas(canvas), origin(toInterface[3]), right(toInterface[0]), up(toInterface[1]), alpha(alpha) {}

float Painter::Scale() const {
    return std::min(std::max(glm::length(right), glm::length(up)), kGreatestScale);
}

// Picks a power-of-two step from 1/8 to 4. A scale of 1.25 still gives 1, while 1.3 gives 2.
float Painter::PixelsPerUnit() const {
    const float scale = Scale();
    float step = kLeastScale;
    while (step * kMostEnlargement < scale) step *= 2;
    return step * WidgetRoot::PixelsPerUnit();
}

void Painter::SnapToPixel(Vec2 point) {
    const Vec2 exact = WidgetRoot::ToScreen(ToInterface(point));
    // The rounding error is in pixels, so it is divided back into interface units before it moves
    // the origin.
    origin += (Vec2{std::round(exact.x), std::round(exact.y)} - exact) / WidgetRoot::PixelsPerUnit();
}

void Painter::Quad(const ImagePart& image, const Rect& place, const Color& color, const Rect& fraction) {
    const Pixel tint = Tint(color);
    canvas.AddQuad(image.image, {Vertex(image, place.min, fraction.min, tint),
                                 Vertex(image, {place.max.x, place.min.y}, {fraction.max.x, fraction.min.y}, tint),
                                 Vertex(image, place.max, fraction.max, tint),
                                 Vertex(image, {place.min.x, place.max.y}, {fraction.min.x, fraction.max.y}, tint)});
}

void Painter::Triangle(const ImagePart& image, std::span<const Vec2, 3> places, std::span<const Vec2, 3> fractions,
                       const Color& color) {
    static constexpr std::uint16_t kIndices[] = {0, 1, 2};
    CanvasVertex corners[3];
    for (const int i : kIndices) corners[i] = Vertex(image, places[i], fractions[i], Tint(color));
    canvas.AddTriangles(image.image, corners, kIndices);
}

CanvasVertex Painter::Vertex(const ImagePart& image, Vec2 place, Vec2 fraction, Pixel tint) const {
    // Fractions count y from the bottom but UvAt takes it from the top, hence the flip.
    return {ToInterface(place), image.UvAt({fraction.x, 1 - fraction.y}), tint};
}

}  // namespace engine
