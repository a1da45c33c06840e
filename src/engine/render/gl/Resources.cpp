/*
 * Keeps GL copies of images and model parts between frames, so that a draw uploads only what is
 * new. Bind serves an image by itself and sends just the rows changed since the last call.
 * BuffersOf prepares a model part the first time a batch asks for it and hands out the same
 * buffers afterwards. Both note what they hold in maps that EndFrame prunes, so EndFrame belongs
 * after the frame's draws, once per frame.
 */
#include "engine/render/gl/Resources.h"

#include <bit>
#include <cstddef>

#include "engine/core/Diagnostics.h"

namespace engine::gl {
namespace {

// Counted in frames, not time: one minute at 60 frames per second.
constexpr int kMostIdleFrames = 3600;
// A painted ground is too big to keep once its battlefield has gone.
constexpr int kLargeTexturePixels = 1 << 20;
constexpr int kRowsPerUpload = 64;

// Copies the rows that are newer than `revision` to the bound texture, multiplied by their alpha so that filtering
// leaves no fringes.
void UploadRows(const Image& image, std::uint64_t revision, GLint level = 0) {
    std::vector<Pixel> band;
    for (int y = 0; y < image.Height();) {
        const int top = y;
        // Gathers one run of newer rows. If rows 10 to 99 changed, they go up as 10 to 73 and 74
        // to 99.
        for (band.clear(); y < image.Height() && y - top < kRowsPerUpload && image.RowRevision(y) > revision; ++y) {
            band.insert(band.end(), image.Row(y).begin(), image.Row(y).end());
        }
        // The row is old, so the inner loop did not advance; without this step the outer loop
        // would never end.
        if (y == top) {
            ++y;
            continue;
        }
        for (Pixel& pixel : band) {
            if (pixel.a == 255 || pixel == Pixel{}) continue;
            // Adding 127 rounds to the nearest value: 150 at alpha 100 gives 15127 / 255 = 59,
            // where plain division gives 58.
            const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, image.Width(), y - top, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

// A software rasteriser takes many times longer to make the smaller levels itself.
void UploadWithMipmaps(const Image& image) {
    // Counts the levels down to a single pixel: 1024 by 256 has a bit width of 11, for sides 1024
    // to 1.
    const auto levels = static_cast<GLint>(std::bit_width<unsigned>(std::max(image.Width(), image.Height())));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.Width(), image.Height());
    UploadRows(image, 0);
    Image smaller;
    for (GLint level = 1; level < levels; ++level) {
        // Each level is halved from the one before. UploadRows multiplies by alpha in its own
        // band, so the halving still sees the unmultiplied colours.
        smaller = (level == 1 ? image : smaller).Halved();
        UploadRows(smaller, 0, level);
    }
}

// Looks a figure's colours up once, which spares every pixel a texture read. Triangles of clear cells are left out.
void PaintFromPalette(const Image& palette, std::vector<ModelVertex>& vertices, std::vector<std::uint32_t>& indices) {
    for (ModelVertex& vertex : vertices) {
        const Vec2 cell = vertex.uv * Vec2{palette.Size()};
        // On a palette 8 cells wide, u = 0.3 falls in cell 2; u = 1 would give cell 8 and is
        // clamped to 7.
        const Pixel paint = palette.At(std::clamp(FloorToInt(cell.x), 0, palette.Width() - 1),
                                       std::clamp(FloorToInt(cell.y), 0, palette.Height() - 1));
        vertex.color = Pixel::Of(vertex.color.ToColor() * paint.ToColor());
    }
    std::vector<std::uint32_t> kept;
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
        // The first corner decides for the whole triangle. The index count must be a multiple of
        // three.
        if (vertices[*triangle].color.a > 0) kept.insert(kept.end(), triangle, triangle + 3);
    }
    indices = std::move(kept);
}

void Prepare(const DrawList::Batch& batch, PartBuffers& buffers) {
    const ModelPart& part = *batch.part;
    std::shared_ptr<const Image> image;
    // The batch's texture takes precedence over the one embedded in the part. With neither, the
    // part keeps its plain vertex colours.
    if (batch.texture) {
        image = Pictures::Load(batch.texture);
    } else if (!part.texture.empty()) {
        image = std::make_shared<Image>(Image::Decode(part.texture, batch.model->name + ": its texture"));
    }

    // Copies, since painting rewrites both lists and the model's part must stay as it is.
    std::vector<ModelVertex> vertices = part.vertices;
    std::vector<std::uint32_t> indices = part.indices;
    if (image && batch.model->IsFigure()) {
        PaintFromPalette(*image, vertices, indices);
    } else if (image) {
        glBindTexture(GL_TEXTURE_2D, buffers.texture.emplace());
        UploadWithMipmaps(*image);
        // Blending two levels would double the cost of the ground, which fills the screen.
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, part.repeatTexture ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // Exactly 1024 by 1024 does not count as large; 2048 by 1024 does.
        buffers.hasLargeTexture = image->Width() * image->Height() > kLargeTexturePixels;
    }

    // Bound first, because GL records the index buffer and the attribute pointers in the current
    // vertex array.
    glBindVertexArray(buffers.layout);
    Fill(GL_ARRAY_BUFFER, buffers.vertices, vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices, GL_STATIC_DRAW);
    constexpr std::size_t kStride = sizeof(ModelVertex);
    PointAttribute(0, 3, GL_FLOAT, kStride, offsetof(ModelVertex, position));
    PointAttribute(1, 3, GL_FLOAT, kStride, offsetof(ModelVertex, normal));
    PointAttribute(2, 2, GL_FLOAT, kStride, offsetof(ModelVertex, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(ModelVertex, color));
    PointAttribute(4, 1, GL_FLOAT, kStride, offsetof(ModelVertex, joint));
    // Set last, so an exception earlier leaves the count at 0.
    buffers.indexCount = static_cast<GLsizei>(indices.size());
}

}  // namespace

void Resources::Bind(const std::shared_ptr<const Image>& image) {
    ImageCopy& copy = images[image];
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.size != image->Size()) {
        copy.size = image->Size();
        copy.revision = 0;
        // New storage has undefined contents, hence the revision reset above, which makes the rows
        // go up again.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    // With the copy at revision 5 and the image at 8, rows newer than 5 are sent and the copy is
    // marked 8.
    if (copy.revision != image->Revision()) UploadRows(*image, std::exchange(copy.revision, image->Revision()));
}

const PartBuffers& Resources::BuffersOf(const DrawList::Batch& batch) {
    const auto [place, isNew] = parts.try_emplace({batch.model->serial, batch.part, batch.texture.path});
    PartBuffers& buffers = place->second;
    // A part that failed keeps its entry, so it is not prepared again on every draw.
    if (isNew) Guarded([&] { Prepare(batch, buffers); });
    buffers.idleFrames = 0;
    return buffers;
}

void Resources::EndFrame() {
    std::erase_if(images, [](const auto& entry) { return entry.first.expired(); });
    for (auto& [key, buffers] : parts) ++buffers.idleFrames;
    // A part drawn this frame stands at 1 here. A large texture therefore goes after one frame
    // without a draw, other parts after 3600, and parts of an unloaded model at once.
    std::erase_if(parts, [](const auto& entry) {
        return entry.second.idleFrames > (entry.second.hasLargeTexture ? 1 : kMostIdleFrames) ||
               !IsModelLoaded(std::get<0>(entry.first));
    });
}

}  // namespace engine::gl
