#include <vector>

#include "engine/core/RunState.h"
#include "engine/render/Pictures.h"

namespace engine::Atlas {
namespace {

constexpr int kPageSide = 2048;
constexpr int kRim = 1;
// Anything larger would crowd out too much, and gets an image of its own.
constexpr int kLargestSide = kPageSide / 2;
constexpr int kLargestArea = kPageSide * kPageSide / 16;

// Fills one page in rows of similar heights.
struct OpenPage {
    struct Shelf {
        int top;
        int height;
        int used;
    };

    std::optional<Int2> Reserve(Int2 size) {
        for (Shelf& shelf : shelves) {
            const bool suits = shelf.height >= size.y && shelf.height <= size.y + size.y / 3 + 8;
            if (!suits || shelf.used + size.x > kPageSide) continue;
            shelf.used += size.x;
            return Int2{shelf.used - size.x, shelf.top};
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        const int height = (size.y + 7) / 8 * 8;
        if (top + height > kPageSide) return std::nullopt;
        shelves.push_back({top, height, size.x});
        return Int2{0, top};
    }

    std::shared_ptr<Image> image = std::make_shared<Image>(Int2{kPageSide});
    std::vector<Shelf> shelves;
};

struct WhitePart {
    WhitePart() { part.uv = Rect::Around(part.uv.Center(), Vec2{0}); }

    ImagePart part = Add(Image({2, 2}, Pixel::Of(kWhite)));
};

// The rim repeats the image's edge.
void CopyWithRim(const Image& source, Image& page, Int2 corner) {
    for (int y = 0; y < source.Height() + 2 * kRim; ++y) {
        const auto from = source.Row(std::clamp(y - kRim, 0, source.Height() - 1));
        Pixel* to = page.EditRow(corner.y + y).data() + corner.x;
        to = std::fill_n(to, kRim, from.front());
        to = std::ranges::copy(from, to).out;
        std::fill_n(to, kRim, from.back());
    }
}

}  // namespace

ImagePart Add(const Image& image) {
    const Int2 size = image.Size();
    if (size.x == 0 || size.y == 0) return Add(Image({1, 1}));
    if (size.x > kLargestSide || size.y > kLargestSide || size.x * size.y > kLargestArea) {
        return {std::make_shared<Image>(image)};
    }

    OpenPage& page = RunLocal<OpenPage>();
    std::optional<Int2> corner = page.Reserve(size + 2 * kRim);
    if (!corner) {
        page = OpenPage();
        corner = page.Reserve(size + 2 * kRim);
    }
    CopyWithRim(image, *page.image, *corner);
    const Vec2 topLeft = Vec2{*corner + kRim};
    return {page.image, {topLeft / float{kPageSide}, (topLeft + Vec2{size}) / float{kPageSide}}};
}

const ImagePart& White() {
    return RunLocal<WhitePart>().part;
}

}  // namespace engine::Atlas
