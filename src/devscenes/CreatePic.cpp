/*
 * Rasterises the radar chart on the processor and exports a test picture. Each frame DrawTexture
 * turns the corners from PlaceCorners into pixels, fills one triangle per side toward the middle
 * and hands the new image to the sprite. CreatePic1 is separate: it composes a larger image and
 * passes it to SaveTextureToFile. Drawing counts rows from the bottom while images store them from
 * the top, so each write flips the row.
 */
#include "devscenes/CreatePic.h"

#include <array>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/host/Host.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Pictures.h"

namespace tarvek {
namespace {

constexpr Pixel kInk{255, 255, 255, 255};
constexpr int kExportSize = 1024;
constexpr int kLargestChart = 512;
constexpr float kMarkerRadius = 0.05f;

// In an image 128 pixels high, row 0 from the bottom is stored as row 127.
void SetFromBottom(Image& image, Int2 pixel, Pixel color) {
    image.Set(pixel.x, image.Height() - 1 - pixel.y, color);
}

// Only within the triangle's bounds: one that has shrunk to a line or a point passes the edge test far beyond them.
void FillTriangle(Image& image, Int2 a, Int2 b, Int2 c) {
    // Clipping to the image also matters for corners on the chart's edge, which can land one pixel
    // outside it.
    const Int2 min = glm::max(glm::min(a, glm::min(b, c)), 0);
    const Int2 max = glm::min(glm::max(a, glm::max(b, c)), image.Size() - 1);
    for (Int2 pixel = min; pixel.y <= max.y; ++pixel.y) {
        for (pixel.x = min.x; pixel.x <= max.x; ++pixel.x) {
            if (CreatePic::check(pixel, a, b, c)) SetFromBottom(image, pixel, kInk);
        }
    }
}

Image WhiteDisc(int size) {
    Image image(Int2{size});
    const int radius = size / 2;
    for (Int2 pixel{0}; pixel.y < size; ++pixel.y) {
        for (pixel.x = 0; pixel.x < size; ++pixel.x) {
            // For size 1024 the middle is pixel 512 on both axes. Comparing squares keeps the test
            // in whole numbers.
            const Int2 out = pixel - radius;
            if (out.x * out.x + out.y * out.y <= radius * radius) SetFromBottom(image, pixel, kInk);
        }
    }
    return image;
}

}  // namespace

void CreatePic::Describe(Fields& fields) {
    fields.Command("DrawTexture", [this] { DrawTexture(); });
    fields.Command("CreatePic1", [this] { CreatePic1(); });
    RadarChart::Describe(fields);
    fields("tex", tex);
    fields("sprite", sprite);
    fields("pixelSize", pixelSize, {.min = 1, .max = kLargestChart});
}

void CreatePic::DrawTexture() {
    std::vector<Int2> corners;
    for (const Vec3& corner : PlaceCorners()) {
        // Maps the chart's width, centered on 0, to the picture. At 128 pixels a corner at height
        // 1 gives (1 / 2 + 0.5) * 128 = 128, one past the last row, which FillTriangle cuts off.
        const Vec2 pixel = (Vec2{corner} / positionMax + 0.5f) * static_cast<float>(pixelSize);
        corners.emplace_back(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    const auto picture = std::make_shared<Image>(Int2{pixelSize});
    Log::Info("CreatePic{} {}", picture->Width(), pixelSize);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The corners run clockwise and the middle comes last, so each triangle is clockwise too,
        // as check requires. The remainder joins the last corner to the first.
        FillTriangle(*picture, corners[i], corners[(i + 1) % corners.size()], Int2{pixelSize / 2});
    }
    sprite->pivot = {0, 0};
    sprite->SetImage(picture);
    Log::Info("CreatePic{}", picture->Width());
}

void CreatePic::CreatePic1() {
    Log::Info("CreatePic");
    Image picture = WhiteDisc(kExportSize);

    const std::shared_ptr<const Image> source = Pictures::Load(tex);
    Log::Info("{}", source->Width() * source->Height());
    // A source larger than the export is cropped to its bottom left part, so the row copies below
    // stay within both images.
    const Int2 block = glm::min(source->Size(), kExportSize);
    for (int y = 0; y < block.y; ++y) {
        // Both rows are counted up from the bottom. For a source 256 pixels high, y = 0 copies row
        // 255 to row 1023. The pixels replace those of the disc and are not blended with them.
        std::ranges::copy(source->Row(source->Height() - 1 - y).first(block.x),
                          picture.EditRow(kExportSize - 1 - y).begin());
    }

    SaveTextureToFile(picture, "pic1.png");
    Log::Info("CreatePic");
}

void CreatePic::SaveTextureToFile(const Image& texture, const std::string& fileName) {
    const std::filesystem::path file = Provided<Host>().DataFolder() / fileName;
    // The picture is written under another name first, so a write that breaks off does not touch
    // the existing file. The rename must come after the save has finished.
    const std::filesystem::path unfinished = file.string() + ".part";
    Log::Info("{}", file.string());
    try {
        texture.SavePng(unfinished);
        std::filesystem::rename(unfinished, file);
    } catch (const std::runtime_error& failure) {
        Log::Error("cannot write {}: {}", file.string(), failure.what());
        // Taking an error code keeps remove from throwing inside the handler. A failed rename
        // arrives here as well, because filesystem_error is a runtime_error.
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
    }
}

bool CreatePic::check(Int2 p, Int2 p1, Int2 p2, Int2 p3) {
    return check2(p, std::array{p1, p2, p3});
}

bool CreatePic::check2(Int2 p, std::span<const Int2> polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Int2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const Int2 toPoint = p - polygon[i];
        // The determinant is negative when the point lies left of the edge, which is outside for a
        // clockwise outline. For an edge going up, (0, 1), a point one to the right gives 1 * 1 -
        // 0 * 0 = 1 and passes. Zero means on the edge's line. A counter-clockwise outline would
        // reject its own interior.
        if (det(toPoint.x, toPoint.y, edge.x, edge.y) < 0) return false;
    }
    return true;
}

void CreatePic::OnDebugDraw() {
    for (std::size_t i = 0; i < Point.size(); ++i) {
        DebugDraw::WireSphere(Point[i]->Position(), kMarkerRadius, kYellow);
        DebugDraw::Line(Point[i]->Position(), Point[(i + 1) % Point.size()]->Position(), kYellow);
    }
}

}  // namespace tarvek
