#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pictures.h"
#include "engine/text/TextLayout.h"

namespace engine {

// One glyph ready to draw.
struct GlyphQuad {
    ImagePart image;  // white, with the glyph in its alpha
    Rect rect;        // in the layout's space
    int character = 0;
    std::optional<Color> color;
};

// The quads of a text, rendered for `pixelsPerUnit` pixels to each unit of the layout. With an `outline`, in layout
// units, the glyphs are that much fatter all round: draw those first and the plain ones over them.
// Glyphs are added to the atlas on first use, so keep the result while the text stays the same.
std::vector<GlyphQuad> RenderGlyphs(const TextLayout& layout, float pixelsPerUnit, float outline = 0);

}  // namespace engine
