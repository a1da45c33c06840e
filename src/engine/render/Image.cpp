#include "engine/render/Image.h"

#include <fstream>
#include <memory>

#include <SDL_image.h>

#include "engine/core/Diagnostics.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes, const std::string& name) {
    if (bytes.empty()) throw ContentError(name + " is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes over the surface, and keeps no more of it than `limit`.
Image FromSurface(SDL_Surface* decoded, const std::string& name, Int2 limit) {
    Surface surface(decoded, SDL_FreeSurface);
    // A palette or a colour key needs the general conversion, at the price of a second copy.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw ContentError(name + " is not a readable picture: " + SDL_GetError());

    Image image({std::min(surface->w, limit.x), std::min(surface->h, limit.y)});
    const auto* source = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.Height(); ++y, source += surface->pitch) {
        const std::span<Pixel> row = image.EditRow(y);
        SDL_ConvertPixels(image.Width(), 1, surface->format->format, source, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), static_cast<int>(row.size_bytes()));
    }
    return image;
}

}  // namespace

Image::Image(Int2 wanted, Pixel fill)
    : size(std::max(wanted.x, 0), std::max(wanted.y, 0)),
      firstHeight(size.y),
      pixels(Offset(size.y), fill),
      rowRevisions(size.y, 1) {}

void Image::Extend(int rows) {
    size.y += rows;
    // Exactly, where a vector left to itself would double.
    pixels.reserve(Offset(size.y));
    pixels.resize(Offset(size.y));
    rowRevisions.resize(size.y, ++revision);
}

Image Image::Decode(std::string_view bytes, const std::string& name) {
    return FromSurface(IMG_Load_RW(StreamOver(bytes, name).get(), 0), name, Int2{std::numeric_limits<int>::max()});
}

// The rasteriser keeps the drawing's proportions and rounds its size up, which would leave a half-covered last row or
// column. So it is given room to cover the whole size, and the excess is cut off.
Image Image::FromSvg(std::string_view text, Int2 size, const std::string& name) {
    const auto rasterise = [&](int width, int height) {
        return FromSurface(IMG_LoadSizedSVG_RW(StreamOver(text, name).get(), width, height), name, size);
    };
    return size.x < size.y ? rasterise(size.x, 0) : rasterise(0, size.y);
}

// Colours are weighted by alpha, so that those of unseen pixels leave no fringe.
Image Image::Halved() const {
    Image half({std::max(size.x / 2, 1), std::max(size.y / 2, 1)});
    for (int y = 0; y < half.size.y; ++y) {
        const std::span<const Pixel> upper = Row(2 * y);
        const std::span<const Pixel> lower = Row(std::min(2 * y + 1, size.y - 1));
        const std::span<Pixel> row = half.EditRow(y);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
            for (const Pixel pixel : {upper[left], upper[right], lower[left], lower[right]}) {
                red += pixel.r * pixel.a;
                green += pixel.g * pixel.a;
                blue += pixel.b * pixel.a;
                alpha += pixel.a;
            }
            if (alpha == 0) continue;
            const auto share = [](unsigned sum, unsigned of) { return static_cast<std::uint8_t>((sum + of / 2) / of); };
            row[x] = {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, 4)};
        }
    }
    return half;
}

std::string Image::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw std::runtime_error(std::string("a picture cannot be encoded: ") + SDL_GetError());
    }
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace engine
