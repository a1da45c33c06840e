#include "engine/text/GlyphAtlas.h"

#include <map>

#include "engine/core/RunState.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// Sizes and outlines are rounded to this many steps a pixel, so that near sizes share their glyphs.
constexpr float kSizeSteps = 2;
constexpr float kOutlineSteps = 4;

// Small letters are spaced unevenly when each is pushed to a whole pixel, so they come in several shifts.
constexpr float kSmallSize = 30;
constexpr int kShiftSteps = 3;

// Resizing the window leaves glyphs behind that nobody will ask for again.
constexpr std::size_t kMostGlyphs = 8000;

struct GlyphKey {
    int face;
    std::uint32_t index;
    int size;
    int shift;
    int outline;

    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy misreads the 0
};

struct AtlasGlyph {
    ImagePart image;
    Rect pixels;  // from the glyph's origin
};

AtlasGlyph AddToAtlas(const GlyphKey& key) {
    const GlyphBitmap bitmap =
        Fonts::Current().Rasterize(key.face, key.index, key.size / kSizeSteps,
                                   static_cast<float>(key.shift) / kShiftSteps, key.outline / kOutlineSteps);

    // A clear pixel all round keeps the edges soft when the text is scaled or turned.
    Image image(bitmap.size + 2, {255, 255, 255, 0});
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::span<Pixel> row = image.EditRow(y + 1);
        for (int x = 0; x < bitmap.size.x; ++x) row[x + 1].a = bitmap.coverage[y * bitmap.size.x + x];
    }
    const Vec2 min{bitmap.topLeft.x - 1, bitmap.topLeft.y - bitmap.size.y - 1};
    return {Atlas::Add(image), {min, min + Vec2{image.Size()}}};
}

const AtlasGlyph& GlyphFor(const GlyphKey& key) {
    auto& glyphs = RunLocal<std::map<GlyphKey, AtlasGlyph>>();
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    if (glyphs.size() >= kMostGlyphs) glyphs.clear();
    return glyphs.emplace(key, AddToAtlas(key)).first->second;
}

}  // namespace

std::vector<GlyphQuad> RenderGlyphs(const TextLayout& layout, float pixelsPerUnit, float outline) {
    const float pixelSize = layout.fontSize * pixelsPerUnit;
    const int size = RoundToInt(pixelSize * kSizeSteps);
    const int stroke = CeilToInt(outline * pixelsPerUnit * kOutlineSteps);
    if (size <= 0) return {};

    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Vec2 exact = placed.origin * pixelsPerUnit;
        const int step = pixelSize < kSmallSize ? RoundToInt(exact.x * kShiftSteps) : RoundToInt(exact.x) * kShiftSteps;
        const Vec2 origin{step / kShiftSteps, std::round(exact.y)};
        const AtlasGlyph& glyph = GlyphFor({placed.face, placed.index, size, step % kShiftSteps, stroke});
        const Rect rect{(origin + glyph.pixels.min) / pixelsPerUnit, (origin + glyph.pixels.max) / pixelsPerUnit};
        quads.push_back({glyph.image, rect, placed.character, placed.color});
    }
    return quads;
}

}  // namespace engine
