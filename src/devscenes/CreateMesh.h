#pragma once

#include <string>

#include "devscenes/RadarChart.h"

namespace tarvek {

// The radar chart as a fan of triangles that follows its values every frame. Its menu also builds a test mesh, a square
// with rounded corners. Both meshes are on the layer "UI", so the node belongs below a ModelView.
class CreateMesh : public RadarChart {
public:
    Color color = kWhite;
    Ref<MeshRenderer> mesh;

    // The test mesh. The radius of its corners is a share of half its side, and each has `segment` points.
    float filletRate = 0.1f;
    int segment = 5;
    float sideLength = 2;
    Picture filletTex;

    // Each replaces the child that it made before.
    void CreatMesh();
    void CreatTestMesh();

    // Does nothing until there is a mesh.
    void UpdateMesh();

    void Describe(Fields& fields) override;
    void OnUpdate() override { UpdateMesh(); }

private:
    std::vector<Vec3> RoundedSquare() const;
    MeshRenderer& MakeFan(const std::string& name, std::vector<Vec3> rim, Vec2 centerUv, Vec2 rimUv);
};

}  // namespace tarvek
