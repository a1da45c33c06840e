#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A colour in bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel Of(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

// A picture in memory, top row first; texture coordinate (0, 0) is its top left corner. It may change after it has
// been drawn: it counts its changes row by row, and the renderer copies only what is new.
class Image {
public:
    Image() = default;
    explicit Image(Int2 size, Pixel fill = {});

    // From the bytes of a PNG or JPEG file. These two throw a ContentError that begins with `name`.
    static Image Decode(std::string_view bytes, const std::string& name);
    static Image FromSvg(std::string_view text, Int2 size, const std::string& name);

    // Half as wide and high, rounded down, but at least one pixel.
    Image Halved() const;

    std::string EncodePng() const;
    // Throws a std::runtime_error that names the file.
    void SavePng(const std::filesystem::path& file) const;

    Int2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    Pixel At(int x, int y) const { return Row(y)[x]; }
    void Set(int x, int y, Pixel pixel) { EditRow(y)[x] = pixel; }

    std::span<const Pixel> Row(int y) const { return {pixels.data() + Offset(y), static_cast<std::size_t>(size.x)}; }
    std::span<Pixel> EditRow(int y) {
        rowRevisions[y] = ++revision;
        return {pixels.data() + Offset(y), static_cast<std::size_t>(size.x)};
    }

    // Adds clear rows at the bottom. Texture coordinates stay where they were, so those of the new rows are above 1.
    void Extend(int rows);
    // The number of rows from texture coordinate 0 to 1.
    int FirstHeight() const { return firstHeight; }

    // Grows with every change.
    std::uint64_t Revision() const { return revision; }
    std::uint64_t RowRevision(int y) const { return rowRevisions[y]; }

private:
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * size.x; }

    Int2 size{0};
    int firstHeight = 0;
    std::vector<Pixel> pixels;
    std::vector<std::uint64_t> rowRevisions;
    std::uint64_t revision = 1;
};

}  // namespace engine
