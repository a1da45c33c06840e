#include "engine/render/Shapes.h"

#include <map>

namespace engine {
namespace {

// A square of `cells` by `cells` on the side of the unit cube that faces along `normal`, `offset` from the centre.
void AddFace(ModelPart& part, const Vec3& normal, float offset, std::uint32_t cells) {
    const Vec3 across{normal.y, normal.z, normal.x};
    const Vec3 down = glm::cross(normal, across);
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2{column, row} / static_cast<float>(cells);
            part.vertices.push_back({normal * offset + across * (uv.x - 0.5f) + down * (uv.y - 0.5f), normal, uv});
            if (row == cells || column == cells) continue;
            const std::uint32_t at = first + row * (cells + 1) + column;
            const std::uint32_t below = at + cells + 1;
            part.indices.insert(part.indices.end(), {at, at + 1, below + 1, at, below + 1, below});
        }
    }
}

Model Build(ShapeKind kind) {
    ModelPart part;
    if (kind == ShapeKind::Plane) {
        // Fog and lamps are worked out at the vertices, so a floor needs a good many.
        AddFace(part, kUp, 0, 24);
    } else {
        for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            AddFace(part, normal, 0.5f, kind == ShapeKind::Sphere ? 4 : 1);
        }
    }
    for (ModelVertex& vertex : part.vertices) {
        if (kind == ShapeKind::Sphere) {
            vertex.normal = Normalize(vertex.position);
            vertex.position = vertex.normal * 0.5f;
        }
        part.bounds.Grow(vertex.position);
    }
    return {.name = "a shape", .parts = {part}, .bounds = part.bounds};
}

}  // namespace

const Model& ShapeModel(ShapeKind kind) {
    auto& models = RunLocal<std::map<ShapeKind, Model>>();
    if (!models.contains(kind)) models[kind] = Build(kind);
    return models[kind];
}

}  // namespace engine
