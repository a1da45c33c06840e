/*
 * Draws a line or block of text as quads cut from atlas pages. Collect keeps the layout until the
 * text or font changes, and the rendered glyphs until their pixel size changes as well. Position,
 * scale and colour are applied afresh on each call, so moving or recolouring text costs no new
 * layout.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Text is set at one size and scaled, and rendered at a few sizes that each double the one before.
constexpr float kLayoutSize = 64;
constexpr float kOutlineWidth = 5;
constexpr float kLeastPixels = 16;
constexpr float kMostPixels = 256;

}  // namespace

struct TextMesh::Glyphs {
    std::string text;
    FontFile font;
    TextLayout layout;
    float pixels = 0;
    std::vector<GlyphQuad> outlines;
    std::vector<GlyphQuad> letters;
};

void TextMesh::Describe(Fields& fields) {
    fields("text", text);
    fields("font", font);
    fields("size", size);
    fields("maxWidth", maxWidth);
    fields("color", material.color);
    fields("outline", outline);
    fields("faceCamera", faceCamera);
    fields("onTop", onTop);
    fields("order", order);
}

void TextMesh::Collect(DrawList& list) const {
    if (text.empty() || material.color.a <= 0) return;
    // Fresh Glyphs start with pixels at 0, which makes the test further down render them.
    if (!glyphs || glyphs->text != text || glyphs->font != font) {
        glyphs = std::make_shared<Glyphs>(Glyphs{text, font, LayOutText(text, {.font = font, .size = kLayoutSize})});
    }
    const TextLayout& layout = glyphs->layout;
    const View& view = list.GetView();
    const Mat4 placement = faceCamera ? view.Facing(GetNode().DrawMatrix()) : GetNode().DrawMatrix();
    // maxWidth can only shrink the text: at size 1 the scale is 1/64, but a layout 256 wide with a
    // maxWidth of 2 gets 1/128.
    const float scale = std::min(size / kLayoutSize, maxWidth > 0 ? maxWidth / layout.size.x : kInfinity);
    const Vec3 center{placement[3]};
    const Vec3 across = Vec3{placement[0]} * scale;
    const Vec3 upward = Vec3{placement[1]} * scale;

    const float shownPixels = view.PixelsPerUnitAt(center) * Length(upward) * kLayoutSize;
    // Text scaled to nothing has no usable logarithm.
    if (!(shownPixels > 0)) return;
    // Text shown at 100 pixels is rendered at 128.
    const float pixels = std::clamp(std::exp2(std::ceil(std::log2(shownPixels))), kLeastPixels, kMostPixels);
    if (glyphs->pixels != pixels) {
        glyphs->pixels = pixels;
        glyphs->letters = RenderGlyphs(layout, pixels / kLayoutSize);
        // Outlines of the old size must go, and are rendered again below only if an outline is
        // visible.
        glyphs->outlines.clear();
    }
    if (outline.a > 0 && glyphs->outlines.empty()) {
        glyphs->outlines = RenderGlyphs(layout, pixels / kLayoutSize, kOutlineWidth);
    }

    const Image* page = nullptr;
    const auto add = [&](const GlyphQuad& quad, const Color& color) {
        // A new run starts only when the page changes, so neighbouring glyphs from one page stay
        // together.
        if (page != quad.image.image.get()) list.BeginRun(quad.image.image, order, center, onTop);
        page = quad.image.image.get();
        // Layout runs right and down from (0, 0) with y negative, so a block of 200 by 64 has its
        // middle at (100, -32), which lands on the node.
        const Vec2 at = quad.rect.Center() - layout.size * Vec2{0.5f, -0.5f};
        const Vec2 half = quad.rect.Size() / 2.0f;
        list.AddQuad(quad.image.uv, center + across * at.x + upward * at.y, across * half.x, upward * half.y,
                     Premultiply(color.WithAlpha(color.a * material.color.a)));
    };
    // Outlines all go first, so that none covers a neighbouring letter.
    for (const GlyphQuad& quad : glyphs->outlines) add(quad, outline);
    // The material's alpha is multiplied in by `add`; without the 1 here, an alpha of 0.5 would
    // count twice and give 0.25.
    for (const GlyphQuad& quad : glyphs->letters) add(quad, quad.color.value_or(material.color.WithAlpha(1)));
}

}  // namespace engine
