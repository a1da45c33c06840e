#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

// Triangles made at run time.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex numbers each
    std::vector<Vec2> uvs;       // one for each vertex, from the texture's bottom left; may be empty

    void Describe(Fields& fields);
};

// Shows a mesh unlit and from both sides. Its fields are "mesh", "material" and "order".
class MeshRenderer : public Drawable {
public:
    Mesh mesh;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;
};

// A ribbon through some points that always faces the viewer. Its fields are "positions", "width", "worldSpace",
// "color" and "order".
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    float width = 0.1f;
    bool worldSpace = false;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;
};

enum class ShapeKind { Cube, Sphere, Plane };
std::span<const EnumName> EnumNames(ShapeKind);

// A lit solid that fills the unit cube about its node; a plane is that cube's middle layer, facing up.
//     "ShapeRenderer": {"shape": "Sphere", "material": {"color": "#D2402E"}}
class ShapeRenderer : public Drawable {
public:
    ShapeKind shape = ShapeKind::Cube;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;
};

}  // namespace engine
