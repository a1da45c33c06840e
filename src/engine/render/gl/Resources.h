#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

// One part of a model with one texture, as GL holds it.
struct PartBuffers {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;  // 0 also for a part that could not be prepared
    std::optional<Texture> texture;
    bool hasLargeTexture = false;
    int idleFrames = 0;
};

// GL's copies of images and models. They are made when first drawn and dropped when no longer used.
class Resources {
public:
    // Binds the image's texture and brings it up to date.
    void Bind(const std::shared_ptr<const Image>& image);

    const PartBuffers& BuffersOf(const DrawList::Batch& batch);

    void EndFrame();

private:
    struct ImageCopy {
        Texture texture;
        Int2 size{0};
        std::uint64_t revision = 0;
    };

    std::map<std::weak_ptr<const Image>, ImageCopy, std::owner_less<>> images;
    // By the model's serial too, since a model let go may leave its address to another.
    std::map<std::tuple<std::uint64_t, const ModelPart*, std::string>, PartBuffers> parts;
};

}  // namespace engine::gl
