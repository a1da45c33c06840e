/*
 * Turns simple marks into content of a draw list while Collect runs. Collect publishes its list
 * through the run-local Target, calls OnDebugDraw on the running components it finds from the top
 * node, and clears the pointer afterwards. The drawing functions look for the list there, so a
 * call at another time draws nothing. Lines become flat bands, while a solid sphere goes in as a
 * scaled model.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

namespace engine::DebugDraw {
namespace {

constexpr float kLinePixels = 1.5f;
constexpr int kCircleSegments = 32;

// Set only while the components are being asked.
struct Target {
    DrawList* list = nullptr;
};

}  // namespace

void Line(const Vec3& from, const Vec3& to, const Color& color) {
    DrawList* list = RunLocal<Target>().list;
    if (!list) return;
    list->BeginRun(Atlas::White().image, 0, from, true);
    // Dividing by the pixels per unit at the middle keeps the band about 1.5 pixels wide at
    // different distances: at 100 pixels per unit it is 0.015 units wide.
    list->AddLine(from, to, kLinePixels / list->GetView().PixelsPerUnitAt((from + to) * 0.5f), Premultiply(color));
}

void WireSphere(const Vec3& center, float radius, const Color& color) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto onCircle = [&](int segment) {
            const float angle = 2 * kPi * static_cast<float>(segment) / kCircleSegments;
            Vec3 point = center;
            // The three circles lie in the planes xy, yz and zx, as the axis after 2 wraps round
            // to 0.
            point[axis] += radius * std::cos(angle);
            point[(axis + 1) % 3] += radius * std::sin(angle);
            return point;
        };
        for (int segment = 0; segment < kCircleSegments; ++segment)
            Line(onCircle(segment), onCircle(segment + 1), color);
    }
}

void Sphere(const Vec3& center, float radius, const Color& color) {
    if (DrawList* list = RunLocal<Target>().list) {
        list->AddModel(ShapeModel(ShapeKind::Sphere), ComposeMatrix(center, kNoRotation, Vec3{2 * radius}), {}, color);
    }
}

// Not through the scheduler, which would also start waiting components: drawing must change nothing.
void Collect(DrawList& list) {
    RunLocal<Target>().list = &list;
    for (Component* component : SceneGraph::Current().Top().AllInChildren<Component>()) {
        if (component->IsRunning()) Guarded([component] { component->OnDebugDraw(); });
    }
    RunLocal<Target>().list = nullptr;
}

}  // namespace engine::DebugDraw
