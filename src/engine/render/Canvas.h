#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/render/Pictures.h"

namespace engine {

class Drawable;

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;  // multiplies the image
};

// What lies over the world in one frame, back to front. Positions are interface units: the origin is the centre of
// the screen and y is up. Filling it needs no GL, and it must be drawn before the scene changes again.
class Canvas {
public:
    struct Triangles {
        std::shared_ptr<const Image> image;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Models {
        std::vector<const Drawable*> drawables;
        Mat4 toInterface{1};
        float alpha = 1;
    };
    struct WorldLayer {
        Layer layer = kDefaultLayer;
    };
    struct Step {
        Rect clip;
        std::variant<Triangles, Models, WorldLayer> content;
    };

    // `size` is the whole screen in interface units.
    explicit Canvas(Vec2 size = {1080, 1920}) { Reset(size); }

    // Empties the canvas and keeps its memory.
    void Reset(Vec2 newSize);
    Vec2 Size() const { return size; }

    // Applies to all that is added from here on. Each change costs a draw call.
    void SetClip(const Rect& value) { clip = value; }
    void ClearClip() { clip = Rect::Around({0, 0}, size); }
    const Rect& Clip() const { return clip; }

    // Either side of a triangle shows. A quad's corners go round it.
    void AddTriangles(const std::shared_ptr<const Image>& image, std::span<const CanvasVertex> corners,
                      std::span<const std::uint16_t> triangles);
    void AddQuad(const std::shared_ptr<const Image>& image, const CanvasVertex (&corners)[4]);
    void AddSprite(const ImagePart& part, const Rect& place, const Color& color = kWhite);

    // Models, text meshes or particles that stand inside a window. They are seen along +z without perspective, at
    // their world placement times `toInterface`. Those added in a row with the same clip and alpha hide one another
    // by depth and fade as one.
    void AddDrawable(const Drawable& drawable, float alpha = 1, const Mat4& toInterface = Mat4{1});

    // Lifts a layer out of the world and draws it here, through the main camera.
    void AddWorldLayer(Layer layer);

    const std::vector<Step>& Steps() const { return steps; }
    const std::vector<CanvasVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    // The last step, if it is of this kind and has the present clip.
    template <class Content>
    Content* OpenStep();

    Vec2 size;
    Rect clip;
    std::vector<Step> steps;
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
