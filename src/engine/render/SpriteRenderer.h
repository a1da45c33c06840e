#pragma once

#include <memory>

#include "engine/render/Drawable.h"

namespace engine {

class Image;

// An unlit picture in its node's x-y plane, read from the -z side; a rotation of [90, 0, 0] lays it on the ground.
//     "SpriteRenderer": {"picture": "board/cell", "size": [3.5, 3.5], "color": "#FFFFFFCC", "order": -3}
// Its other fields are "pivot", "faceCamera", "onTop" and "additive".
class SpriteRenderer : public Drawable {
public:
    Vec2 size{0};      // in local units; zero for a hundredth of the picture's own size
    Vec2 pivot{0.5f};  // the point of the picture that lies at the node, from its bottom left
    bool faceCamera = false;
    bool onTop = false;  // never hidden by what stands in front

    const Picture& GetPicture() const { return material.texture; }
    void SetPicture(Picture picture);
    // Shows an image made at run time in place of a picture.
    void SetImage(std::shared_ptr<const Image> value) { image = std::move(value); }
    const std::shared_ptr<const Image>& GetImage() const { return image; }

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;

private:
    std::shared_ptr<const Image> image;
};

}  // namespace engine
