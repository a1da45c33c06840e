/*
 * Records a frame's overlay as a list of steps over shared vertex and index arrays. Triangles and
 * drawables extend the last step when kind, clip and their own settings match, which keeps order
 * and saves steps; otherwise they open a new one.
 */
#include "engine/render/Canvas.h"

namespace engine {

void Canvas::Reset(Vec2 newSize) {
    size = newSize;
    // Needs the new size, so it comes after the assignment.
    ClearClip();
    steps.clear();
    vertices.clear();
    indices.clear();
}

template <class Content>
Content* Canvas::OpenStep() {
    // The pointer lasts only until `steps` grows, so callers ask again after a push_back.
    return steps.empty() || steps.back().clip != clip ? nullptr : std::get_if<Content>(&steps.back().content);
}

void Canvas::AddTriangles(const std::shared_ptr<const Image>& image, std::span<const CanvasVertex> corners,
                          std::span<const std::uint16_t> triangles) {
    const Triangles* open = OpenStep<Triangles>();
    if (!open || open->image != image) steps.push_back({clip, Triangles{image, indices.size()}});
    OpenStep<Triangles>()->indexCount += triangles.size();

    // Corners count from 0 in each call: with 4 vertices already stored, corner 2 becomes index 6.
    // This must be read before the insert.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint16_t corner : triangles) indices.push_back(first + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Canvas::AddQuad(const std::shared_ptr<const Image>& image, const CanvasVertex (&corners)[4]) {
    static constexpr std::uint16_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(image, corners, kTriangles);
}

void Canvas::AddSprite(const ImagePart& part, const Rect& place, const Color& color) {
    const Pixel tint = Pixel::Of(color);
    // The corners go from bottom left by way of top left; uv.min belongs to the top left.
    AddQuad(part.image, {{place.min, part.UvAt({0, 1}), tint},
                         {{place.min.x, place.max.y}, part.uv.min, tint},
                         {place.max, part.UvAt({1, 0}), tint},
                         {{place.max.x, place.min.y}, part.uv.max, tint}});
}

void Canvas::AddDrawable(const Drawable& drawable, float alpha, const Mat4& toInterface) {
    const Models* open = OpenStep<Models>();
    if (!open || open->alpha != alpha || open->toInterface != toInterface) {
        steps.push_back({clip, Models{{}, toInterface, alpha}});
    }
    // Only the address is kept, so the drawable must outlive the step.
    OpenStep<Models>()->drawables.push_back(&drawable);
}

void Canvas::AddWorldLayer(Layer layer) {
    steps.push_back({clip, WorldLayer{layer}});
}

}  // namespace engine
