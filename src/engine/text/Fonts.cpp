/*
 * Opens font files with FreeType and turns characters into coverage bitmaps. A face is known by
 * its place in `faces`; the constructor opens the typeface first, which makes it number 0.
 * `FaceOf` turns a font reference into such a number, `Find` turns a character into a glyph index
 * of that face or of the typeface, and `Rasterize` draws the index. The face and the index belong
 * together, so pass on the face that `Find` returned and not the one it was asked with.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

// Even the bold cut is a light brush hand, too thin to read over a battlefield. Its strokes are widened by this share
// of the font size.
constexpr float kExtraWeight = 0.024f;

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Half a pixel becomes 32.
    return RoundToInt(pixels * 64);
}

// FreeType grows the outline up and to the right only, so it is moved back by half the growth to
// stay centred on its origin. At size 50 the typeface gains 1.2 pixels and moves back 0.6.
void Embolden(FT_Glyph glyph, float pixels) {
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
    FT_Outline& shape = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    FT_Outline_Embolden(&shape, ToFixed(pixels));
    FT_Outline_Translate(&shape, -ToFixed(pixels / 2), -ToFixed(pixels / 2));
}

// The stroker's radius is `pixels`, so the shape grows by that much on each side. The outer border
// replaces the glyph and the old one is destroyed, hence the reference. Without a stroker the
// glyph stays as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOut(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{Int2(source.width, source.rows), {glyph.left, glyph.top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The pitch is the distance in bytes between rows and may exceed the width, so rows are
        // copied one at a time to drop the padding.
        const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

// The caller checks that the bytes exist; `size` is at most 4, or the high bytes would be shifted
// out.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// FreeType reads a font's tables only when they are wanted, so a file cut short opens and then draws nothing. Each
// table the directory lists must lie inside the file. A collection of fonts has a directory of its own, not looked at.
bool TablesFit(std::span<const std::uint8_t> file) {
    constexpr std::size_t kDirectory = 12;
    constexpr std::size_t kEntry = 16;
    if (file.size() < kDirectory) return false;
    constexpr std::uint32_t kCollection = 0x74746366;  // "ttcf"
    if (BigEndian(file, 0, 4) == kCollection) return true;
    const std::size_t tables = BigEndian(file, 4, 2);
    // The whole directory must be there before its entries are read: 10 tables need 12 + 160 = 172
    // bytes.
    if (file.size() < kDirectory + tables * kEntry) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = kDirectory + i * kEntry;
        // Added in 64 bits, since offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32 and
        // pass.
        if (std::uint64_t{BigEndian(file, entry + 8, 4)} + BigEndian(file, entry + 12, 4) > file.size()) return false;
    }
    return true;
}

}  // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&library) != 0) throw ContentError("the font library could not be started");
    try {
        Open(TARVEK_TYPEFACE);
    } catch (const ContentError&) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library);
        throw;
    }
}

Fonts::~Fonts() {
    // This closes the library's open faces too.
    FT_Done_FreeType(library);
}

Fonts& Fonts::Current() {
    return RunLocal<Fonts>();
}

int Fonts::Open(const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw ContentError(file.string() + ": not a readable font");
    // FreeType sets `base` only for a stream that lies in memory; one without it skips the test.
    if (face->stream->base && !TablesFit({face->stream->base, face->stream->size})) {
        FT_Done_Face(face);
        throw ContentError(file.string() + ": cut short");
    }
    // The place in the vector is the face's number for good, so faces are only ever appended.
    faces.push_back(face);
    return static_cast<int>(faces.size()) - 1;
}

int Fonts::FaceOf(const FontFile& font) {
    if (!font) return kTypeface;
    if (const auto known = facesByPath.find(font.path); known != facesByPath.end()) return known->second;
    const std::filesystem::path file = Assets::Locate(AssetKind::Font, font.path);
    int face = kTypeface;
    try {
        face = Open(file);
    } catch (const ContentError&) {
        // Its labels are set in the typeface, which lacks its signs but keeps the words.
        const std::string name = Assets::DisplayName(AssetKind::Font, font.path);
        ReportFault(Assets::NoteDamaged(AssetKind::Font, font.path, name + " is not a readable font").what());
    }
    // A damaged font is stored too, as the typeface, so it is opened and reported once and not for
    // every text.
    facesByPath.emplace(font.path, face);
    return face;
}

std::span<const std::uint8_t> Fonts::TypefaceFile() const {
    const FT_StreamRec& file = *faces[kTypeface]->stream;
    return {file.base, file.size};
}

FontGlyph Fonts::Find(int face, char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(faces[face], character);
    // Index 0 is FreeType's sign for a missing character. The typeface's own answer is final, even
    // 0, so this recurses once at most.
    if (index == 0 && face != kTypeface) return Find(kTypeface, character);

    FT_Fixed advance = 0;
    // Unscaled, the advance comes in the font's own units: 500 in a font of 1000 units per em
    // gives 0.5.
    FT_Get_Advance(faces[face], index, FT_LOAD_NO_SCALE, &advance);
    return {face, index, static_cast<float>(advance) / faces[face]->units_per_EM};
}

GlyphBitmap Fonts::Rasterize(int face, std::uint32_t index, float size, float shift, float outline) const {
    FT_Glyph glyph = nullptr;
    // A zero width means the same as the height, and zero resolutions mean 72 dpi, where a point
    // is one pixel.
    if (FT_Set_Char_Size(faces[face], 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(faces[face], index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(faces[face]->glyph, &glyph) != 0) {
        return {};
    }
    // The weight comes before the outline, so that the outline runs round the widened strokes.
    if (face == kTypeface) Embolden(glyph, size * kExtraWeight);
    if (outline > 0) Fatten(library, glyph, outline);

    GlyphBitmap bitmap;
    FT_Vector origin{ToFixed(shift), 0};
    // On success the bitmap takes the outline's place in `glyph` and the outline is destroyed; on
    // failure `glyph` is left alone and the result stays empty. Either way one glyph remains to be
    // released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        bitmap = CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
