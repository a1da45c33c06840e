#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

struct FontGlyph {
    int face = 0;
    std::uint32_t index = 0;
    float advance = 0;  // for a font size of 1
};

// One byte of coverage for each pixel, top row first.
struct GlyphBitmap {
    Int2 size{0};
    Int2 topLeft{0};  // from the glyph's origin, y up
    std::vector<std::uint8_t> coverage;
};

// The run's open font files. They are mapped and not read, so only the glyphs in use are ever touched.
class Fonts {
public:
    // The face that all ordinary text is set in.
    static constexpr int kTypeface = 0;

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static Fonts& Current();

    // The typeface for an empty reference.
    int FaceOf(const FontFile& font);

    // The typeface's file as it is mapped, for a library that reads fonts by itself.
    std::span<const std::uint8_t> TypefaceFile() const;

    // From `face` if it has the character, else from the typeface.
    FontGlyph Find(int face, char32_t character) const;

    // All lengths are in pixels: `shift` moves the glyph right by a fraction of one, and `outline` fattens it.
    GlyphBitmap Rasterize(int face, std::uint32_t index, float size, float shift, float outline) const;

private:
    int Open(const std::filesystem::path& file);

    FT_LibraryRec_* library = nullptr;
    std::vector<FT_FaceRec_*> faces;
    std::map<std::string, int> facesByPath;
};

}  // namespace engine
