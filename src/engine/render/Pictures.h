#pragma once

#include <memory>

#include "engine/core/Assets.h"
#include "engine/render/Image.h"

namespace engine {

// A part of an image, ready to be drawn.
struct ImagePart {
    std::shared_ptr<const Image> image;
    Rect uv{{0, 0}, {1, 1}};  // min is the top left corner

    // From a point of the part, (0, 0) at its top left and (1, 1) at its bottom right.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

// Small images share large pages, because whatever is drawn from one page in a row is one draw call. Pictures and
// glyphs both live here. A page lasts as long as a part of it is held.
namespace Atlas {

// Copies the image, with a rim so that its neighbours never bleed in.
ImagePart Add(const Image& image);

// Plain white, for untextured shapes.
const ImagePart& White();

}  // namespace Atlas

// In the picture's own units: those of the SVG, or the pixels of a PNG.
struct PictureInfo {
    Vec2 size{0};
    Vec4 border{0};  // left, top, right, bottom of a nine-sliced picture, from pictures/slices.json
};

// The pictures of assets/pictures, loaded on first use. A missing or malformed one throws a ContentError that names
// the file.
namespace Pictures {

// Cheap: it rasterises nothing.
const PictureInfo& Info(const Picture& picture);

// For drawing at `pixelsPerUnit` screen pixels to a unit of the picture. An SVG is rasterised to suit, once for each
// of a few steps of size; a PNG much finer than that is reduced. The answer is valid until the next call.
const ImagePart& Get(const Picture& picture, float pixelsPerUnit);

// The whole picture at its own size, outside the atlas.
const std::shared_ptr<const Image>& Load(const Picture& picture);

}  // namespace Pictures
}  // namespace engine
