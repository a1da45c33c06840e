/*
 * Lays out a text, sizes and aligns it in its box, and draws it as glyph quads. Everything goes
 * through Refreshed, which compares the public fields with those the cache was made from, so a
 * field can be set directly and the next call notices. A new cache starts without quads, and Paint
 * fills them in and makes them again when the resolution or the outline changes.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Fields.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

// The smallest share of its font size that a text shrinks to.
constexpr float kLeastShrink = 0.5f;
// The empty room above and below a line, in font sizes. It may stand outside the box.
constexpr float kLeading = 0.2f;
constexpr float kRoundingError = 0.00001f;

bool FitsBox(const TextLayout& layout, Vec2 box) {
    // Half the height rule is about leading: a line of font size 50 that is 60 high counts as 50
    // and fits a box of 50. The small constant absorbs rounding.
    return layout.size.x <= box.x && layout.size.y - layout.fontSize * kLeading <= box.y + 0.01f;
}

// Tries sizes one unit apart, each laid out afresh because the line breaks move. From size 40 it
// goes down to 20 at the least and returns that layout even if it doesn't fit, which Fits then
// reports. A size that splits a word is passed over while a smaller one is left.
TextLayout ShrinkToFit(std::string_view text, const TextStyle& style, Vec2 box) {
    for (TextStyle smaller = style;; --smaller.size) {
        smaller.lineSpacing = style.lineSpacing * smaller.size / std::max(style.size, 1.0f);
        TextLayout layout = LayOutText(text, smaller, box.x);
        if ((FitsBox(layout, box) && !layout.splitsWord) || smaller.size - 1 < style.size * kLeastShrink) return layout;
    }
}

}  // namespace

// The layout and the quads, each with what it was made from. Quads are made only when the label is drawn.
struct Label::Cache {
    std::string text;
    TextStyle style;
    Overflow overflow;
    Vec2 box;
    TextLayout layout;

    float pixelsPerUnit = 0;
    float outline = 0;
    std::vector<GlyphQuad> glyphs;
    std::vector<GlyphQuad> outlines;
};

std::span<const EnumName> EnumNames(Overflow) {
    static constexpr EnumName kNames[] = {
        {Overflow::Shrink, "Shrink"}, {Overflow::Grow, "Grow"}, {Overflow::GrowHeight, "GrowHeight"}};
    return kNames;
}

std::span<const EnumName> EnumNames(VerticalAlign) {
    static constexpr EnumName kNames[] = {
        {VerticalAlign::Top, "Top"}, {VerticalAlign::Middle, "Middle"}, {VerticalAlign::Bottom, "Bottom"}};
    return kNames;
}

// Both are defined here because the owned Cache is a complete type only in this file.
Label::Label() = default;
Label::~Label() = default;

// The reference lasts until a call after a changed field, which replaces the whole cache.
Label::Cache& Label::Refreshed() const {
    if (!cache || cache->text != text || cache->style != style || cache->overflow != overflow || cache->box != size) {
        TextLayout layout =
            overflow == Overflow::Shrink ? ShrinkToFit(text, style, size) : LayOutText(text, style, size.x);
        cache = std::make_unique<Cache>(Cache{text, style, overflow, size, std::move(layout)});
    }
    return *cache;
}

const TextLayout& Label::Layout() const {
    return Refreshed().layout;
}

Vec2 Label::Size() const {
    // Here the box is fixed, and no layout is needed to know it. The other modes measure the text,
    // laid out within `size.x`, and round up to whole units.
    if (overflow == Overflow::Shrink) return size;
    const Vec2 textSize = Layout().size;
    return {overflow == Overflow::Grow ? std::ceil(textSize.x) : size.x, std::ceil(textSize.y)};
}

Rect Label::TextRect() const {
    const Rect box = LocalRect();
    const Vec2 textSize = Layout().size;
    // Turns the enumerators' values 0, 1 and 2 into shares of the free room, so their order
    // matters. The vertical one is reversed because y points up: value 0 puts a text 40 high at 60
    // in a box 100 high. Text larger than its box overhangs by the same shares.
    const Vec2 alignment = Vec2{static_cast<int>(style.align), 2 - static_cast<int>(verticalAlign)} * 0.5f;
    const Vec2 min = box.min + (box.Size() - textSize) * alignment;
    return {min, min + textSize};
}

bool Label::Fits() const {
    return FitsBox(Layout(), Size());
}

// At rest the text is rasterised for its exact size on the screen. While that changes, a few sizes have to do.
float Label::Fineness(const Painter& painter) const {
    const float exact = painter.ExactPixelsPerUnit();
    if (lastPixelsPerUnit == 0) lastPixelsPerUnit = exact;
    // Returns the stored value, not the new one, so that tiny drift does not change the cache's
    // key and render the glyphs again. After a real change, the next paint at the same size gets
    // the exact value.
    if (std::abs(exact - lastPixelsPerUnit) <= exact * kRoundingError) return lastPixelsPerUnit;
    lastPixelsPerUnit = exact;
    return painter.PixelsPerUnit();
}

void Label::Paint(Painter& painter) const {
    if (text.empty() || color.a <= 0) return;
    Cache& made = Refreshed();
    const float pixelsPerUnit = Fineness(painter);
    if (made.pixelsPerUnit != pixelsPerUnit || made.outline != outline) {
        made.pixelsPerUnit = pixelsPerUnit;
        made.outline = outline;
        made.glyphs = RenderGlyphs(made.layout, pixelsPerUnit);
        made.outlines = outline > 0 ? RenderGlyphs(made.layout, pixelsPerUnit, outline) : std::vector<GlyphQuad>{};
    }

    const Rect rect = TextRect();
    const Vec2 topLeft{rect.min.x, rect.max.y};
    painter.SnapToPixel(topLeft);
    const auto paint = [&](const std::vector<GlyphQuad>& quads, Vec2 at, const Color& ink, bool followMarks) {
        for (const GlyphQuad& quad : quads) {
            // Relies on the quads being in character order. The layout covers the whole text, so
            // nothing shifts as more characters are shown.
            if (quad.character >= shownCharacters) break;
            const Color tint = followMarks ? quad.color.value_or(ink) : ink;
            painter.Quad(quad.image, {quad.rect.min + at, quad.rect.max + at}, tint.WithAlpha(tint.a * color.a));
        }
    };
    // Shadow, outline and glyphs are painted in this order so that each covers the one before. An
    // outlined text casts the shadow of its outline.
    if (shadow != Vec2{0}) paint(outline > 0 ? made.outlines : made.glyphs, topLeft + shadow, shadowColor, false);
    paint(made.outlines, topLeft, outlineColor, false);
    // The ink goes in with alpha 1 because the label's alpha is multiplied in for every quad, and
    // would otherwise count twice.
    paint(made.glyphs, topLeft, color.WithAlpha(1), true);
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", text);
    fields("font", style.font);
    fields("fontSize", style.size);
    fields("align", style.align);
    fields("verticalAlign", verticalAlign);
    fields("overflow", overflow);
    fields("lineSpacing", style.lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

}  // namespace engine
