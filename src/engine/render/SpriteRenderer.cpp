/*
 * Draws a node's picture, or an image made at run time, as a single quad. Collect works out the
 * quad's centre and half sides in the world, drops it if it is out of view, and only then fetches
 * the picture at a scale that suits its size on screen.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kPictureUnitsPerUnit = 100;

}  // namespace

void SpriteRenderer::SetPicture(Picture picture) {
    material.texture = std::move(picture);
    // Collect prefers the image, so one set earlier would hide the new picture.
    image.reset();
}

void SpriteRenderer::Describe(Fields& fields) {
    fields("picture", material.texture);
    fields("color", material.color);
    fields("size", size);
    fields("pivot", pivot);
    fields("faceCamera", faceCamera);
    fields("onTop", onTop);
    fields("additive", material.additive);
    fields("order", order);
}

void SpriteRenderer::Collect(DrawList& list) const {
    if ((!image && !material.texture) || material.color.a <= 0) return;
    const View& view = list.GetView();
    const Mat4 placement = faceCamera ? view.Facing(GetNode().DrawMatrix()) : GetNode().DrawMatrix();
    const Vec2 ownSize = image ? Vec2{image->Size()} : Pictures::Info(material.texture).size;
    const Vec2 shownSize = size == Vec2{0} ? ownSize / kPictureUnitsPerUnit : size;

    // With a pivot of (0.5, 0) and a height of 2, the centre lies 1 above the node.
    const Vec3 center{placement * Vec4{(0.5f - pivot) * shownSize, 0, 1}};
    const Vec3 across = Vec3{placement[0]} * (shownSize.x / 2);
    const Vec3 upward = Vec3{placement[1]} * (shownSize.y / 2);
    if (!list.Sees(center, Length(across) + Length(upward))) return;

    // In whole doublings, so that a moving camera does not have the picture rasterised over and over.
    const float needed = view.PixelsPerUnitAt(center) * 2 * Length(across) / ownSize.x;
    // The allowance accepts slight enlargement: a need of 1.1 still asks for 1, while 1.3 asks for
    // 2.
    const ImagePart part =
        image ? ImagePart{image} : Pictures::Get(material.texture, std::exp2(std::ceil(std::log2(needed) - 0.25f)));
    list.BeginRun(part.image, order, center, onTop);
    list.AddQuad(part.uv, center, across, upward, Premultiply(material.color, material.additive));
}

}  // namespace engine
