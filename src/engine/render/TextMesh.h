#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"

namespace engine {

// Unlit text, centred on its node in the x-y plane and read from the -z side.
//     "TextMesh": {"text": "+12", "size": 0.8, "color": "#FFE08A", "outline": "#2B2118"}
// Its other fields are "font", "maxWidth", "faceCamera", "onTop" and "order".
class TextMesh : public Drawable {
public:
    std::string text;
    FontFile font;              // empty for the interface's font
    float size = 1;             // the height of a character, in local units
    float maxWidth = 0;         // wider text shrinks to this; 0 for no limit
    Color outline{0, 0, 0, 0};  // fades with the text's own alpha
    bool faceCamera = false;
    bool onTop = false;  // never hidden by what stands in front

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;

private:
    struct Glyphs;

    mutable std::shared_ptr<Glyphs> glyphs;
};

}  // namespace engine
