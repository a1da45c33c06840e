/*
 * Builds triangle fans around a center vertex: one for the radar chart and one for a rounded test
 * square. Both go through MakeFan, which creates the child node, its triangles and its texture
 * coordinates. After that UpdateMesh only swaps the chart's vertices, taking new corners from
 * PlaceCorners each frame.
 */
#include "devscenes/CreateMesh.h"

#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

// Just in front of whatever the chart lies on.
const Vec3 kChartPosition{0, 0, -0.01f};

// The center becomes vertex 0 and the rim starts at 1, the numbering that the triangles of MakeFan
// rely on.
std::vector<Vec3> WithCenter(std::vector<Vec3> rim) {
    rim.insert(rim.begin(), Vec3{0});
    return rim;
}

}  // namespace

void CreateMesh::Describe(Fields& fields) {
    fields.Command("CreatMesh", [this] { CreatMesh(); });
    fields.Command("CreatTestMesh", [this] { CreatTestMesh(); });
    RadarChart::Describe(fields);
    fields("color", color);
    fields("mesh", mesh);
    fields("filletRate", filletRate, {.min = 0, .max = 1});
    fields("segment", segment);
    fields("sideLength", sideLength);
    fields("filletTex", filletTex);
}

void CreateMesh::CreatMesh() {
    mesh = MakeFan("Mesh", PlaceCorners(), {0, 0}, {1, 1});
    mesh->GetNode().SetLocalPosition(kChartPosition);
}

void CreateMesh::UpdateMesh() {
    // Triangles and texture coordinates stay as MakeFan left them, so the number of corners must
    // not change while the mesh lives. Without a mesh PlaceCorners is not called either, and the
    // markers and outline stay where they are.
    if (mesh) mesh->mesh.vertices = WithCenter(PlaceCorners());
}

void CreateMesh::CreatTestMesh() {
    MeshRenderer& square = MakeFan("TestMesh", RoundedSquare(), {0.5f, 0.5f}, {0.9f, 0.9f});
    square.material.texture = filletTex;
    square.GetNode().SetPosition(Vec3{0});
}

// Clockwise, from where the top side meets the top right corner.
std::vector<Vec3> CreateMesh::RoundedSquare() const {
    const float halfSide = sideLength * 0.5f;
    const float radius = halfSide * filletRate;
    // The angle, seen from the square's center, at which the straight top side ends. With side 2
    // and rate 0.1 that point is (0.9, 1): about 48 degrees, at a distance of about 1.35.
    const float meetingAngle = std::atan2(1.0f, 1 - filletRate) * kRadToDeg;
    const float meetingDistance = halfSide / std::sin(meetingAngle * kDegToRad);
    Log::Info("pointAngleStart{}", meetingAngle);

    std::vector<Vec3> rim;
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The center of the corner's arc, on the diagonal: (0.9, 0.9) in the same example.
        const Vec3 center = Direction(45 - turn) * halfSide * (1 - filletRate) * std::numbers::sqrt2_v<float>;
        rim.push_back(Direction(meetingAngle - turn) * meetingDistance);
        // Only the points between the two ends of the arc. Five points give steps of 22.5, 45 and
        // 67.5 degrees; with two or fewer the loop adds nothing, so the division by segment - 1 is
        // not reached.
        for (int i = 1; i <= segment - 2; ++i) {
            const float along = static_cast<float>(i) * 90 / static_cast<float>(segment - 1);
            rim.push_back(center + Direction(90 - turn - along) * radius);
        }
        // The first point mirrored across the diagonal, about 42 degrees in the example, which is
        // (1, 0.9).
        rim.push_back(Direction(meetingAngle - turn - 2 * std::abs(meetingAngle - 45)) * meetingDistance);
    }
    return rim;
}

MeshRenderer& CreateMesh::MakeFan(const std::string& name, std::vector<Vec3> rim, Vec2 centerUv, Vec2 rimUv) {
    // The old child is looked up before the new one exists, since both bear the same name.
    if (Node* old = GetNode().Find(name)) old->Destroy();
    Node& node = Scene::CreateNode(name, &GetNode());
    node.SetLayer(LayerByName("UI"));

    MeshRenderer& renderer = node.Add<MeshRenderer>();
    renderer.SetColor(color);
    Mesh& fan = renderer.mesh;
    const int count = static_cast<int>(rim.size());
    fan.vertices = WithCenter(std::move(rim));
    // The remainder closes the fan: with five rim points the last triangle is 0, 5, 1.
    for (int k = 1; k <= count; ++k) fan.triangles.insert(fan.triangles.end(), {0, k, k % count + 1});
    fan.uvs.assign(fan.vertices.size(), rimUv);
    fan.uvs.front() = centerUv;
    return renderer;
}

}  // namespace tarvek
