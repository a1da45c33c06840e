/*
 * Turns mesh, line and shape components into entries of a DrawList. Meshes and lines open a run
 * and then add corners already placed by the node's matrix, while a shape hands over its model and
 * matrix unapplied.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Node.h"

namespace engine {

void Mesh::Describe(Fields& fields) {
    fields("vertices", vertices);
    fields("triangles", triangles);
    fields("uvs", uvs);
}

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("order", order);
}

void MeshRenderer::Collect(DrawList& list) const {
    const Mat4 placement = GetNode().DrawMatrix();
    // Without a texture the part is plain white, so the material's colour shows alone.
    const ImagePart part = material.texture ? Pictures::Get(material.texture, 1) : Atlas::White();
    const Pixel color = Premultiply(material.color, material.additive);
    const auto corner = [&](std::size_t place) -> FlatVertex {
        const auto index = static_cast<std::size_t>(mesh.triangles[place]);
        // A negative number turns huge in the cast to size_t, so this one test refuses both ends.
        if (index >= mesh.vertices.size()) throw ContentError(GetNode().Path() + ": a triangle has no such vertex");
        // UVs count from the bottom and images from the top: a v of 0.25 becomes 0.75.
        const Vec2 uv = index < mesh.uvs.size() ? mesh.uvs[index] : Vec2{0};
        return {Vec3{placement * Vec4{mesh.vertices[index], 1}}, part.UvAt({Clamp01(uv.x), Clamp01(1 - uv.y)}), color};
    };

    list.BeginRun(part.image, order, Vec3{placement[3]});
    // One or two numbers left over at the end are ignored; seven make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        list.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
}

void LineRenderer::Describe(Fields& fields) {
    fields("positions", positions);
    fields("width", width);
    fields("worldSpace", worldSpace);
    fields("color", material.color);
    fields("order", order);
}

void LineRenderer::Collect(DrawList& list) const {
    const Mat4 placement = worldSpace ? Mat4{1} : GetNode().DrawMatrix();
    list.BeginRun(Atlas::White().image, order, GetNode().Position());
    // Each point is joined to the one before it, so fewer than two draw nothing.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        list.AddLine(Vec3{placement * Vec4{positions[i - 1], 1}}, Vec3{placement * Vec4{positions[i], 1}},
                     width * LargestScale(placement), Premultiply(material.color));
    }
}

std::span<const EnumName> EnumNames(ShapeKind) {
    static constexpr EnumName kNames[] = {
        {ShapeKind::Cube, "Cube"}, {ShapeKind::Sphere, "Sphere"}, {ShapeKind::Plane, "Plane"}};
    return kNames;
}

void ShapeRenderer::Describe(Fields& fields) {
    fields("shape", shape);
    fields("material", material);
}

void ShapeRenderer::Collect(DrawList& list) const {
    list.AddModel(ShapeModel(shape), GetNode().DrawMatrix(), material, material.color);
}

}  // namespace engine
