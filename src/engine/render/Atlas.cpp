#include <array>

#include <stb_rect_pack.h>

#include "engine/core/RunState.h"
#include "engine/render/Pictures.h"

namespace engine::Atlas {
namespace {

// A page starts small and grows a band at a time as it fills, because a second page would split every batch that mixes
// old and new images. Doubling would leave up to half of a tall page, and of its copy for drawing, unused.
constexpr Int2 kFirstPageSize{2048, 512};
constexpr int kGrowthRows = 256;
constexpr int kTallestPage = 4096;
constexpr int kRim = 1;
// Anything larger would crowd out too much, and gets an image of its own.
constexpr int kLargestSide = 1024;
constexpr int kLargestArea = 400 * 400;

class OpenPage {
public:
    OpenPage() { Turn(); }

    // Answers the top left corner of the room.
    Int2 Reserve(Int2 size) {
        stbrp_rect room{.w = size.x, .h = size.y};
        while (!stbrp_pack_rects(&packer, &room, 1)) Turn();
        if (const int wanted = room.y + size.y; wanted > image->Height())
            image->Extend((wanted - image->Height() + kGrowthRows - 1) / kGrowthRows * kGrowthRows);
        return {room.x, room.y};
    }

    std::shared_ptr<Image> image;

private:
    void Turn() {
        image = std::make_shared<Image>(kFirstPageSize);
        stbrp_init_target(&packer, kFirstPageSize.x, kTallestPage, skyline.data(), kFirstPageSize.x);
    }

    stbrp_context packer{};
    std::array<stbrp_node, kFirstPageSize.x> skyline{};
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
    const Int2 corner = page.Reserve(size + 2 * kRim);
    CopyWithRim(image, *page.image, corner);
    const Vec2 topLeft{corner + kRim};
    return {page.image, {topLeft / Vec2{kFirstPageSize}, (topLeft + Vec2{size}) / Vec2{kFirstPageSize}}};
}

const ImagePart& White() {
    return RunLocal<WhitePart>().part;
}

}  // namespace engine::Atlas
